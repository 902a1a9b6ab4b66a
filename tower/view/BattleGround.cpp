/*
 * Runs the tower fight's arena: it places the fighters, counts down, drives the battle and shows
 * its outcome. PlacingHeros only raises a flag and starts the fade; LateUpdate does the placing,
 * then steps the countdown and, once that ends, the model's battle. The countdown itself starts
 * from callbacks, first when the fade ends and then when the panel's tween has finished.
 * ExitGround returns to the entrance screen and finishes the battle in the model.
 */
#include "tower/view/BattleGround.h"

#include <cstdint>
#include <string>

#include "data/StoreType.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/EffectType.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/random/Random.h"
#include "platform/text/StringFormat.h"
#include "shell/GameState.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/sound/SoundManager.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerBase.h"
#include "tower/view/BattleTowerBattleResult.h"
#include "tower/view/BattleTowerEntranceViewController.h"
#include "tower/view/TowerPlacement.h"

namespace View {
namespace {

namespace HeroClass = Model::HeroClass;

SoundManager* sound()
{
    return SoundManager::Instance();
}

void playSound(SoundType type)
{
    if (SoundManager* manager = sound()) {
        manager->PlaySound(type, 1, false);
    }
}

// Groups the digits in threes: 1234567 becomes 1,234,567, and 0 stays 0.
std::string counted(std::int64_t value)
{
    return Platform::StringFormat::Format("{0:#,##0}", {value});
}

// A side with no maximum HP gives an empty gauge instead of a division by zero. For example, 250
// of 1000 gives 0.25.
float ratio(std::int64_t remain, std::int64_t max)
{
    return max > 0 ? static_cast<float>(static_cast<double>(remain) / static_cast<double>(max)) : 0.0f;
}

void setGauge(UI::Sprite& gauge, float scale)
{
    Engine::Transform& place = gauge.GetTransform();
    Engine::Vector3 size = place.LocalScale();
    size.x = scale;
    place.SetLocalScale(size);
}

} // namespace

void BattleGround::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<BattleGround>(); });
}

// The paths must match the layout's object names. CountDownPanel is bound twice, once as an object
// to switch on and off and once for its tween.
void BattleGround::Awake()
{
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    AlliesArea = &Bind<UI::Widget>(*this, "AlliesArea");
    EnemiesArea = &Bind<UI::Widget>(*this, "EnemiesArea");
    MagicCircle = &BindObject(*this, "MagicCircle");
    Fighters = &BindObject(*this, "Fighters").GetTransform();
    CountDownPanel = &BindObject(*this, "CountDownPanel");
    CountDownPanelTween = &Bind<UI::TweenScale>(*this, "CountDownPanel");
    CountDown = &Bind<UI::Label>(*this, "CountDownPanel/CountDown");
    LeftGauge = &Bind<UI::Sprite>(*this, "TopBar/LeftGaugeFrame/LeftGauge");
    RightGauge = &Bind<UI::Sprite>(*this, "TopBar/RightGaugeFrame/RightGauge");
    LeftRemainHP = &Bind<UI::Label>(*this, "TopBar/LeftRemainHP");
    RightRemainHP = &Bind<UI::Label>(*this, "TopBar/RightRemainHP");
    LeftRemainHeros = &Bind<UI::Label>(*this, "TopBar/LeftRemainHeros");
    RightRemainHeros = &Bind<UI::Label>(*this, "TopBar/RightRemainHeros");
    PauseButton = &BindObject(*this, "PauseButton");
    PauseButtonTween = &Bind<UI::TweenScale>(*this, "PauseButton/Box");
    AutoRepeatCheck = &BindObject(*this, "AutoRepeatButton/Check");
    Bind<QMViewController::QMButton>(*this, "PauseToggle").AddOnClick([this] { PauseBattle(); });
    Bind<QMViewController::QMButton>(*this, "PauseButton/Shade").AddOnClick([this] { ResumeBattle(); });
    Bind<QMViewController::QMButton>(*this, "AutoRepeatButton").AddOnClick([this] { AutoRepeatButton(); });
    CountDownPanelTween->SetOnFinished([this] {
        // The callback can also fire after a backward run, which must not start the count.
        if (CountDownPanelTween->IsForward()) {
            FinishCountDownPanelTween();
        }
    });
    PauseButton->SetActive(false);
    CountDownPanel->SetActive(false);
    MagicCircle->SetActive(false);
    // Shown by the tower screen when a fight is entered.
    Owner().SetActive(false);
}

// Clearing fighting and the seconds stops whatever a former fight left running, so LateUpdate does
// nothing but place until the new countdown begins.
void BattleGround::PlacingHeros()
{
    CountDownPanel->SetActive(false);
    needPlacing = true;
    fighting = false;
    m_countDownSec = 0;
    StartRoutine(liftBlack());
}

Engine::Routine BattleGround::liftBlack()
{
    // The frame's wait gives LateUpdate time to place the fighters while the screen is still
    // black.
    co_await Engine::NextFrame();
    if (ScreenChanger* fade = ScreenChanger::Instance()) {
        fade->StartBlackTween(false, [this] { StartCountDown(); });
    } else {
        StartCountDown();
    }
}

// The number stays hidden until the panel has opened. The tween is rewound first so that it plays
// again for a repeated fight.
void BattleGround::StartCountDown()
{
    CountDownPanel->SetActive(true);
    CountDown->Owner().SetActive(false);
    CountDownPanelTween->ResetToBeginning();
    CountDownPanelTween->PlayForward();
}

void BattleGround::FinishCountDownPanelTween()
{
    playSound(SoundType::TimeCount);
    m_countDownSec = CountDownStart;
    CounDownSpend = 0;
    // Marks the first number as already shown, so stepCountDown does not play its sound a second
    // time.
    m_shownCount = m_countDownSec;
    CountDown->SetText(std::to_string(m_countDownSec));
    CountDown->Owner().SetActive(true);
}

// The order matters: placing comes before the countdown, and the countdown before the fighting
// check, so the battle's first update runs in the same call in which the countdown ends.
void BattleGround::LateUpdate()
{
    Model::BattleTowerModel& model = Model::BattleTowerModel::Instance();
    if (needPlacing) {
        if (ResultPanel != nullptr) {
            ResultPanel->Parent = this;
        }
        playTime = 0;
        placingHeros();
        updateUI();
        needPlacing = false;
        m_bIsPausing = false;
        m_bIsShowing = true;
        AutoRepeatCheck->SetActive(model.AutoRepeat);
    }
    const float dt = Engine::Time::DeltaTime();
    if (m_countDownSec > 0) {
        stepCountDown(dt);
    }
    if (!fighting) {
        return;
    }
    // Allies of the SS classes enter here, at the first fighting step, and not with the others
    // during placing.
    if (needPlaceSSClassHeros) {
        placeSSClassHero();
    }
    playTime += dt;
    const bool goesOn = model.UpdateBattle();
    // Refreshed before the result is shown, so the gauges and counts behind the panel are the
    // final ones.
    updateUI();
    if (!goesOn) {
        // Cleared first, so the result is raised once and the model is not stepped again.
        fighting = false;
        if (ResultPanel != nullptr) {
            if (model.Win()) {
                ResultPanel->Win();
            } else {
                ResultPanel->Lose();
            }
        }
        if (SoundManager* manager = sound()) {
            manager->StopSound(SoundType::GameBGM2);
        }
    }
}

// Shows the current number, then uses up time. At most one second is taken per call and the rest
// is kept: steps of 0.4 s reach 1.2, the number drops by one and 0.2 is carried on. Zero is never
// displayed, because reaching it starts the fight.
void BattleGround::stepCountDown(float dt)
{
    if (m_shownCount != m_countDownSec) {
        playSound(SoundType::TimeCount);
        m_shownCount = m_countDownSec;
        CountDown->SetText(std::to_string(m_countDownSec));
    }
    CounDownSpend += dt;
    if (CounDownSpend <= 1) {
        return;
    }
    CounDownSpend -= 1;
    if (--m_countDownSec > 0) {
        return;
    }
    fighting = true;
    CountDown->Owner().SetActive(false);
    CountDownPanel->SetActive(false);
    // Until this call the captain's finding state returns early from each step and does not move.
    Model::BattleTowerModel::Instance().SetCaptainWaiting(false);
    playSound(SoundType::TowerStartFight);
}

void BattleGround::placingHeros()
{
    if (SoundManager* manager = sound()) {
        manager->ChangeBGM(GameState::InTower);
    }
    TowerPlacement allies(static_cast<float>(AlliesArea->Width()), static_cast<float>(AlliesArea->Height()), false);
    TowerPlacement enemies(static_cast<float>(EnemiesArea->Width()), static_cast<float>(EnemiesArea->Height()), true);
    // Both origins must be set before placeCaptain and the loops below, which measure from them.
    // Allies extend toward smaller x and enemies toward larger x.
    AlliesZeroPosition = AlliesArea->GetTransform().LocalPosition();
    EnemiesZeroPosition = EnemiesArea->GetTransform().LocalPosition();
    // The captain goes first so that its cell is taken before the heroes choose theirs.
    placeCaptain(allies);

    Model::BattleTowerModel& model = Model::BattleTowerModel::Instance();
    Platform::Random& random = Platform::Random::Instance();
    needPlaceSSClassHeros = false;
    for (HeroObjectBase* fighter : model.Allies()) {
        auto* state = fighter->GetState<HeroStateBattleTowerBase>();
        // Such an ally, for instance one with a captain's state, gets a waiting pose but no lane
        // here.
        if (state == nullptr) {
            fighter->SetAnimation("waiting", true);
            continue;
        }
        if (state->Class() >= HeroClass::FirstSSClass) {
            needPlaceSSClassHeros = true;
            continue;
        }
        // The attack range sets the wished column: range 1 asks for column 0, nearest the origin,
        // and range 3 for column 2. The place's y also serves as depth.
        const TowerPlacement::Place place = allies.Choose(state->AttackDistance() - 1, random.Range(0, 5));
        model.AddHeroToGround(*fighter, place.lane);
        placeHero(*fighter, {AlliesZeroPosition.x - place.x, AlliesZeroPosition.y + place.y, place.y}, false);
    }
    // Unlike the allies, enemies are placed at once whatever their class.
    for (HeroObjectBase* fighter : model.Enemies()) {
        auto* state = fighter->GetState<HeroStateBattleTowerBase>();
        if (state == nullptr) {
            continue;
        }
        const TowerPlacement::Place place = enemies.Choose(state->AttackDistance() - 1, random.Range(0, 5));
        model.AddHeroToGround(*fighter, place.lane);
        placeHero(*fighter, {EnemiesZeroPosition.x + place.x, EnemiesZeroPosition.y + place.y, place.y}, true);
        if (state->IsBoss()) {
            Engine::Transform& circle = MagicCircle->GetTransform();
            // The circle becomes a child of the boss and follows it, so it has to be taken back
            // before the boss goes away. With several bosses the last one gets it.
            circle.SetParent(&fighter->GetTransform());
            circle.SetLocalPosition({});
            circle.SetLocalScale({MagicCircleScale, MagicCircleScale, 1});
            circle.SetLocalAngle(0);
            MagicCircle->SetActive(true);
        }
    }
}

void BattleGround::placeCaptain(TowerPlacement& allies)
{
    SuperHeroObject* captain = Model::BattleTowerModel::Instance().Captain();
    if (captain == nullptr) {
        return;
    }
    const float columnWidth = static_cast<float>(AlliesArea->Width()) / TowerPlacement::Columns;
    const float laneHeight = static_cast<float>(AlliesArea->Height()) / TowerPlacement::Lanes;
    // The half added to the index aims at the middle of the cell: five lanes over a height of 500
    // would put lane 2 at 250. The x position uses the same index for its column.
    const float y = laneHeight * (TowerPlacement::MiddleLane + 0.5f);
    Engine::Transform& place = captain->GetTransform();
    place.SetParent(Fighters);
    place.SetLocalScale({1, 1, 1});
    place.SetLocalPosition(
        {AlliesZeroPosition.x - columnWidth * (TowerPlacement::MiddleLane + 0.5f), AlliesZeroPosition.y + y, y});
    // Switching off and on makes the object go through activation again even if it was already
    // active.
    captain->Owner().SetActive(false);
    captain->Owner().SetActive(true);
    captain->Show(true);
    allies.Take(TowerPlacement::MiddleLane, TowerPlacement::MiddleLane);
}

void BattleGround::placeHero(HeroObjectBase& fighter, Engine::Vector3 at, bool isEnemy)
{
    auto* hero = dynamic_cast<HeroObject*>(&fighter);
    if (hero != nullptr) {
        if (Skeletal::SkeletonAnimation* figure = hero->HeroAnimation()) {
            figure->SetToSetupPose();
        }
        hero->SetAnimation("waiting", true);
        hero->InitObject();
        for (UI::Sprite* mark : {hero->TouchBonusBallon, hero->WhoAmIcon, hero->WhoAmIcon_novice}) {
            if (mark != nullptr) {
                mark->Owner().SetActive(false);
            }
        }
    }
    Engine::Transform& place = fighter.GetTransform();
    // The parent is set first because the scale and position that follow are local to it.
    place.SetParent(Fighters);
    place.SetLocalScale({FighterScale, FighterScale, 1});
    place.SetLocalPosition(at);
    fighter.Owner().SetActive(true);
    if (hero != nullptr) {
        hero->showHPGauge(false);
        hero->showHPGauge(true);
    }
    if (Skeletal::SkeletonAnimation* figure = fighter.HeroAnimation()) {
        Engine::Transform& turned = figure->GetTransform();
        Engine::Vector3 scale = turned.LocalScale();
        // Taking the absolute value first makes repeated placing harmless: a scale of -0.5 becomes
        // 0.5 for an ally and stays -0.5 for an enemy. The turn is applied to the figure, not to
        // the fighter's own transform.
        scale.x = isEnemy ? -std::abs(scale.x) : std::abs(scale.x);
        turned.SetLocalScale(scale);
    }
}

// These allies get random spots instead of cells, are not entered in a lane and have depth 0. In
// an area 600 wide, a range below 4 lands within 300 of the origin and a longer one in the 300
// beyond.
void BattleGround::placeSSClassHero()
{
    needPlaceSSClassHeros = false;
    Platform::Random& random = Platform::Random::Instance();
    const int width = AlliesArea->Width();
    const int height = AlliesArea->Height();
    for (HeroObjectBase* fighter : Model::BattleTowerModel::Instance().Allies()) {
        auto* state = fighter->GetState<HeroStateBattleTowerBase>();
        if (state == nullptr || state->Class() < HeroClass::FirstSSClass) {
            continue;
        }
        const int offset = state->AttackDistance() < 4 ? random.Range(0, width / 2) : random.Range(width / 2, width);
        const float y = static_cast<float>(random.Range(0, height));
        const Engine::Vector3 at{AlliesZeroPosition.x - static_cast<float>(offset), AlliesZeroPosition.y + y, 0};
        placeHero(*fighter, at, false);
        HeroObject::Effect(Model::EffectType::SSClassAppearInTower, at, Fighters);
    }
}

void BattleGround::updateUI()
{
    const Model::BattleTowerModel& model = Model::BattleTowerModel::Instance();
    setGauge(*LeftGauge, ratio(model.TotalAlliesRemainHP(), model.TotalAlliesMaxHP()));
    setGauge(*RightGauge, ratio(model.TotalEnemiesRemainHP(), model.TotalEnemiesMaxHP()));
    LeftRemainHP->SetText(counted(model.TotalAlliesRemainHP()));
    RightRemainHP->SetText(counted(model.TotalEnemiesRemainHP()));
    Model::TextManager& texts = Model::TextManager::Instance();
    // The flag passed to the model picks the side: false for allies, true for enemies.
    LeftRemainHeros->SetText(
        texts.Get("BattleTowerEntries", {model.TotalAliveHeros(false), model.TotalHasReviveHeros(false)}));
    RightRemainHeros->SetText(
        texts.Get("BattleTowerEntries", {model.TotalAliveHeros(true), model.TotalHasReviveHeros(true)}));
}

// The guard keeps a second press from replaying the tween over a battle that is already paused.
void BattleGround::PauseBattle()
{
    if (m_bIsPausing) {
        return;
    }
    PauseButton->SetActive(true);
    PauseButtonTween->ResetToBeginning();
    PauseButtonTween->PlayForward();
    m_bIsPausing = true;
    Engine::Time::SetTimeScale(0);
}

void BattleGround::ResumeBattle()
{
    if (!m_bIsPausing) {
        return;
    }
    PauseButton->SetActive(false);
    m_bIsPausing = false;
    // Goes back to the speed set in the entrance screen, which need not be 1. The guard above
    // keeps a stray call from changing the speed of a running fight.
    Engine::Time::SetTimeScale(BattleTowerEntranceViewController::CurrentTimeScale());
}

void BattleGround::AutoRepeatButton()
{
    Model::BattleTowerModel& model = Model::BattleTowerModel::Instance();
    // The choice lives in the model, and the check mark is read from it again at each placing.
    model.AutoRepeat = !model.AutoRepeat;
    AutoRepeatCheck->SetActive(model.AutoRepeat);
}

void BattleGround::CloseResult()
{
    if (ResultPanel != nullptr && ResultPanel->IsShowing()) {
        ResultPanel->CloseButton();
    }
}

void BattleGround::ReturnMagicCircle()
{
    Engine::Transform& circle = MagicCircle->GetTransform();
    circle.SetParent(&GetTransform());
    MagicCircle->SetActive(false);
}

void BattleGround::ExitGround()
{
    // This must come before FinishBattle, since the circle may still hang under a boss that
    // belongs to the battle being ended.
    ReturnMagicCircle();
    BattleTowerEntranceViewController::Show();
    Model::BattleTowerModel::Instance().FinishBattle();
    m_bIsShowing = false;
    if (SoundManager* manager = sound()) {
        manager->ChangeBGM(GameState::InTown);
    }
}

} // namespace View

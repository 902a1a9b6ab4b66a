/*
 * Stages one raid fight from preparation to result. Show resets the display, sets up the dragon
 * and the battle model, and starts prepareHeros, which waits for the heroes and lifts the black
 * screen. WillStartBattle then places the fighters while the countdown runs, and the end of the
 * countdown sets m_bFighting. From there LateUpdate drives Tick, which advances the model and the
 * clock until time runs out and the result takes over. Routines and callbacks can outlive the
 * objects they work on, so they hold weak references across waits.
 */
#include "raid/view/WorldRaidBattle.h"

#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/ViewObjectBase.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/text/StringFormat.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/dragon/DragonDamageEffect.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/view/WorldRaidBattleResult.h"
#include "raid/view/WorldRaidCountDown.h"
#include "shell/GameState.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/popup/PopupFigure.h"
#include "shell/sound/SoundManager.h"

namespace View {
namespace {

using Model::WorldRaidBattleModel;

void setVisible(Engine::GameObject* object, bool visible)
{
    if (object != nullptr) {
        object->SetActive(visible);
    }
}

void toSkeletonLayer(Skeletal::SkeletonAnimation* figure)
{
    if (figure != nullptr) {
        figure->SetSortingLayer(PopupFigure::SkeletonLayer);
    }
}

// Anything other than X10 and X2 gets the plain "x1" badge.
const char* badge(Model::WorldRaidRepeatModel::Type type)
{
    switch (type) {
    case Model::WorldRaidRepeatModel::Type::X10:
        return "x10";
    case Model::WorldRaidRepeatModel::Type::X2:
        return "x2";
    default:
        return "x1";
    }
}

} // namespace

void WorldRaidBattle::RegisterTemplate()
{
    WorldRaidCountDown::RegisterTemplate();
    WorldRaidBattleResult::RegisterTemplate();
    DragonDamageEffect::RegisterPrefabs();
    WorldRaidDragon::RegisterPrefabs();
    Layout::Register(TemplatePath, [](Engine::GameObject& root) { root.AddComponent<WorldRaidBattle>(); });
}

// Entries fill a column of four from the bottom up, then the next column to the left. In a 1300 by
// 600 area with both offsets 30, entry 5 is in column 2, row 1: x = -2 * 100 = -200 and y = 1 *
// 200 = 200. Height is divided by 3 so that four rows span it from 0 to the top. Offsets of 0 to
// 59 shift the place by -30 to 29, and depth equals y, so higher fighters stand further back.
Engine::Vector3 WorldRaidBattle::HeroPlace(int entry, float areaWidth, float areaHeight, int offsetX, int offsetY)
{
    const float cellWidth = areaWidth / 13;
    const float cellHeight = areaHeight / 3;
    const float x = -static_cast<float>(entry / Rows + 1) * cellWidth + static_cast<float>(offsetX - 30);
    const float y = static_cast<float>(entry % Rows) * cellHeight + static_cast<float>(offsetY - 30);
    return {x, y, y};
}

std::string WorldRaidBattle::RemainSecondText(float remain)
{
    // The cast drops the fraction, so 59.9 gives "59s" and the last second of the fight reads
    // "0s".
    return Platform::StringFormat::Format("{0}s", {static_cast<int>(remain)});
}

void WorldRaidBattle::Awake()
{
    sInstance = this;
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    PositionGuide = &BindObject(*this, "PositionGuide");
    HerosArea = &Bind<UI::Widget>(*this, "HerosArea");
    RemainSecond = &Bind<UI::Label>(*this, "Top/RemainSecond");
    RemainProgress = &Bind<UI::Sprite>(*this, "Top/RemainProgress");
    Score = &Bind<UI::Label>(*this, "Top/Score");
    BadgeLabel = &Bind<UI::Label>(*this, "Top/Badge/BadgeLabel");
    AutoRepeatCheck = &BindObject(*this, "Top/AutoRepeat/AutoRepeatCheck");
    Bind<QMViewController::QMButton>(*this, "Top/AutoRepeat").AddOnClick([this] { AutoRepeatButton(); });
    // Countdown and result are created once, hidden, and reused for repeated fights.
    CountDown = Engine::Resources::LoadPrefab(WorldRaidCountDown::TemplatePath)
                    ->Instantiate(&BindObject(*this, "CountDown").GetTransform())
                    .GetComponent<WorldRaidCountDown>();
    CountDown->Owner().SetActive(false);
    Result = Engine::Resources::LoadPrefab(WorldRaidBattleResult::TemplatePath)
                 ->Instantiate(&BindObject(*this, "Result").GetTransform())
                 .GetComponent<WorldRaidBattleResult>();
    Result->Owner().SetActive(false);
    // The label follows the model's signal, so Tick does not have to refresh the score.
    m_scoreChanged = WorldRaidBattleModel::Instance().ScoreChanged.Connect([this] { UpdateScore(); });
}

void WorldRaidBattle::OnDestroy()
{
    // Another arena may have taken over the instance in the meantime; its entry must not be
    // cleared.
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

void WorldRaidBattle::Show(Model::WorldRaid::Type type, Model::WorldRaidRepeatModel::Type repeatType, bool repeat)
{
    Owner().SetActive(true);
    // A repeated fight comes here straight from the result, which would otherwise still cover the
    // arena.
    Result->Owner().SetActive(false);
    WorldRaidDragon& dragon = WorldRaidDragon::GetDragon(static_cast<std::int32_t>(type));
    dragon.DamageEffect = Engine::Resources::LoadPrefab(DragonDamageEffect::PrefabPath);
    dragon.MissEffect = Engine::Resources::LoadPrefab(DragonDamageEffect::MissPrefabPath);
    Engine::Transform& transform = dragon.GetTransform();
    // The guide marks where the dragon belongs on screen; prepareHeros reads that spot before
    // moving the dragon under the fighting area.
    transform.SetParent(&PositionGuide->GetTransform());
    transform.SetLocalPosition({});
    m_dragon = Engine::WeakRef<WorldRaidDragon>(&dragon);

    // Only the display is reset here. The clock stands still until the countdown sets m_bFighting.
    m_remainTime = FightSeconds;
    RemainSecond->SetText(RemainSecondText(m_remainTime));
    RemainProgress->GetTransform().SetLocalScale({1, 1, 1});
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->LoadResource(SoundType::WorldRaid_BGM);
    }
    WorldRaidBattleModel& model = WorldRaidBattleModel::Instance();
    model.SetHerosArea(HerosArea);
    // The model needs its area and dragon before prepareHeros asks it to prepare the heroes.
    model.PrepareNewBattle(dragon, repeatType, repeat);
    StartRoutine(prepareHeros());
    BadgeLabel->SetText(badge(repeatType));
    AutoRepeatCheck->SetActive(repeat);
    // Shows the new fight's score at once instead of leaving the last one up until the first hit.
    UpdateScore();
}

Engine::Routine WorldRaidBattle::prepareHeros()
{
    co_await Engine::NextFrame();
    if (WorldRaidDragon* dragon = m_dragon.Get()) {
        // Under the fighting area at the same place on screen, further back the higher it stands.
        const Engine::Vector3 area = QMViewController::ViewObjectBase::releatedPosition(
            HerosArea->GetTransform(), *dragon->GetTransform().Parent());
        Engine::Transform& transform = dragon->GetTransform();
        transform.SetParent(&HerosArea->GetTransform());
        // The offset is negated because it runs from the dragon's spot to the area. An offset of
        // (-200, -100) puts the dragon at (200, 100) with depth 150.
        transform.SetLocalPosition({-area.x, -area.y, -1.5f * area.y});
        transform.SetLocalScale({1, 1, 1});
    }
    WorldRaidBattleModel& model = WorldRaidBattleModel::Instance();
    StartRoutine(model.PrepareHeros());
    // Gives PrepareHeros a frame to get going before its flag is polled; otherwise the wait could
    // end before the work has begun.
    co_await Engine::NextFrame();
    co_await Engine::WaitUntil([&model] { return !model.IsPreparingHeros(); });
    Engine::WeakRef<WorldRaidBattle> self(this);
    // Runs after the screen has cleared, so the countdown does not start behind the black.
    const auto start = [self] {
        if (WorldRaidBattle* arena = self.Get()) {
            arena->WillStartBattle();
        }
    };
    if (ScreenChanger* changer = ScreenChanger::Instance()) {
        changer->StartBlackTween(false, start);
    } else {
        start();
    }
}

void WorldRaidBattle::WillStartBattle()
{
    // Placing runs alongside the countdown, not before it; the two do not wait for each other.
    StartRoutine(placeHeros());
    Engine::WeakRef<WorldRaidBattle> self(this);
    CountDown->Show([self] {
        if (WorldRaidBattle* arena = self.Get()) {
            // The only place where the fight is switched on, so neither the clock nor the model's
            // update runs during the countdown.
            arena->m_bFighting = true;
            Platform::Log::Info("WorldRaidBattle : the fight begins");
            WorldRaidBattleModel::Instance().StartFight();
        }
    });
}

Engine::Routine WorldRaidBattle::placeHeros()
{
    co_await Engine::NextFrame();
    handleCaptain();
    std::vector<Engine::GameObject*> entries;
    for (HeroObject* hero : WorldRaidBattleModel::Instance().HeroList()) {
        // Empty slots stay in the list as null, because the index decides where a fighter stands.
        entries.push_back(hero != nullptr ? &hero->Owner() : nullptr);
    }
    StartRoutine(PlaceEntries(std::move(entries), [](Engine::GameObject& object) {
        if (HeroObject* hero = object.GetComponent<HeroObject>()) {
            HandleHero(*hero);
        }
    }));
}

Engine::Routine WorldRaidBattle::PlaceEntries(
    std::vector<Engine::GameObject*> entries, std::function<void(Engine::GameObject&)> handle)
{
    const auto present = static_cast<float>(std::count_if(entries.begin(), entries.end(), [](auto* e) { return e; }));
    // Nine fighters come 2 / 10 = 0.2 s apart, the last one at 1.8 s, so all are placed within the
    // two seconds. The added 1 also avoids dividing by zero when there are none.
    const float spacing = PlacingSeconds / (present + 1);
    const float width = static_cast<float>(HerosArea->Width());
    const float height = static_cast<float>(HerosArea->Height());
    // A fighter may be destroyed during the waits below, so the raw pointers serve only to tell
    // which slots were empty from the start.
    std::vector<Engine::WeakRef<Engine::GameObject>> kept;
    for (Engine::GameObject* entry : entries) {
        kept.emplace_back(entry);
    }
    for (std::size_t j = 0; j < kept.size(); ++j) {
        // An empty slot costs no waiting time but leaves its gap in the formation.
        if (entries[j] == nullptr) {
            continue;
        }
        co_await Engine::WaitForSeconds(spacing);
        Engine::GameObject* object = kept[j].Get();
        if (object == nullptr) {
            continue;
        }
        const int offsetX = Platform::Random::Instance().Range(0, 60);
        const int offsetY = Platform::Random::Instance().Range(0, 60);
        Engine::Transform& transform = object->GetTransform();
        // The parent is set first, since the position and scale that follow are local to the area.
        transform.SetParent(&HerosArea->GetTransform());
        transform.SetLocalPosition(HeroPlace(static_cast<int>(j), width, height, offsetX, offsetY));
        transform.SetLocalScale({HeroScale, HeroScale, 1});
        handle(*object);
    }
    // Reached even with no fighters at all, so the model is told in every case that placing has
    // ended.
    WorldRaidBattleModel::Instance().FinishPlacing();
}

// Puts the captain at x 0, halfway up the area; the fighters' columns begin one cell further left.
// It is placed at once, without the fighters' staggered waits, and a fight without a captain
// simply skips this.
void WorldRaidBattle::handleCaptain()
{
    SuperHeroObject* captain = WorldRaidBattleModel::Instance().GetCaptain();
    if (captain == nullptr) {
        return;
    }
    Engine::Transform& transform = captain->GetTransform();
    transform.SetParent(&HerosArea->GetTransform());
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalPosition({0, static_cast<float>(HerosArea->Height() / 2), 0});
    captain->Owner().SetActive(true);
    toSkeletonLayer(captain->HeroAnimation());
    captain->Show(true);
    setVisible(captain->MagicCirle, false);
    setVisible(captain->HPGaugeFrame, false);
}

void WorldRaidBattle::HandleHero(HeroObject& hero)
{
    if (Skeletal::SkeletonAnimation* figure = hero.HeroAnimation()) {
        figure->GetTransform().SetLocalAngle(0);
        // The pose is reset before the waiting loop starts, so nothing of an earlier animation
        // carries over.
        figure->SetToSetupPose();
        figure->SetAnimation("waiting", true);
        toSkeletonLayer(figure);
    }
    hero.InitObject();
    // These icons are optional on a hero, hence the check of each one.
    for (UI::Sprite* part : {hero.TouchBonusBallon, hero.WhoAmIcon, hero.WhoAmIcon_novice}) {
        if (part != nullptr) {
            part->Owner().SetActive(false);
        }
    }
    hero.SetActive(true);
    // Hidden last, after InitObject and SetActive, so that the gauge stays off whatever those
    // calls do to it.
    if (hero.HPProgressFrame != nullptr) {
        hero.HPProgressFrame->Owner().SetActive(false);
    }
}

void WorldRaidBattle::LateUpdate()
{
    if (m_bFighting) {
        Tick(Engine::Time::DeltaTime());
    }
}

// Time is taken off first, and the step that uses it up ends the fight without another model
// update. With 0.01 s left and a delta of 0.02, the model gets no further step.
void WorldRaidBattle::Tick(float delta)
{
    m_remainTime -= delta;
    if (m_remainTime <= 0) {
        // Cleared before the result is shown, so LateUpdate cannot end the same fight twice.
        m_bFighting = false;
        Platform::Log::Info("WorldRaidBattle : time is up");
        WorldRaidBattleModel::Instance().FinishBattle();
        Result->FinishBattle();
        return;
    }
    WorldRaidBattleModel::Instance().Update(delta);
    RemainSecond->SetText(RemainSecondText(m_remainTime));
    // The bar shrinks with the exact time, not the whole seconds of the label: 30 s left gives a
    // scale of 0.25.
    RemainProgress->GetTransform().SetLocalScale({m_remainTime / FightSeconds, 1, 1});
}

void WorldRaidBattle::UpdateScore()
{
    // The total is grouped in thousands, so 12345 is shown as 12,345 after the translated caption.
    Score->SetText(Platform::StringFormat::Format("{0} : {1:#,##0}",
        {Model::TextManager::Instance().Get("WorldRaidScore"), WorldRaidBattleModel::Instance().AccumulatedDamage()}));
}

void WorldRaidBattle::AutoRepeatButton()
{
    Model::WorldRaidRepeatModel& repeat = WorldRaidBattleModel::Instance().RepeatModel();
    // The choice is stored in the battle model, where WorldRaid reads it when it repeats the
    // fight; the check mark only mirrors it.
    repeat.SetAutoRepeat(!repeat.AutoRepeat());
    AutoRepeatCheck->SetActive(repeat.AutoRepeat());
}

void WorldRaidBattle::Hide()
{
    // Stops the clock as well, in case the arena is hidden before time is up, and then the town's
    // music returns.
    m_bFighting = false;
    Owner().SetActive(false);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->ChangeBGM(GameState::InTown);
    }
}

} // namespace View

/*
 * Fills and plays the panel that ends a tower fight. Win or Lose starts a banner and calls Show,
 * which opens the panel; the end of the opening tween moves the phase on, and Update then reveals
 * the rewards by timer. CloseButton serves the touches and the automatic repeat alike: it first
 * cuts the reveal short, then closes once. Closing either fights the floor again under a black
 * fade or hands control to the arena through Parent. The phase, forceClose and alreadyClosed
 * together decide what a touch or a frame may still do.
 */
#include "tower/view/BattleTowerBattleResult.h"

#include <string>

#include "data/BattleTowerStatus.h"
#include "data/tables/BattleTowerData.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/EffectType.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/sound/SoundManager.h"
#include "tower/BattleTowerModel.h"
#include "tower/view/BattleGround.h"

namespace View {
namespace {

// Groups thousands and keeps a lone zero: 12345 gives "12,345" and 0 gives "0".
std::string counted(std::int64_t value)
{
    return Platform::StringFormat::Format("{0:#,##0}", {value});
}

void playSound(SoundType type)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type, 1, false);
    }
}

} // namespace

void BattleTowerBattleResult::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) {
        root.AddComponent<UI::Panel>().SetRenderOrder(RenderOrder);
        root.AddComponent<BattleTowerBattleResult>();
    });
}

// Binds the parts by their paths in the prefab. The other methods use these pointers without a
// null check, so Win, Lose and Show need Awake to have run first.
void BattleTowerBattleResult::Awake()
{
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    PanelScale = &Bind<UI::TweenScale>(*this, "Panel");
    WinScale = &Bind<UI::TweenScale>(*this, "Panel/WinBanner");
    WinAlpha = &Bind<UI::TweenAlpha>(*this, "Panel/WinBanner");
    LoseScale = &Bind<UI::TweenScale>(*this, "Panel/LoseBanner");
    LoseAlpha = &Bind<UI::TweenAlpha>(*this, "Panel/LoseBanner");
    ClearReward = &BindObject(*this, "Panel/ClearReward");
    BattleReward = &BindObject(*this, "Panel/BattleReward");
    BottomUI = &BindObject(*this, "Panel/BottomUI");
    ClearRewardIcon = &Bind<UI::Sprite>(*this, "Panel/ClearReward/ClearRewardIcon");
    ClearRewardLabel = &Bind<UI::Label>(*this, "Panel/ClearReward/ClearRewardLabel");
    BaseRewardLabel = &Bind<UI::Label>(*this, "Panel/BattleReward/BaseRewardLabel");
    MarbleRewardIcon = &Bind<UI::Sprite>(*this, "Panel/BattleReward/MarbleRewardIcon");
    RuneRewardLabel = &Bind<UI::Label>(*this, "Panel/BattleReward/RuneRewardLabel");
    GemEffect = &BindObject(*this, "Panel/BattleReward/GemEffect");
    PlayTime = &Bind<UI::Label>(*this, "Panel/BottomUI/PlayTime");
    Bind<QMViewController::QMButton>(*this, "Panel/BottomUI/CloseButton").AddOnClick([this] { CloseButton(); });
    // A touch anywhere on the shade cuts the reveal short, or closes once it is over.
    Bind<QMViewController::QMButton>(*this, "Shade").AddOnClick([this] { CloseButton(); });
    // Only the opening may start the reveal: a finish signalled in another phase, such as Hidden
    // after cleanUp, must not set the panel revealing again.
    PanelScale->SetOnFinished([this] {
        if (m_phase == Phase::Opening) {
            FinishedTween();
        }
    });
    Owner().SetActive(false);
}

void BattleTowerBattleResult::banner(UI::TweenScale* scale, UI::TweenAlpha* alpha)
{
    // The two tweens have different types, and a braced list in a range-for needs a single one,
    // hence the casts to their common base. Each tween is rewound before it plays because the same
    // banner is used again on a repeated floor.
    for (UI::Tweener* tween : {static_cast<UI::Tweener*>(scale), static_cast<UI::Tweener*>(alpha)}) {
        tween->Owner().SetActive(true);
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void BattleTowerBattleResult::Win()
{
    // The scale and alpha tweens of a banner sit on the same object, so switching off the scale's
    // owner hides the whole losing banner, which an earlier fight may have left active.
    LoseScale->Owner().SetActive(false);
    banner(WinScale, WinAlpha);
    Show();
    playSound(SoundType::TowerWin);
}

void BattleTowerBattleResult::Lose()
{
    WinScale->Owner().SetActive(false);
    banner(LoseScale, LoseAlpha);
    Show();
    playSound(SoundType::TowerLose);
}

// Puts every flag and counter back to its start, since the same panel serves fight after fight. A
// forceClose left true would end the new reveal at once, and an alreadyClosed left true would make
// the panel ignore closing. The reward parts are hidden here and come back one by one in
// revealNext.
void BattleTowerBattleResult::Show()
{
    Owner().SetActive(true);
    m_bIsShowing = true;
    forceClose = false;
    alreadyClosed = false;
    m_phase = Phase::Opening;
    m_revealed = 0;
    m_waited = 0;
    PanelScale->SetEnabled(true);
    PanelScale->ResetToBeginning();
    PanelScale->PlayForward();
    fillLabels();
    ClearReward->SetActive(false);
    BattleReward->SetActive(false);
    BottomUI->SetActive(false);
    GemEffect->SetActive(false);
}

// Reads the finished fight's figures from the model, so it must run before FinishBattle and
// PrepareBattle move the model on. Without a current tower row the base reward shows 0, and a
// floor that was not cleared shows "-" with no icon.
void BattleTowerBattleResult::fillLabels()
{
    const Model::BattleTowerModel& model = Model::BattleTowerModel::Instance();
    const Model::BattleTowerData* row = model.CurrentTowerData();
    Model::TextManager& texts = Model::TextManager::Instance();
    if (model.WasClear() && row != nullptr) {
        // A TouchGold reward reads as its text with a plus sign, ending in " +5" for a value of 5;
        // the other kinds show just the grouped number.
        ClearRewardLabel->SetText(row->RewardType() == Model::BattleTowerRewardType::TouchGold
                ? "  " + texts.Get("LevelClearTouchGold") + " +" + std::to_string(row->Reward.Value())
                : counted(row->Reward.Value()));
        ClearRewardIcon->SetSpriteName(row->RewardSprite());
        ClearRewardIcon->Owner().SetActive(true);
    } else {
        ClearRewardLabel->SetText("-");
        ClearRewardIcon->Owner().SetActive(false);
    }
    BaseRewardLabel->SetText(counted(row != nullptr ? row->BaseReward.Value() : 0));
    MarbleRewardIcon->SetSpriteName(model.WasGemReward() ? "ui_main_5" : "ui_lune");
    RuneRewardLabel->SetText(counted(model.LastRuneReward()));
    const float seconds = Parent != nullptr ? Parent->PlayTime() : 0;
    // The cast drops the fraction: 83.7 seconds are shown as 83.
    PlayTime->SetText(texts.Get("BattleTowerTime", static_cast<std::int64_t>(seconds)));
}

void BattleTowerBattleResult::FinishedTween()
{
    m_phase = Phase::Revealing;
    m_waited = 0;
}

void BattleTowerBattleResult::Update()
{
    if (m_phase != Phase::Revealing && m_phase != Phase::WaitingToRepeat) {
        return;
    }
    // A touch during the opening or the reveal only sets forceClose; it takes effect here, on the
    // first frame that finds the phase Revealing.
    if (m_phase == Phase::Revealing && forceClose) {
        finishReveal();
        return;
    }
    m_waited += Engine::Time::DeltaTime();
    if (m_phase == Phase::WaitingToRepeat) {
        if (m_waited >= RepeatSeconds) {
            m_phase = Phase::Done;
            // forceClose is already true in this phase, so this one call goes straight to closing.
            // The phase is set to Done first, so the timer cannot fire again on the next frame.
            CloseButton();
        }
        return;
    }
    if (m_waited >= RevealSeconds) {
        // The wait restarts from zero and drops the excess, so one frame never reveals two parts.
        // With frames of 0.25 s, a part appears every third frame, at 0.75 s.
        m_waited = 0;
        revealNext();
    }
}

void BattleTowerBattleResult::revealNext()
{
    playSound(SoundType::TowerRewardExpand);
    // The counter picks the part and moves on in the same step: 0 shows the clear reward, 1 the
    // battle reward, and 2 the bottom row, which also ends the reveal.
    switch (m_revealed++) {
    case 0:
        ClearReward->SetActive(true);
        break;
    case 1:
        BattleReward->SetActive(true);
        if (Model::BattleTowerModel::Instance().WasGemReward()) {
            HeroObject::Effect(Model::EffectType::Upgrade2, MarbleRewardIcon->GetTransform().Position(),
                &MarbleRewardIcon->GetTransform());
            GemEffect->SetActive(true);
        }
        break;
    default:
        BottomUI->SetActive(true);
        finishReveal();
        break;
    }
}

// Setting forceClose here, also when the reveal ran its full course, makes the next touch close
// the panel instead of being spent on a cut.
void BattleTowerBattleResult::finishReveal()
{
    forceClose = true;
    m_waited = 0;
    m_phase = canRepeat() ? Phase::WaitingToRepeat : Phase::Done;
}

bool BattleTowerBattleResult::canRepeat() const
{
    return Model::BattleTowerModel::Instance().AutoRepeat && Model::BattleTowerStatus::Instance().HasEnoughKey();
}

void BattleTowerBattleResult::CloseButton()
{
    if (!m_bIsShowing) {
        return;
    }
    if (!forceClose) {
        forceClose = true;
        return;
    }
    if (alreadyClosed) {
        return;
    }
    alreadyClosed = true;
    m_phase = Phase::Done;
    // Asked again here rather than remembered from finishReveal: if auto repeat was switched off
    // during the three-second wait, the panel leaves the arena instead.
    if (canRepeat()) {
        if (ScreenChanger* fade = ScreenChanger::Instance()) {
            // A fade still running would drop this one with its repeat: the next touch tries again.
            if (fade->IsWorking()) {
                alreadyClosed = false;
                return;
            }
            fade->StartBlackTween(true, [this] { doAgainPhase1(); });
        } else {
            doAgainPhase1();
        }
        return;
    }
    cleanUp();
    if (Parent != nullptr) {
        Parent->ExitGround();
    }
}

// Starts the same floor again while the screen is black. The old fight is finished before the key
// is spent and the next one prepared, and the fighters are placed last, when the model holds the
// new fight.
void BattleTowerBattleResult::doAgainPhase1()
{
    cleanUp();
    if (Parent != nullptr) {
        Parent->ReturnMagicCircle();
    }
    Model::BattleTowerModel& model = Model::BattleTowerModel::Instance();
    model.FinishBattle();
    Model::BattleTowerStatus::Instance().ConsumeKey();
    model.PrepareBattle();
    if (Parent != nullptr) {
        Parent->PlacingHeros();
    }
}

void BattleTowerBattleResult::cleanUp()
{
    for (UI::Tweener* tween : {static_cast<UI::Tweener*>(PanelScale), static_cast<UI::Tweener*>(WinScale),
             static_cast<UI::Tweener*>(WinAlpha), static_cast<UI::Tweener*>(LoseScale),
             static_cast<UI::Tweener*>(LoseAlpha)}) {
        // Rewinds and stops all five tweens, whichever banner played, so nothing keeps running on
        // the hidden panel and the next fight starts from the first frame of each.
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    ClearReward->SetActive(false);
    BattleReward->SetActive(false);
    BottomUI->SetActive(false);
    m_bIsShowing = false;
    m_phase = Phase::Hidden;
    Owner().SetActive(false);
}

} // namespace View

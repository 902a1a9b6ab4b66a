/*
 * Shows one step of the beginners' chain at a time and hands out its reward when the button is
 * pressed. Start either shows the banner or leaves it waiting for the tutorial's end; from then on
 * FixedUpdate and outside callers drive Tick, which shows, refreshes or fades it. The step lives
 * in the common record, so GetReward moves it there first and then redraws from it. Once m_bFading
 * is set, refreshes and presses are ignored until the reverse tween ends and the object is
 * destroyed.
 */
#include "services/beginners/BeginnersMissionViewController.h"

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/EffectManager.h"
#include "dungeon/view/HandPointingEffect.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "services/beginners/BeginnersMissionModel.h"
#include "shell/ResolutionHelper.h"
#include "shell/sound/SoundManager.h"
#include "town/link/ITownTutorialLink.h"
#include "town/panel/InGamePanel.h"

namespace View {
namespace {

// Over the town's controls, under the popups.
constexpr int BannerRenderOrder = 2850;
constexpr int HandDepth = 20;
constexpr float HandScale = 0.3f;
constexpr float HandHeight = 250;

constexpr int FinishedStep = BeginnersMissionModel::NumberOfSteps;
constexpr int CaptainUpgradeStep = static_cast<int>(BeginnersMissions::CaptainUpgrade);
// The kind of the steps that count floors from their start.
constexpr int FloorKind = static_cast<int>(BeginnersMissions::Clear3Floors);

// Read afresh at each call, so a waiting banner notices the end of the tutorial on its next tick.
bool tutorialFinished()
{
    return !Model::TownTutorialLink->IsTutorial();
}

} // namespace

// The layout root gets this component as it is built, so an instantiated prefab brings its own
// controller.
void BeginnersMissionViewController::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<BeginnersMissionViewController>(); });
}

void BeginnersMissionViewController::Build(Engine::Scene& scene)
{
    // Registered before LoadPrefab, which looks the layout up under the same path.
    RegisterPrefab();
    Engine::GameObject& panel = scene.CreateObject("BeginnersMissionPanel");
    panel.AddComponent<UI::Panel>().SetRenderOrder(BannerRenderOrder);
    Engine::Resources::LoadPrefab(PrefabPath)->Instantiate(&panel.GetTransform());
}

BeginnersMissionModel& BeginnersMissionViewController::model() const
{
    return BeginnersMissionModel::Instance();
}

void BeginnersMissionViewController::Awake()
{
    using UI::Layout::Bind;
    // The banner object and its tween are bound by the same name: one is switched active, the
    // other plays its alpha.
    m_banner = &UI::Layout::BindObject(*this, BannerName);
    TweenAppear = &Bind<UI::TweenAlpha>(*this, BannerName);
    Title = &Bind<UI::Label>(*this, "BeginnersMission/Title");
    Describe = &Bind<UI::Label>(*this, "BeginnersMission/Describe");
    Progress = &Bind<UI::Label>(*this, "BeginnersMission/Progress");
    RewardLabel = &Bind<UI::Label>(*this, "BeginnersMission/RewardLabel");
    RewardButton = &Bind<QMViewController::QMButton>(*this, "BeginnersMission/RewardButton");
    RewardButton->AddOnClick([this] { GetReward(); });
    TweenAppear->AddOnFinished([this] {
        // Others play this tween too, so a finished reverse run alone does not mean the end;
        // without the m_bFading test, folding the town would destroy the banner.
        if (!TweenAppear->IsForward() && m_bFading) {
            TweenFinished();
        }
    });
}

void BeginnersMissionViewController::Start()
{
    // Cleared first so that a finished chain, which returns early below, leaves no instance for
    // others to reach.
    m_instance = nullptr;
    // Before a finished banner goes: the bonus of the steps taken holds for good, banner or not.
    model().CalcTouchGoldBonus();
    if (BeginnersMissionModel::CurrentStep() >= FinishedStep) {
        Owner().Destroy();
        return;
    }
    if (tutorialFinished()) {
        show();
    } else {
        // Waiting for the tutorial: the tween must not run yet, but the instance is set so that
        // callers can already tick the banner, and Tick shows it once the tutorial is over.
        TweenAppear->SetEnabled(false);
        m_bIsShown = false;
        m_instance = this;
    }
    // Ids run downwards from -300 (-300, then -301), one for each banner started, so 0 can stand
    // for not registered.
    m_translatorId = s_nextTranslatorId--;
    Model::TextManager::Instance().AddTranslator(m_translatorId, *this);
}

void BeginnersMissionViewController::OnDestroy()
{
    // A banner destroyed in Start for a finished chain never registered and still has id 0.
    if (m_translatorId != 0) {
        Model::TextManager::Instance().RemoveTranslator(m_translatorId);
    }
    // A later banner may have taken the slot, and it must not be cleared for that one.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

// The scroll-to-front button gives way to the banner: its sprite goes to alpha 0 here and back to
// 1 in fadeOut. The forced update fills the labels even if the step and progress match what was
// last drawn.
void BeginnersMissionViewController::show()
{
    m_bIsShown = true;
    setScrollToFrontAlpha(0);
    m_banner->SetActive(true);
    TweenAppear->SetEnabled(true);
    TweenAppear->PlayForward();
    m_instance = this;
    UpdateInformation(true);
}

void BeginnersMissionViewController::FixedUpdate()
{
    Tick();
}

void BeginnersMissionViewController::Tick()
{
    if (m_bFading) {
        return;
    }
    // Four cases: shown with steps left refreshes; shown but finished fades at once, for a chain
    // that ended other than through GetReward; hidden waits for the tutorial; fading has already
    // returned above.
    const bool finished = BeginnersMissionModel::CurrentStep() >= FinishedStep;
    if (m_bIsShown && !finished) {
        UpdateInformation(false);
    } else if (m_bIsShown) {
        fadeOut(0);
    } else if (tutorialFinished()) {
        show();
    }
}

// Redraws when the step or its progress has changed since the last drawing, or when forced, as
// after a language change. Both remembered values start at -1, which no step matches, so the first
// call draws.
void BeginnersMissionViewController::UpdateInformation(bool force)
{
    const int step = BeginnersMissionModel::CurrentStep();
    if (step >= FinishedStep || m_bFading) {
        return;
    }
    const int progress = model().Progress(step);
    if (!force && step == stateAsIKnow && progress == befProgress) {
        return;
    }
    stateAsIKnow = step;
    befProgress = progress;
    Model::TextManager& texts = Model::TextManager::Instance();
    const int goal = model().Condition(step);
    // Steps count from 0 but are shown from 1: step 0 reads as mission 1, and step 49, the last,
    // as mission 50.
    Title->SetText(texts.Get("MissionTitle", step + 1));
    Describe->SetText(model().MissionDesc(step));
    Progress->SetText(texts.Get("MissionProgress", {progress, goal}));
    RewardLabel->SetText(model().RewardString(step));
    RewardButton->SetEnable(progress >= goal);
    // Called at each redraw, so the hand appears on entering the captain's step and goes on
    // leaving it.
    pointAtCaptainHouse(step == CaptainUpgradeStep);
}

// Takes the reward of the current step and moves on by one. The finished test must come before
// isAchieved, because the model throws for step 50. A press before the goal is reached does
// nothing.
void BeginnersMissionViewController::GetReward()
{
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    const int step = common.BeginnersMissionState();
    if (step >= FinishedStep || m_bFading || !model().isAchieved(step)) {
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Upgrade);
    }
    EffectManager::MakeEffect(Model::EffectType::Rewards, &RewardButton->Owner().GetTransform());
    // The step is advanced before paying, and the reward is paid for the old number kept in step,
    // not for the one now saved.
    common.SetBeginnersMissionState(step + 1);
    model().ApplyReward(step);
    const int next = step + 1;
    stateAsIKnow = next;
    // After step 49, next is 50: there is no description to read, so the closing texts are written
    // here and stay for the three seconds of delay before the fade.
    if (next >= FinishedStep) {
        Model::TextManager& texts = Model::TextManager::Instance();
        Title->SetText(texts.Get("MissionComplete"));
        Describe->SetText({});
        Progress->SetText({});
        RewardLabel->SetText(texts.Get("MissionCongrats"));
        RewardButton->SetEnable(false);
        pointAtCaptainHouse(false);
        fadeOut(CompletionFadeDelay);
        return;
    }
    // A floor step counts from where it begins, so its start must be saved before the update below
    // reads the progress; otherwise the new step would be drawn against the previous start.
    if (BeginnersMissionModel::SameTypeWith(next) == FloorKind) {
        common.BeginnersMissionFloorStart.SetValue(Model::CommonStatus::DungeonFloor(0)->Value());
    }
    UpdateInformation(true);
}

void BeginnersMissionViewController::fadeOut(float delay)
{
    // Set before anything else, since it stops refreshes and lets the tween's end destroy the
    // banner.
    m_bFading = true;
    setScrollToFrontAlpha(1);
    TweenAppear->SetEnabled(true);
    TweenAppear->SetDelay(delay);
    TweenAppear->PlayReverse();
    // From full view and after the whole delay, even while the banner was still fading in.
    TweenAppear->ResetToBeginning();
    // From here Instance() answers null, so outside callers skip a banner that is on its way out.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void BeginnersMissionViewController::TweenFinished()
{
    Owner().Destroy();
}

// Keeps at most one hand at the captain's house. The reference is weak: if the hand was destroyed
// along with the house, Get() gives null and a later call can make a new one.
void BeginnersMissionViewController::pointAtCaptainHouse(bool point)
{
    if (!point) {
        if (Engine::GameObject* hand = m_hand.Get()) {
            hand->Destroy();
        }
        m_hand = {};
        return;
    }
    Engine::GameObject* house = Engine::FindObjectByName("CaptainHouse");
    if (m_hand.Get() != nullptr || house == nullptr) {
        return;
    }
    Engine::GameObject* hand = EffectManager::MakeEffect(Model::EffectType::HandPointingEffect,
        ResolutionHelper::SuperHeroHouseWidth / 2.0f, HandHeight, 0, &house->GetTransform());
    if (hand == nullptr) {
        return;
    }
    if (auto* pointing = hand->GetComponent<HandPointingEffect>()) {
        pointing->SetDepth(HandDepth);
    }
    hand->GetTransform().SetLocalAngle(180);
    hand->GetTransform().SetLocalScale({HandScale, HandScale, HandScale});
    m_hand = Engine::WeakRef<Engine::GameObject>(hand);
}

// Changes the sprite's alpha and leaves the button object active. The panel, the button or its
// sprite may be missing, and then nothing happens.
void BeginnersMissionViewController::setScrollToFrontAlpha(float alpha)
{
    InGamePanel* panel = InGamePanel::Instance();
    if (panel == nullptr || panel->ScrollToFrontButton == nullptr) {
        return;
    }
    if (auto* sprite = panel->ScrollToFrontButton->Owner().GetComponent<UI::Sprite>()) {
        sprite->SetAlpha(alpha);
    }
}

} // namespace View

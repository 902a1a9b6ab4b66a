/*
 * Runs the tutorial as a state machine polled once a frame: LateUpdate puts the locks on the town,
 * then step() looks at the saved state and the town and decides what to point at, pay or say.
 * Talks run beside it as a routine started by say(), and m_bMessging keeps the steps from acting
 * on the player's progress meanwhile. A step moves on either directly through SetState or when a
 * talk started with increaseStateAfterMessage ends. When the main tutorial and both short ones are
 * done, the controller destroys its message box and itself.
 */
#include "services/tutorial/TutorialViewController.h"

#include <string>
#include <utility>

#include "data/CommonStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SetActiveIfAny.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/log/Log.h"
#include "services/tutorial/SceneTutorialTown.h"
#include "services/tutorial/TutorialModel.h"

namespace View {
namespace {

using Model::AdditionalTutorialState;
using Model::TutorialState;
using Hand = TutorialTown::HandTarget;

// Seconds of real time between the call to say() and the captain's entrance.
constexpr float CitizenMessageDelay = 2;
constexpr float SecondTouchDelay = 2;
constexpr float FailedBuildStoreDelay = 1.5f;
constexpr float FrontDecorationDelay = 1;
constexpr float StoreConstructionDelay = 1;
constexpr float ShortDelay = 0.5f;

// These serve both as the plane asked for its price and score and as the tab number of the
// decoration popup, so the two numberings must stay the same.
constexpr int FrontPlane = 0;
constexpr int BackPlane = 1;
constexpr int SkyPlane = 2;

// Relies on the states being numbered without gaps in the order they are played. A new step has to
// be inserted in sequence, and saved states hold these numbers.
TutorialState next(TutorialState state)
{
    return static_cast<TutorialState>(static_cast<int>(state) + 1);
}

} // namespace

void TutorialMessageArea::Awake()
{
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    TouchBlock = &BindObject(*this, "TutorialPanel/TouchBlock");
    CaptainMover = &Bind<UI::TweenPosition>(*this, "TutorialPanel/CaptainMover");
    StandingCap = &BindObject(*this, "TutorialPanel/CaptainMover/StandingCap");
    SwordCap = &BindObject(*this, "TutorialPanel/CaptainMover/SwordCap");
    MessageBallon = &BindObject(*this, "TutorialPanel/MessageBallon");
    CaptainMessage = &Bind<UI::Label>(*this, "TutorialPanel/MessageBallon/CaptainMessage");
    Nextlabel = &BindObject(*this, "TutorialPanel/MessageBallon/Nextlabel");
}

// Makes the prefab's root carry a TutorialMessageArea when it is instantiated. Build takes that
// component from the new object without a null check, so this has to run first.
void TutorialViewController::RegisterTemplates()
{
    Layout::Register(
        TutorialMessageArea::PrefabPath, [](Engine::GameObject& root) { root.AddComponent<TutorialMessageArea>(); });
}

void TutorialViewController::Build(Engine::Scene& scene)
{
    RegisterTemplates();
    // A holder made just for the box: checkRemainTutorials destroys the parent of the area, and so
    // must not find anything else there.
    Engine::GameObject& areaObject = scene.CreateObject("TutorialMessageArea");
    Engine::GameObject& made
        = Engine::Resources::LoadPrefab(TutorialMessageArea::PrefabPath)->Instantiate(&areaObject.GetTransform());
    auto& controller = scene.CreateObject(ObjectName).AddComponent<TutorialViewController>();
    controller.SetTown(std::make_unique<SceneTutorialTown>());
    controller.SetMessageArea(*made.GetComponent<TutorialMessageArea>());
}

TutorialState TutorialViewController::State()
{
    return static_cast<TutorialState>(Model::CommonStatus::Instance().TutorialState());
}

void TutorialViewController::SetState(TutorialState state)
{
    Model::CommonStatus::Instance().SetTutorialState(static_cast<int>(state));
    Platform::Log::Info("Tutorial: state " + std::to_string(static_cast<int>(state)));
}

void TutorialViewController::Start()
{
    m_instance = this;
    if (m_area != nullptr) {
        // Either part of the box asks for the next message.
        for (Engine::GameObject* part : {m_area->TouchBlock, m_area->MessageBallon}) {
            part->AddComponent<QMViewController::QMButton>().AddOnClick([this] { Touch(); });
        }
    }
    setMessageBoxShown(false);
}

void TutorialViewController::OnDestroy()
{
    // A newer controller may have taken the place already; its pointer must not be cleared by the
    // old one going away.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void TutorialViewController::setMessageBoxShown(bool shown)
{
    if (m_area == nullptr) {
        return;
    }
    Engine::SetActiveIfAny(m_area->MessageBallon, shown);
    Engine::SetActiveIfAny(m_area->TouchBlock, shown);
    // Showing the box leaves the hint and the pictures alone, since the routine picks the picture
    // for each message. Hiding it clears them, so the next talk doesn't open with the last one's
    // captain.
    if (!shown) {
        Engine::SetActiveIfAny(m_area->Nextlabel, false);
        Engine::SetActiveIfAny(m_area->StandingCap, false);
        Engine::SetActiveIfAny(m_area->SwordCap, false);
    }
}

void TutorialViewController::Touch()
{
    // DeltaTime restarts at zero with each message, so a message stays up for at least NextSeconds
    // and a quick double tap can't skip two of them.
    if (DeltaTime > NextSeconds) {
        Engine::SetActiveIfAny(m_area != nullptr ? m_area->Nextlabel : nullptr, false);
        showNextMessage = true;
    }
}

// Does nothing without a living controller. The check for remaining tutorials comes first because
// it may destroy the controller, after which self must not be used.
void TutorialViewController::ShowAdditionalMessage(AdditionalTutorialState state)
{
    TutorialViewController* self = m_instance;
    if (self == nullptr) {
        return;
    }
    if (self->checkRemainTutorials()) {
        return;
    }
    self->say(AdditionalDelay, Model::TutorialModel::Instance().GetMessage(state), false);
    // Cleared as the talk starts, not when it ends. The check at the end of the routine then finds
    // nothing pending after the last short tutorial and can remove the controller.
    Model::CommonStatus::Instance().ClearNeedAdditionalTutorial(static_cast<int>(state));
}

// Returns false while the main tutorial runs or either short one is pending. On true the box and
// the controller have been destroyed, so a caller must not touch members afterwards; the routine
// and finish() therefore call it as their last act.
bool TutorialViewController::checkRemainTutorials()
{
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    if (State() != TutorialState::Finished
        || common.IsNeedAdditionalTutorial(static_cast<int>(AdditionalTutorialState::RuneManagement))
        || common.IsNeedAdditionalTutorial(static_cast<int>(AdditionalTutorialState::BattleTower))) {
        return false;
    }
    Platform::Log::Info("Tutorial: every tutorial is done");
    if (m_area != nullptr) {
        // The area's template stands under an object of its own.
        Engine::Transform* holder = m_area->Owner().GetTransform().Parent();
        (holder != nullptr ? holder->Owner() : m_area->Owner()).Destroy();
        m_area = nullptr;
    }
    Owner().Destroy();
    m_instance = nullptr;
    return true;
}

// With increaseStateAfterMessage the state advances by one when the talk has left the screen.
// Without it the step stays where it is and has to move on by itself, which suits talks that open
// a step.
void TutorialViewController::say(float delay, Messages messages, bool increaseStateAfterMessage)
{
    // Set now, not when the routine first runs: the machine must see it in this very frame.
    m_bMessging = true;
    StartRoutine(showCaptainMessages(delay, std::move(messages), increaseStateAfterMessage));
}

Engine::Routine TutorialViewController::showCaptainMessages(
    float delay, Messages messages, bool increaseStateAfterMessage)
{
    m_bMessging = true;
    // Real time throughout: the town's time stands still while some popups and edits are open.
    co_await Engine::WaitForSecondsRealtime(delay);
    m_town->BlockQuitQuestion(true);
    if (m_area != nullptr) {
        m_area->CaptainMover->Owner().SetActive(true);
        m_area->CaptainMover->PlayForward();
    }
    setMessageBoxShown(true);
    for (const Model::TutorialMessage& message : messages) {
        // Cleared before the wait, or the tap that closed the last message would close this one
        // too.
        showNextMessage = false;
        DeltaTime = 0;
        Platform::Log::Info(
            "Tutorial: " + message.Key + (message.IsStandingImage ? " (standing captain)" : " (captain's sword)"));
        if (m_area != nullptr) {
            Engine::SetActiveIfAny(m_area->Nextlabel, false);
            m_area->CaptainMessage->SetText(message.Message);
            Engine::SetActiveIfAny(m_area->StandingCap, message.IsStandingImage);
            Engine::SetActiveIfAny(m_area->SwordCap, !message.IsStandingImage);
        }
        while (!showNextMessage) {
            co_await Engine::NextFrame();
            DeltaTime += Engine::Time::UnscaledDeltaTime();
            // The test of showNextMessage matters in the frame after a tap: Touch() has just
            // hidden the hint, and without the test it would be switched on again.
            if (DeltaTime > HintSeconds && m_area != nullptr && !showNextMessage) {
                Engine::SetActiveIfAny(m_area->Nextlabel, true);
            }
        }
    }
    if (m_area != nullptr) {
        m_area->CaptainMover->PlayReverse();
        // Touches are let through as soon as the captain starts to leave, while the balloon stays
        // up until LeaveSeconds have passed.
        Engine::SetActiveIfAny(m_area->TouchBlock, false);
    }
    co_await Engine::WaitForSecondsRealtime(LeaveSeconds);
    setMessageBoxShown(false);
    // The state is read here, at the end of the talk, so it must not have been moved on by the
    // step in the meantime. The next step can count on additionalFlag being 0; storeUpgrade and
    // pieceUpgrade do, as the paying steps before them leave it alone.
    if (increaseStateAfterMessage) {
        SetState(next(State()));
        additionalFlag = 0;
    }
    DeltaTime = 0;
    m_bMessging = false;
    m_town->BlockQuitQuestion(false);
    // The last short tutorial has been shown: nothing is left to do.
    checkRemainTutorials();
}

// Gold gained since the last remember(). It is negative after a net spend, which storeUpgrade
// takes as the sign of a purchase.
std::int64_t TutorialViewController::earned() const
{
    return Model::CommonStatus::Instance().Gold.Value() - lastGold;
}

void TutorialViewController::remember()
{
    lastGold = Model::CommonStatus::Instance().Gold.Value();
}

void TutorialViewController::give(std::int64_t gold)
{
    Model::CommonStatus::Instance().Gold.Add(gold);
    Platform::Log::Info("Tutorial: gave " + std::to_string(gold) + " gold");
}

// True on the first call in a state and false on later ones, since it records the state as it
// answers. If didACtion is FirstTouch and the state has become SecondTouch, the first call returns
// true and the next frame's returns false. Because of this side effect it must come last in a
// condition.
bool TutorialViewController::once()
{
    if (didACtion == State()) {
        return false;
    }
    didACtion = State();
    return true;
}

void TutorialViewController::LateUpdate()
{
    if (m_town == nullptr) {
        return;
    }
    if (State() == TutorialState::Finished) {
        // Waits for the captain, whose tutorial mode finish() ends. finish() sets didACtion to
        // Finished, so this passes once.
        if (didACtion != TutorialState::Finished && m_town->CaptainExists()) {
            finish();
        }
        return;
    }
    if (!isInitialized) {
        lockingSetUp();
    }
    step();
}

// Called each frame until the captain exists, because isInitialized is set only then. The monster
// clock and the town are locked from the first call, without waiting for him.
void TutorialViewController::lockingSetUp()
{
    m_bisFinished = false;
    if (m_town->CaptainExists()) {
        m_town->SetCaptainTutorialMode(true);
        m_town->BlockNoviceGeneration(true);
        isInitialized = true;
    }
    m_town->BlockMonsterClock(true);
    m_town->LockTown(true);
    // A game resumed at SecondTouch or later, past the first fight, gets an ordinary monster.
    if (State() <= TutorialState::CaptainAppear) {
        m_town->SetMonsterTutorialMode();
    }
}

void TutorialViewController::step()
{
    TutorialTown& town = *m_town;
    const Model::TutorialModel& model = Model::TutorialModel::Instance();
    switch (const TutorialState state = State()) {
    case TutorialState::Start:
        town.ScrollToEnd();
        SetState(TutorialState::WaitForCitizenMessage);
        didACtion = TutorialState::Start;
        break;
    case TutorialState::WaitForCitizenMessage:
        town.ScrollToEnd();
        // The talk waits until the strip can scroll no further. Were once() tested first, it would
        // be used up while the strip still moves and the captain would never speak.
        if (!town.CanScrollToEnd() && once()) {
            say(CitizenMessageDelay, model.GetMessage(state), true);
        }
        break;
    case TutorialState::FirstTouch:
        firstTouch();
        break;
    case TutorialState::CaptainAppear:
        town.ScrollToEnd();
        // The talk named after this step was already given at the end of FirstTouch, so here it
        // just waits for the floor to reach 1.
        if (town.NormalFloor() >= 1) {
            SetState(TutorialState::SecondTouch);
        }
        break;
    case TutorialState::SecondTouch:
        secondTouch();
        break;
    case TutorialState::TryBuildStore:
        tryBuildStore();
        break;
    case TutorialState::FailedBuildStore:
        failedBuildStore();
        break;
    case TutorialState::PayForFrontDecoration:
        // The paying steps give the gold and move on in the same frame. A restart in the purchase
        // step that follows doesn't come back here, so the player isn't paid twice.
        if (once()) {
            give(town.FirstDecorationPrice(FrontPlane));
            SetState(TutorialState::PurchaseFrontDecoration);
        }
        break;
    case TutorialState::PurchaseFrontDecoration:
        purchaseDecoration(FrontPlane);
        break;
    case TutorialState::PayForBackDecoration:
        if (once()) {
            give(town.FirstDecorationPrice(BackPlane));
            SetState(TutorialState::PurchaseBackDecoration);
        }
        break;
    case TutorialState::PurchaseBackDecoration:
        purchaseDecoration(BackPlane);
        break;
    case TutorialState::PayForSkyDecoration:
        if (once()) {
            give(town.FirstDecorationPrice(SkyPlane));
            SetState(TutorialState::PurchaseSkyDecoration);
        }
        break;
    case TutorialState::PurchaseSkyDecoration:
        purchaseDecoration(SkyPlane);
        break;
    case TutorialState::PayForStore:
        if (once()) {
            give(town.SecondStorePrice());
            SetState(TutorialState::PurchaseStore);
        }
        break;
    case TutorialState::PurchaseStore:
        purchaseStore();
        break;
    case TutorialState::StoreConstruction:
        storeConstruction();
        break;
    case TutorialState::PayForStoreUpgrade:
        if (once()) {
            give(StoreUpgradeGold);
            SetState(TutorialState::StoreUpgrade);
        }
        break;
    case TutorialState::StoreUpgrade:
        storeUpgrade();
        break;
    case TutorialState::PayForPiece:
        if (once()) {
            give(town.CraftmanshipPrice());
            town.AddPieces(PiecesGiven);
            Platform::Log::Info("Tutorial: gave " + std::to_string(PiecesGiven) + " Warrior pieces");
            SetState(TutorialState::PieceUpgrade);
        }
        break;
    case TutorialState::PieceUpgrade:
        pieceUpgrade();
        break;
    case TutorialState::LastMessages:
        // The talk ends in Finished while didACtion still says LastMessages, which is how finish()
        // knows that the tutorial ended in this session.
        if (once()) {
            say(ShortDelay, model.GetMessage(state), true);
        }
        break;
    case TutorialState::Finished:
        break;
    }
}

void TutorialViewController::firstTouch()
{
    m_town->ScrollToEnd();
    if (once()) {
        remember();
        m_town->PointHand(Hand::Monster);
    }
    // The state stays at FirstTouch until the talk ends, so m_bMessging is what keeps it from
    // being started again each frame. The goal is cut to whole gold: if TouchesToEarn were 5 and a
    // touch gave 1.5, the goal of 7.5 would become 7.
    if (!m_bMessging && earned() >= static_cast<std::int64_t>(TouchesToEarn * m_town->GoldPerTouch())) {
        m_town->HideHand();
        remember();
        say(0, Model::TutorialModel::Instance().GetMessage(TutorialState::CaptainAppear), true);
    }
}

// additionalFlag counts the phases: 0 until the opening talk is over, 1 while the player earns
// gold, 2 once the closing talk has started. The gold is remembered after the opening talk, so
// what was earned during it doesn't count.
void TutorialViewController::secondTouch()
{
    m_town->ScrollToEnd();
    if (once()) {
        additionalFlag = 0;
        say(SecondTouchDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::SecondTouch), false);
        m_town->PointHand(Hand::Monster);
    }
    if (m_bMessging) {
        return;
    }
    if (additionalFlag == 0) {
        remember();
        additionalFlag = 1;
    } else if (additionalFlag == 1 && earned() >= static_cast<std::int64_t>(TouchesToEarn * m_town->GoldPerTouch())) {
        m_town->HideHand();
        additionalFlag = 2;
        say(0, Model::TutorialModel::Instance().GetMessage(TutorialState::TryBuildStore), true);
    }
}

void TutorialViewController::tryBuildStore()
{
    // The scroll comes first in the condition so that the strip keeps moving home during a talk.
    if (!m_town->ScrollHomeStep() || m_bMessging) {
        return;
    }
    m_town->PointHand(Hand::LandFlag);
    if (m_town->StorePurchaseOpen()) {
        m_town->SetStorePurchaseTutorial(true);
        say(FailedBuildStoreDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::FailedBuildStore), true);
    }
}

// Leads the player from the store popup to the decoration popup by looking afresh each frame at
// which one is open, so closing and reopening them in any order still brings the hand back to the
// right place.
void TutorialViewController::failedBuildStore()
{
    if (!m_town->ScrollHomeStep() || m_bMessging) {
        return;
    }
    if (m_town->StorePurchaseOpen()) {
        m_town->SetStorePurchaseTutorial(false);
        m_town->PointHand(Hand::StorePurchaseClose);
        return;
    }
    if (!m_town->DecorationPopupOpen()) {
        m_town->EnableDecorationButton(true);
        m_town->PointHand(Hand::DecorationButton);
        m_town->SetDecorationTab(FrontPlane);
        return;
    }
    m_town->HideHand();
    say(FrontDecorationDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::PayForFrontDecoration), true);
}

// Shared by the three planes. Only the back plane opens with a talk; the hand then follows the
// popup and the placing until the plane's score reaches 1. A plane that already has a score passes
// at once.
void TutorialViewController::purchaseDecoration(int plane)
{
    m_town->ScrollHomeStep();
    if (m_bMessging) {
        return;
    }
    if (plane == BackPlane && once()) {
        m_town->EnableDecorationButton(true);
        m_town->PointHand(Hand::DecorationButton);
        say(ShortDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::PurchaseBackDecoration), false);
        return;
    }
    m_town->SetDecorationTab(plane);
    m_town->EnableDecorationButton(true);
    if (m_town->DecorationPopupOpen()) {
        m_town->SetDecorationPopupTutorial();
        m_town->HideHand();
    } else if (m_town->DecorationPlacing()) {
        m_town->HideHand();
    } else {
        m_town->PointHand(Hand::DecorationButton);
    }
    if (m_town->PlaneScore(plane) < 1) {
        return;
    }
    m_town->HideHand();
    // The sky is the last plane, so its talk leads on to PayForStore, 12 to 13. The others go
    // straight to the next paying step: 8 to 9 and 10 to 11.
    if (plane == SkyPlane) {
        say(ShortDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::PayForStore), true);
    } else {
        SetState(next(State()));
    }
}

void TutorialViewController::purchaseStore()
{
    if (!m_town->ScrollHomeStep()) {
        return;
    }
    m_town->EnableDecorationButton(false);
    // With one land the hand asks for the second; with two it asks for the popup to be closed, and
    // the step ends when that is done.
    if (m_town->Lands() <= 1) {
        m_town->PointHand(Hand::LandFlag);
    } else if (m_town->StorePurchaseOpen()) {
        m_town->PointHand(Hand::StorePurchaseClose);
    } else {
        m_town->HideHand();
        SetState(TutorialState::StoreConstruction);
    }
}

void TutorialViewController::storeConstruction()
{
    // Stands before the scroll check so that the delay of the talk already runs while the strip
    // moves home.
    if (once()) {
        additionalFlag = 0;
        say(StoreConstructionDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::StoreConstruction),
            false);
    }
    if (!m_town->ScrollHomeStep() || m_bMessging) {
        return;
    }
    const bool stands = m_town->SecondStoreStands();
    if (m_town->BuildingPopupOpen()) {
        m_town->PointHand(stands ? Hand::BuildingClose : Hand::Store1);
        return;
    }
    if (!stands) {
        m_town->PointHand(Hand::Store1);
        return;
    }
    // Built and its popup closed (or already built when a restart came back to this step).
    m_town->HideHand();
    say(ShortDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::PayForStoreUpgrade), true);
}

void TutorialViewController::storeUpgrade()
{
    if (!m_town->ScrollHomeStep() || m_bMessging) {
        return;
    }
    if (additionalFlag == 0) {
        if (!m_town->UpgradePopupOpen()) {
            m_town->PointHand(Hand::Store0);
            return;
        }
        additionalFlag = 1;
        additionalFlag2 = 0;
        say(ShortDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::StoreUpgrade), false);
        m_town->PointHand(Hand::UpgradeWeapon);
        m_town->EnableUpgradeButtons(true, false, false);
        remember();
        return;
    }
    // Tested before the purchase below, so the last affordable upgrade ends the step instead of
    // sending the hand to a button that can't be used.
    if (!m_town->CanUpgradeWeaponOrArmor()) {
        m_town->HideHand();
        m_town->EnableUpgradeButtons(true, true, true);
        say(ShortDelay, Model::TutorialModel::Instance().GetMessage(TutorialState::PayForPiece), true);
        return;
    }
    if (earned() < 0) {
        // An upgrade was bought: the other one is next.
        remember();
        // Alternates 0 and 1, so weapon and armor take turns. With 1000 gold remembered, a weapon
        // for 100 makes earned() -100; 900 is remembered, the flag becomes 1 and the armor button
        // is the one enabled. The next purchase turns it back to the weapon.
        additionalFlag2 = 1 - additionalFlag2;
        const bool armor = additionalFlag2 == 1;
        m_town->PointHand(armor ? Hand::UpgradeArmor : Hand::UpgradeWeapon);
        m_town->EnableUpgradeButtons(!armor, armor, false);
    }
}

// additionalFlag becomes 1 once the popup has been seen open in this step. From then on a closed
// popup means the player is done, while before that the hand points to the first store.
void TutorialViewController::pieceUpgrade()
{
    if (!m_town->ScrollHomeStep()) {
        return;
    }
    if (!m_town->UpgradePopupOpen()) {
        if (additionalFlag == 1) {
            m_town->HideHand();
            SetState(TutorialState::LastMessages);
        } else {
            m_town->PointHand(Hand::Store0);
        }
        return;
    }
    if (additionalFlag == 0) {
        additionalFlag = 1;
        // The popup may still be open from the last step, drawn before the gold and the pieces
        // were given.
        m_town->RefreshUpgradePopup();
    }
    m_town->PointHand(m_town->CanUpgradeCraftmanship() ? Hand::UpgradeCraftmanship : Hand::UpgradeClose);
}

void TutorialViewController::finish()
{
    // Read before didACtion is overwritten. A game that was loaded already finished takes this
    // path too, to lift the locks, but doesn't get the goods info opened.
    const bool endedNow = didACtion == TutorialState::LastMessages;
    didACtion = TutorialState::Finished;
    m_town->SetCaptainTutorialMode(false);
    m_town->BlockNoviceGeneration(false);
    m_town->LockTown(false);
    m_town->BlockMonsterClock(false);
    m_bisFinished = true;
    Platform::Log::Info(endedNow ? "Tutorial: finished" : "Tutorial: finished before");
    if (endedNow) {
        m_town->OpenGoodsInfo();
    }
    m_town->CheckAutoReward();
    checkRemainTutorials();
}

} // namespace View

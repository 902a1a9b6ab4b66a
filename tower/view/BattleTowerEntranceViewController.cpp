/*
 * Runs the tower screen, from the town button through the floor list to the arena and back. Show
 * and Close swap the town and the tower under a black fade, while EnterBattle spends a key and
 * swaps the list for the arena. Most entry points are reached through s_instance and do nothing
 * without it. Since a busy fade drops its actions, each switch checks for one before it changes
 * state. The model holds the fight, and this screen only prepares it and forwards pause, resume
 * and close to the arena.
 */
#include "tower/view/BattleTowerEntranceViewController.h"

#include <string>

#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/SetActiveIfAny.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "platform/text/StringFormat.h"
#include "services/tutorial/TutorialState.h"
#include "services/tutorial/TutorialViewController.h"
#include "services/view/DungeonRanking.h"
#include "services/view/TowerRanking.h"
#include "shell/Director.h"
#include "shell/overlay/ScreenChanger.h"
#include "tower/BattleTowerModel.h"
#include "tower/view/BattleGround.h"
#include "tower/view/BattleTowerEntranceButton.h"
#include "tower/view/BattleTowerFloorInformation.h"
#include "tower/view/BattleTowerScrollView.h"
#include "tower/view/BattleTowerYesOrNoPopup.h"
#include "tower/view/TopShopPopup.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/InGamePanel.h"
#include "town/panel/ResourcePanel.h"

namespace View {
namespace {

// Turns a panel that may not exist into an object pointer that may be null, the form
// SetActiveIfAny takes.
template <class T> Engine::GameObject* ownerOf(T* component)
{
    return component != nullptr ? &component->Owner() : nullptr;
}

// A fade already running ignores a new one and never runs its actions, so nothing is spent or switched then.
bool fadeBusy()
{
    const ScreenChanger* fade = ScreenChanger::Instance();
    return fade != nullptr && fade->IsWorking();
}

// Runs `action` under a black fade, or at once when the scene has no fade.
void fadeOutIn(ScreenChanger::Action underBlack, ScreenChanger::Action after)
{
    if (ScreenChanger* fade = ScreenChanger::Instance()) {
        fade->FadeOutIn(std::move(underBlack), std::move(after));
        return;
    }
    // Without a fade both steps run before the caller gets control back, in the same order as
    // under one.
    underBlack();
    after();
}

} // namespace

float BattleTowerEntranceViewController::CurrentTimeScale()
{
    return Model::BattleTowerModel::Instance().CurrentTimeScale;
}

void BattleTowerEntranceViewController::Awake()
{
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    s_instance = this;
    KeyQuantity = &Bind<UI::Label>(*this, "TopBar/KeyCounter/KeyQuantity");
    RuneQuantity = &Bind<UI::Label>(*this, "TopBar/RuneCounter/RuneQuantity");
    Bind<QMViewController::QMButton>(*this, "TopBar/KeyCounter/KeyShopButton").AddOnClick([this] { TopShop(); });
    Bind<QMViewController::QMButton>(*this, "TopBar/CloseButton").AddOnClick([this] { Close(); });
    BackGround = &BindObject(*this, "BackGround");
    TowerPanel = &BindObject(*this, "TowerPanel");
    TowerDrop = &Bind<UI::TweenPosition>(*this, "TowerPanel");
    // The list and the information panel are components of this same object and are used at once
    // without a check, so they must have been added before Awake runs.
    Tower = Owner().GetComponent<BattleTowerScrollView>();
    Tower->Grid = &Bind<QMViewController::UIReuseGrid>(*this, "TowerPanel/ScrollView/Grid");
    InformationPanel = Owner().GetComponent<BattleTowerFloorInformation>();
    InformationPanel->BindParts(*this, "InformationPanel");
    Tower->m_infoPanel = InformationPanel;
    // The tween signals its end in either direction; only a forward run means the tower has
    // landed.
    TowerDrop->SetOnFinished([this] {
        if (TowerDrop->IsForward()) {
            Tower->FinishDrop();
        }
    });
    if (const Engine::Prefab* badge = Engine::Resources::LoadPrefab(TowerRanking::PrefabPath)) {
        badge->Instantiate(&BindObject(*this, "RankingPlace").GetTransform());
    }
    if (Engine::GameObject* button = Engine::FindObjectByName(TownButtonName)) {
        BattleTowerEntranceButton::Attach(*button);
    }
    // Taken before the drop tween has moved the panel; opening and closing both put the panel back
    // here.
    m_towerInitialPos = TowerPanel->GetTransform().LocalPosition();
    Model::BattleTowerModel::Instance().CurrentTimeScale = 1;
    lastMaxFloor = -1;
    InformationPanel->Close();
    // Comes last: the parts are bound while the object is active, then the screen waits hidden for
    // Show.
    Owner().SetActive(false);
}

void BattleTowerEntranceViewController::OnDestroy()
{
    // A newer screen may already have registered itself; destroying the old one must not clear its
    // entry.
    if (s_instance == this) {
        s_instance = nullptr;
        m_bIsShowing = false;
    }
}

void BattleTowerEntranceViewController::Show()
{
    BattleTowerEntranceViewController* screen = s_instance;
    if (screen == nullptr || fadeBusy()) {
        return;
    }
    // Set before the fade starts, so the back key belongs to this screen while it is still black.
    m_bIsShowing = true;
    DungeonRanking::Visible(false);
    fadeOutIn([screen] { screen->showUnderBlack(); }, [screen] { screen->showAfterFade(); });
}

// Swaps the town for the tower while nothing can be seen. The sparkle wish is handed to the list
// before PrepareTower builds it, and the floor that PrepareTower returns fills the information
// panel.
void BattleTowerEntranceViewController::showUnderBlack()
{
    if (Director* director = Director::Find()) {
        director->ExitTown(true);
    }
    showTown(false);
    Owner().SetActive(true);
    ChangeView(false);
    const std::int32_t lastClear = Model::BattleTowerStatus::Instance().MaxClearFloor();
    // A floor cleared since the list was last built in this visit sparkles once the tower has dropped in.
    Tower->WillSparkleSelected(m_bListBuilt && lastClear > lastMaxFloor);
    lastMaxFloor = lastClear;
    m_bListBuilt = true;
    InformationPanel->SetFloor(Tower->PrepareTower());
    showKeys();
    RuneQuantity->SetText(Platform::StringFormat::Format("{0:#,##0}", {Model::CommonStatus::Instance().Rune.Value()}));
    BackGround->SetActive(true);
    if (TowerRanking* badge = TowerRanking::Instance()) {
        badge->SetVisible(true);
    }
    TowerPanel->GetTransform().SetLocalPosition(m_towerInitialPos);
    // Only rewinds the drop; showAfterFade plays it once the black has lifted, so the player sees
    // the tower fall.
    TowerDrop->ResetToBeginning();
}

void BattleTowerEntranceViewController::showAfterFade()
{
    // The tower's short tutorial, the first time the screen opens after the captain's tutorial.
    if (Model::CommonStatus::Instance().IsNeedAdditionalTutorial(
            static_cast<int>(Model::AdditionalTutorialState::BattleTower))) {
        TutorialViewController::ShowAdditionalMessage(Model::AdditionalTutorialState::BattleTower);
    }
    TowerDrop->PlayForward();
}

void BattleTowerEntranceViewController::showTown(bool show)
{
    if (ControllPanel* panel = ControllPanel::Instance()) {
        // HideAll takes the opposite sense of the calls below it, hence the negation.
        panel->HideAll(!show);
    }
    Engine::SetActiveIfAny(ownerOf(ResourcePanel::Instance()), show);
    Engine::SetActiveIfAny(Engine::FindObjectByName(ControllPanel::BeginnersMissionName), show);
    Engine::SetActiveIfAny(ownerOf(InGamePanel::Instance()), show);
}

void BattleTowerEntranceViewController::showKeys()
{
    // Shows the keys held against the most that can be held, for example "3/5".
    KeyQuantity->SetText(Platform::StringFormat::Format("{0}/{1}",
        {Model::BattleTowerStatus::Instance().KeyQuantity.Value(),
            Model::BattleTowerModel::Instance().MaxKeyQuantity()}));
}

// Closes just the topmost thing: an open popup first, then the arena's result, and only then the
// screen itself. Each of the first two returns, so one press never closes two layers.
void BattleTowerEntranceViewController::Close()
{
    if (BattleTowerYesOrNoPopup* popup = BattleTowerYesOrNoPopup::Instance()) {
        popup->ClosePopup();
        return;
    }
    if (m_battleGround != nullptr && m_battleGround->IsShowing()) {
        m_battleGround->CloseResult();
        return;
    }
    // While a battle is being entered the key is already spent and the fade is on its way to the
    // arena, so the screen must stay.
    if (!m_bIsShowing || m_bEntering || fadeBusy()) {
        return;
    }
    Tower->WillClose();
    if (TowerRanking* badge = TowerRanking::Instance()) {
        badge->SetVisible(false);
    }
    // Forgets the last list, so the first list of the next visit has nothing to compare with and
    // does not sparkle.
    lastMaxFloor = -1;
    m_bListBuilt = false;
    // The screen counts as showing until the fade has ended, so a back key pressed during it is
    // still taken here.
    fadeOutIn([this] { closeUnderBlack(); }, [] { m_bIsShowing = false; });
}

void BattleTowerEntranceViewController::closeUnderBlack()
{
    if (Director* director = Director::Find()) {
        director->ExitTown(false);
    }
    showTown(true);
    Owner().SetActive(false);
    TowerPanel->GetTransform().SetLocalPosition(m_towerInitialPos);
    TowerDrop->ResetToBeginning();
    InformationPanel->Close();
    BackGround->SetActive(false);
    DungeonRanking::Visible(true);
}

// Returns true whenever the screen is showing, even when Close declines to act, so the key does
// not pass on to the town behind. The shop comes first because it can lie over the other views;
// during a fight the key toggles the pause.
bool BattleTowerEntranceViewController::BackKey()
{
    if (!m_bIsShowing) {
        return false;
    }
    if (TopShopPopup* shop = TopShopPopup::Instance()) {
        shop->ClosePopup();
    } else if (Model::BattleTowerModel::Instance().IsFighting()) {
        PauseResumeBattle();
    } else {
        Close();
    }
    return true;
}

void BattleTowerEntranceViewController::PauseResumeBattle()
{
    if (m_battleGround == nullptr) {
        return;
    }
    if (m_battleGround->IsPausing()) {
        m_battleGround->ResumeBattle();
    } else {
        m_battleGround->PauseBattle();
    }
}

// Unlike the toggle above, this can be called repeatedly: an arena already paused stays paused.
void BattleTowerEntranceViewController::ForcePause()
{
    if (m_battleGround != nullptr && !m_battleGround->IsPausing()) {
        m_battleGround->PauseBattle();
    }
}

void BattleTowerEntranceViewController::EnterBattle(
    const Model::BattleTowerData& data, const Model::BattleTowerInfo* info)
{
    BattleTowerEntranceViewController* screen = s_instance;
    Model::BattleTowerStatus& keys = Model::BattleTowerStatus::Instance();
    // Every reason to refuse is checked before the key is spent, so a refused entry costs nothing.
    if (screen == nullptr || screen->m_bEntering || fadeBusy() || Model::BattleTowerModel::Instance().IsFighting()
        || !keys.HasEnoughKey()) {
        return;
    }
    // Blocks a second entry, and closing, until enterUnderBlack clears it.
    screen->m_bEntering = true;
    keys.ConsumeKey();
    screen->KeyQuantity->SetText(std::to_string(keys.KeyQuantity.Value()));
    ScreenChanger* fade = ScreenChanger::Instance();
    if (fade == nullptr) {
        screen->enterUnderBlack(data, info);
        return;
    }
    // The row is captured by reference and the info as a pointer, so both must stay alive until
    // the screen is black.
    fade->StartBlackTween(true, [screen, &data, info] { screen->enterUnderBlack(data, info); });
}

void BattleTowerEntranceViewController::enterUnderBlack(
    const Model::BattleTowerData& data, const Model::BattleTowerInfo* info)
{
    m_bEntering = false;
    // The model gets its fight before the arena is shown, and the fighters are placed last, when
    // both are ready.
    Model::BattleTowerModel::Instance().PrepareBattle(data, info);
    ChangeView(true);
    if (m_battleGround != nullptr) {
        m_battleGround->PlacingHeros();
    }
}

void BattleTowerEntranceViewController::CheckCanEnter()
{
    if (s_instance != nullptr) {
        s_instance->InformationPanel->CheckCanEnter();
    }
}

// Does nothing while the screen is hidden; showUnderBlack writes the count afresh when it opens.
void BattleTowerEntranceViewController::UpdateTowerKeyLabel()
{
    if (s_instance != nullptr && m_bIsShowing) {
        s_instance->showKeys();
    }
}

void BattleTowerEntranceViewController::TopShop()
{
    TopShopPopup::Show();
}

void BattleTowerEntranceViewController::TouchTower(std::int32_t floor)
{
    InformationPanel->SetFloor(floor);
}

// Shows either the list or the arena, never both; a missing arena is passed over.
void BattleTowerEntranceViewController::ChangeView(bool toBattle)
{
    BattleTowerEntranceViewController* screen = s_instance;
    if (screen == nullptr) {
        return;
    }
    screen->Owner().SetActive(!toBattle);
    Engine::SetActiveIfAny(screen->BattleTowerBattle, toBattle);
}

} // namespace View

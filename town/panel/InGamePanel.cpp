/*
 * Keeps the grid of store cells in step with the lands owned and carries out the taps on the
 * strip's controls. Start fills the grid and listens for purchases, so the scroll view, grid and
 * S-class building have to be handed over before it runs. Later purchases come back through the
 * static instance, and each bought land adds one cell. FixedUpdate polls the scroll view to show
 * or hide the two jump buttons, and LateUpdate settles once whether the S-class building stands in
 * the village front.
 */
#include "town/panel/InGamePanel.h"

#include <memory>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ZadaradeveStatus.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "shell/ResolutionHelper.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/SoundManager.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/link/ITownHeroPopupsLink.h"
#include "town/panel/IndicateArrow.h"
#include "town/panel/TutorialSteps.h"
#include "town/view/StoreCellData.h"
#include "town/view/TownPanelLinks.h"
#include "town/view/TownScene.h"

namespace View {
namespace {

using PopupEnums::PopupAddType;
using PopupEnums::PopupType;

void openPopup(PopupType type)
{
    PopupManager::instance().CreatePopup(type, PopupAddType::Overlap);
}

// The model keeps its callbacks for good: they reach whichever panel is the town's now, so a later town
// replaces them instead of leaving calls into a panel that is gone.
void listenToPurchases()
{
    // Being static, the marker has one address for every call, so each town registers under the
    // same identity. The lambdas capture nothing and look the panel up when called, and they do
    // nothing while there is none.
    static const int marker = 0;
    Model::LandStoreModel& model = Model::LandStoreModel::Instance();
    model.registBuyLandStakeHolder({&marker, "BuyLandListner", [] {
                                        if (InGamePanel* panel = InGamePanel::Instance()) {
                                            panel->BuyLandListner();
                                        }
                                    }});
    model.registBuyStoreStakeHolder({&marker, "BuyStoreListner", [] {
                                         if (InGamePanel* panel = InGamePanel::Instance()) {
                                             panel->BuyStoreListner();
                                         }
                                     }});
}

} // namespace

void InGamePanel::Awake()
{
    _instance = this;
}

void InGamePanel::OnDestroy()
{
    // A newer panel may have woken before this one goes, and its registration must then survive.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void InGamePanel::Start()
{
    // A second run would add another cell for every land.
    if (m_bInitialized) {
        return;
    }
    m_bInitialized = true;
    initializeGrid();
    // A hint that already has a view keeps it; otherwise it gets the strip's, which is not yet
    // known when the panels are assembled.
    if (ScrollHint != nullptr && ScrollHint->ScrollView == nullptr && GameScrollView != nullptr) {
        ScrollHint->ScrollView = &GameScrollView->GetTransform();
    }
    // The offset from a cell to its store's entrance: x is fixed and y follows the screen's
    // layout. getStorePosition adds it to the cell's position.
    m_storeEntrancePositionOffset = {TownScene::StoreEntranceX, 0, 0};
    m_storeEntrancePositionOffset.y += ResolutionHelper::StorePositionY();
    listenToPurchases();
}

void InGamePanel::initializeGrid()
{
    if (Grid == nullptr) {
        return;
    }
    const int lands = Model::LandStatus::Instance().Count();
    // One cell per land owned, whether or not a store stands on it. The items are all made alike
    // and carry no land number from here.
    for (int land = 0; land < lands; ++land) {
        Grid->AddItem(std::make_shared<StoreCellData>(), false);
    }
    Grid->UpdateAllCellBound();
    Grid->Validate(true);
}

void InGamePanel::BuyLandListner()
{
    if (Grid == nullptr) {
        return;
    }
    Grid->AddItem(std::make_shared<StoreCellData>(), false);
    Grid->UpdateAllCellBound();
}

void InGamePanel::BuyStoreListner()
{
    if (Grid != nullptr) {
        // A new store fills an existing cell, so the data is refreshed and no cell is added.
        Grid->UpdateAllCellData();
    }
}

Engine::Vector3 InGamePanel::getStorePosition(int index) const
{
    const Engine::Vector3 cell = Grid != nullptr ? Grid->getCellPosition(index) : Engine::Vector3{};
    return cell + m_storeEntrancePositionOffset;
}

void InGamePanel::HideAllStores(bool hide)
{
    if (Grid != nullptr) {
        Grid->SetHideAllCells(hide);
    }
}

void InGamePanel::FixedUpdate()
{
    if (GameScrollView == nullptr) {
        return;
    }
    if (ScrollToEndButton != nullptr) {
        // Each button shows only while there is somewhere to jump to in its direction.
        ScrollToEndButton->Owner().SetActive(GameScrollView->CanForceMoveToEnd());
    }
    if (ScrollToFrontButton != nullptr) {
        ScrollToFrontButton->Owner().SetActive(GameScrollView->CanForceMoveToFront());
    }
}

void InGamePanel::ScrollToEnd()
{
    if (GameScrollView != nullptr) {
        GameScrollView->MoveHorEnd();
    }
}

void InGamePanel::ScrollToFront()
{
    if (GameScrollView != nullptr) {
        GameScrollView->MoveHorToFront();
    }
}

void InGamePanel::ScrollLock()
{
    // The call flips the lock and takes no wanted state, so it must come exactly once per tap. The
    // label shows while scrolling is free, and the jump buttons work only then.
    m_bScrollLock = !m_bScrollLock;
    if (GameScrollView != nullptr) {
        GameScrollView->ScrollLock = m_bScrollLock;
    }
    if (ScrollLockLabel != nullptr) {
        ScrollLockLabel->SetActive(!m_bScrollLock);
    }
    for (QMViewController::QMButton* button : {ScrollToEndButton, ScrollToFrontButton}) {
        if (button != nullptr) {
            button->SetEnable(!m_bScrollLock);
        }
    }
}

void InGamePanel::btnBuyLand()
{
    // The store purchase opens during two tutorial steps and after the tutorial; at any other step
    // the tap does nothing, not even a sound.
    const int step = Model::CommonStatus::Instance().TutorialState();
    if (step != TutorialSteps::TryBuildStore && step != TutorialSteps::PurchaseStore
        && step != Model::CommonStatus::TutorialFinishedState) {
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::ButtonClick);
    }
    openPopup(PopupType::PurchaseStorePopup);
}

void InGamePanel::MaintainButton()
{
    Model::TownHeroPopupsLink->OpenMaintainPopup();
}

void InGamePanel::ShowUpgradePanel(int storeType)
{
    Model::TownHeroPopupsLink->ShowStoreUpgradePopup(storeType);
}

void InGamePanel::SwitchStorePosition()
{
    // Decoration edits and store swapping exclude each other, so the call is dropped while a
    // decoration is being moved or placed.
    const Model::DecorationModel& decorations = Model::DecorationModel::Instance();
    if (decorations.IsSwitching() || decorations.IsPlacing()) {
        return;
    }
    // The call flips the mode and returns what it was before, so false means that the mode has
    // just been turned on.
    const bool wasOn = Model::LandStoreModel::Instance().testAndChangeSwitchMode();
    if (!wasOn) {
        // The stores swap by two taps; nothing in the town may move meanwhile.
        Engine::Time::SetTimeScale(0);
        return;
    }
    Engine::Time::SetTimeScale(1);
    // The swap state is cleared before the cells are refreshed, so that they are drawn without it.
    Model::LandStatus::Instance().ClearSwitchState();
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
}

void InGamePanel::LateUpdate()
{
    // This runs once, on the first late update, when the strip's parts are in place. An S-class
    // store opened after that needs a call to OpenSClassStore.
    if (!needCheckSClassStore) {
        return;
    }
    if (Model::ZadaradeveStatus::Instance().SClassStoreOpend()) {
        OpenSClassStore();
    } else if (SClassStore != nullptr) {
        SClassStore->Owner().SetActive(false);
    }
    needCheckSClassStore = false;
}

void InGamePanel::OpenSClassStore()
{
    if (SClassStore == nullptr) {
        return;
    }
    SClassStore->Owner().SetActive(true);
    // Each call widens the front by the building's width again, so it must run once for each
    // opening.
    AddPaddingInVillageFront(SClassStore->Width());
}

void InGamePanel::AddPaddingInVillageFront(int width)
{
    if (Grid != nullptr && Grid->m_header != nullptr) {
        // The header is the empty stretch before the first cell. With a header of 500 and a width
        // of 300 it becomes 800, and the shared entry space grows by the same 300.
        if (auto* header = Grid->m_header->GetComponent<UI::Widget>()) {
            header->SetWidth(header->Width() + width);
        }
    }
    ResolutionHelper::AdditionalVillageEntrySpace += width;
    if (Grid != nullptr) {
        // The bounds are worked out after the header has its new width, and the rest of the town
        // is told last, when the cells already stand at their new places.
        Grid->UpdateAllCellBound();
        Grid->Validate(false);
    }
    TownPanelLinks::VillageFrontWidened(width);
}

} // namespace View

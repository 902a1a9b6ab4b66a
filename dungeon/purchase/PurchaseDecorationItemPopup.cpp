/*
 * Runs the decoration shop popup and its four tabs. InitializePopup binds the widgets and clears
 * the prepared flags, then the first UpdatePopup opens the tab held in InitialTab. selectTab fills
 * a tab's list the first time it is shown in an opening and moves it to its saved place;
 * ClosePopup saves the places of the tabs that were filled. InitialTab and the saved places are
 * static, so they outlive the popup object, while the prepared flags belong to one opening. The
 * promotion banner is shown from StartPopup until ClosePopup.
 */
#include "dungeon/purchase/PurchaseDecorationItemPopup.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "data/CommonStatus.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/purchase/PurchaseDecoCellData.h"
#include "dungeon/purchase/PurchaseDungeonDecoCellData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "shell/popup/PopupEnums.h"
#include "town/DecorationModel.h"
#include "town/RoadModel.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/ToggleButton.h"
#include "town/view/RoadViewController.h"

namespace View {
namespace {

// Kept in the same order as tabs(), because selectTab uses one index for both. A tab number is not
// an index: DungeonTab is 4 but sits at index 3.
constexpr int TabNumbers[] = {PurchaseDecorationItemPopup::FrontTab, PurchaseDecorationItemPopup::BackTab,
    PurchaseDecorationItemPopup::SkyTab, PurchaseDecorationItemPopup::DungeonTab};

void switchRoadUpgradeMode()
{
    // Takes no on or off, so a caller checks IsUpgradeMode first. Without a road controller the
    // mode stays as it is.
    if (RoadViewController* roads = RoadViewController::Instance()) {
        roads->UpgradeModeButton();
    }
}

// A list's panel draws just over the popup's own.
void raiseOverPopup(QMViewController::UIReuseScrollView& scroll, const UI::Panel* popupPanel)
{
    if (popupPanel != nullptr) {
        scroll.panel().SetDepth(popupPanel->Depth() + 1);
    }
}

} // namespace

// Built anew on each call. The widget pointers are copies of the current members, null before
// InitializePopup, but `prepared` and `lastScrollPosition` point at the members themselves, so
// writing through them changes the popup's flags and the static places.
std::array<PurchaseDecorationItemPopup::Tab, 4> PurchaseDecorationItemPopup::tabs()
{
    return {Tab{FrontItemScroll, FrontGrid, Toggle1, &m_frontPrepared, &m_lastScrollPosition0},
        Tab{BackItemScroll, BackGrid, Toggle2, &m_backPrepared, &m_lastScrollPosition1},
        Tab{SkyItemScroll, SkyGrid, Toggle3, &m_skyPrepared, &m_lastScrollPosition2},
        Tab{DungeonItemScroll, DungeonItemGrid, Toggle5, &m_dungeonPrepared, &m_lastScrollPosition4}};
}

void PurchaseDecorationItemPopup::InitializePopup()
{
    StandardSetup();
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    const std::pair<ToggleButton**, void (PurchaseDecorationItemPopup::*)()> tabs[]{
        {&Toggle1, &PurchaseDecorationItemPopup::TouchTab0}, {&Toggle2, &PurchaseDecorationItemPopup::TouchTab1},
        {&Toggle3, &PurchaseDecorationItemPopup::TouchTab2}, {&Toggle5, &PurchaseDecorationItemPopup::TouchTab4}};
    // Here i is the place in the layout, not the tab number: Body/Tab3 becomes Toggle5 and opens
    // DungeonTab, which is 4.
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        const std::string at = "Body/Tab" + std::to_string(i);
        Engine::GameObject& tab = Bind<UI::BoxCollider>(*this, at).Owner();
        auto& toggle = tab.AddComponent<ToggleButton>();
        toggle.On = &Bind<UI::Sprite>(*this, at + "/On").Owner();
        toggle.Off = &Bind<UI::Sprite>(*this, at + "/Off").Owner();
        toggle.Toggle(false);
        // The method pointer is copied into the handler because `tabs` is a local array, gone by
        // the time of a click.
        tab.AddComponent<QMButton>().AddOnClick([this, touch = tabs[i].second] { (this->*touch)(); });
        *tabs[i].first = &toggle;
    }
    const struct {
        const char* name;
        QMViewController::UIReuseScrollView** scroll;
        QMViewController::UIReuseGrid** grid;
    } lists[]{{"FrontItemScroll", &FrontItemScroll, &FrontGrid}, {"BackItemScroll", &BackItemScroll, &BackGrid},
        {"SkyItemScroll", &SkyItemScroll, &SkyGrid}, {"DungeonItemScroll", &DungeonItemScroll, &DungeonItemGrid}};
    // The table holds the addresses of the members, so one pass sets both the list and its grid,
    // the grid being looked up below its list, as in Body/FrontItemScroll/Grid.
    for (const auto& list : lists) {
        const std::string at = std::string("Body/") + list.name;
        *list.scroll = &Bind<QMViewController::UIReuseScrollView>(*this, at);
        *list.grid = &Bind<QMViewController::UIReuseGrid>(*this, at + "/Grid");
    }
    Buttons[0] = &Bind<QMButton>(*this, "Body/CloseButton");
    Buttons[0]->AddOnClick([this] { ClosePopup(); });
    Buttons[1] = &Bind<QMButton>(*this, "Body/PrevPage");
    Buttons[1]->AddOnClick([this] { PrevPage(); });
    Buttons[2] = &Bind<QMButton>(*this, "Body/NextPage");
    Buttons[2]->AddOnClick([this] { NextPage(); });
    Buttons[3] = &Bind<QMButton>(*this, "Body/RoadUpgrade");
    Buttons[3]->AddOnClick([this] { RoadUpgrade(); });
    // With the flags down, each list is filled again and put back at its saved place when its tab
    // is first shown.
    m_frontPrepared = m_backPrepared = m_skyPrepared = m_dungeonPrepared = false;
    m_isInitialized = false;
}

void PurchaseDecorationItemPopup::StartPopup()
{
    m_instance = this;
    // Every state but the finished one locks the tabs and all four buttons, the close button
    // included.
    if (Model::CommonStatus::Instance().TutorialState() != Model::CommonStatus::TutorialFinishedState) {
        SetTutorial(true);
    }
    Model::TownPromotionLink->ShowBanner(true);
}

void PurchaseDecorationItemPopup::OnDestroy()
{
    // ClosePopup has usually given up the slot already. The check keeps a popup that is destroyed
    // late from clearing the entry of a newer one.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void PurchaseDecorationItemPopup::UpdatePopup()
{
    // Only the first update picks a tab. Without the flag each later update would select
    // InitialTab again.
    if (m_isInitialized) {
        return;
    }
    m_isInitialized = true;
    selectTab(InitialTab);
}

void PurchaseDecorationItemPopup::SetTutorial(bool isTutorial)
{
    for (const Tab& tab : tabs()) {
        if (tab.toggle != nullptr) {
            // The button sits on the same object as the toggle, since InitializePopup adds both to
            // the tab's owner.
            if (auto* button = tab.toggle->Owner().GetComponent<QMViewController::QMButton>()) {
                button->SetEnable(!isTutorial);
            }
        }
    }
    for (QMViewController::QMButton* button : Buttons) {
        if (button != nullptr) {
            button->SetEnable(!isTutorial);
        }
    }
}

// Turns a tab number into an index and shows that tab. An unknown number such as 3, or a tab whose
// list or grid is not bound, returns before anything changes, so the former tab stays up.
void PurchaseDecorationItemPopup::selectTab(int number)
{
    const std::array<Tab, 4> all = tabs();
    int chosen = -1;
    for (int i = 0; i < 4; ++i) {
        if (TabNumbers[i] == number) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        return;
    }
    const Tab& tab = all[static_cast<std::size_t>(chosen)];
    if (tab.scroll == nullptr || tab.grid == nullptr) {
        return;
    }
    // One pass over all four leaves just the chosen list active and just its toggle on.
    for (int i = 0; i < 4; ++i) {
        const Tab& other = all[static_cast<std::size_t>(i)];
        if (other.scroll != nullptr) {
            other.scroll->Owner().SetActive(i == chosen);
        }
        if (other.toggle != nullptr) {
            other.toggle->Toggle(i == chosen);
        }
    }
    // Runs once for each tab in an opening. Coming back to a tab later skips it, so the list stays
    // where the player left it.
    if (!*tab.prepared) {
        if (number == DungeonTab) {
            ReloadDungeonDecoScroll();
        } else {
            // The numbers of the front, back and sky tabs double as the plane numbers of the
            // decoration model.
            PrepareItems(*tab.scroll, *tab.grid, number);
        }
        // MoveRelative takes an offset, so the saved place is turned into a distance: saved -300
        // with the list now at 0 moves it by -300, and with the list at -100 by -200.
        const Engine::Vector3 at = tab.scroll->GetTransform().LocalPosition();
        tab.scroll->MoveRelative({*tab.lastScrollPosition - at.x, 0, 0});
        *tab.prepared = true;
    }
    InitialTab = number;
    currentScroll = tab.scroll;
}

void PurchaseDecorationItemPopup::PrepareItems(
    QMViewController::UIReuseScrollView& scroll, QMViewController::UIReuseGrid& grid, int plane)
{
    raiseOverPopup(scroll, m_Panel);
    grid.ClearItem(false);
    // Each row carries up to two items, so five decorations make three lines, the last with an
    // empty lower slot.
    for (const Model::PurchaseDecoCellData& rows : Model::DecorationModel::Instance().GetCellData(plane)) {
        grid.AddItem(std::make_shared<PurchaseDecoCellData>(plane, rows), false);
    }
    grid.UpdateAllCellBound();
}

void PurchaseDecorationItemPopup::ReloadDungeonDecoScroll()
{
    if (DungeonItemScroll == nullptr || DungeonItemGrid == nullptr) {
        return;
    }
    raiseOverPopup(*DungeonItemScroll, m_Panel);
    DungeonItemGrid->ClearItem(false);
    Model::DungeonDecorationModel& model = Model::DungeonDecorationModel::Instance();
    const int count = model.ItemCount();
    // The line gets its list position, but its row is fetched by item number: position 0 is the
    // collector, position 1 is item 0. Passing i to getData would pair lines with the wrong rows.
    for (int i = 0; i < count; ++i) {
        const auto item = PurchaseDungeonDecoCellData::ItemType(i);
        DungeonItemGrid->AddItem(
            std::make_shared<PurchaseDungeonDecoCellData>(i, model.getData(static_cast<std::int32_t>(item))), false);
    }
    DungeonItemGrid->UpdateAllCellBound();
}

void PurchaseDecorationItemPopup::turnPage(int direction)
{
    if (currentScroll == nullptr) {
        return;
    }
    // A page is the visible width of the list. With a width of 600, direction -1 shifts the
    // content by -600 and brings later lines into view; the call after it pulls the list back when
    // that overshoots an end.
    currentScroll->MoveRelative({static_cast<float>(direction) * currentScroll->panel().ClipSize().x, 0, 0});
    currentScroll->RestrictWithinBounds(true, true, false);
}

void PurchaseDecorationItemPopup::RoadUpgrade()
{
    // A second tap during the closing must not start the edit again.
    if (IsClosing()) {
        return;
    }
    // Each end switches only from the state it expects, so the mode is never left on behind the town's buttons.
    if (ControllPanel* panel = ControllPanel::Instance()) {
        panel->EditStart(
            [] {
                if (Model::RoadModel::Instance().IsUpgradeMode()) {
                    switchRoadUpgradeMode();
                }
            },
            {PopupEnums::PopupType::RoadUpgradePopup});
    }
    // The mode goes on from the closing's callback, while the callback handed to EditStart above
    // is the one that takes it off.
    ClosePopupWithCallBack([] {
        if (!Model::RoadModel::Instance().IsUpgradeMode()) {
            switchRoadUpgradeMode();
        }
    });
}

void PurchaseDecorationItemPopup::ClosePopup()
{
    // A repeated call stops here, so the places are saved and the banner hidden once per closing.
    if (IsClosing()) {
        return;
    }
    if (m_instance == this) {
        m_instance = nullptr;
    }
    PopupBase::ClosePopup();
    // Only the tabs shown in this opening moved; the others keep the place they had.
    for (const Tab& tab : tabs()) {
        // A tab that was not opened still stands at its layout position. Saving that, say 0, would
        // overwrite a kept place of -300.
        if (*tab.prepared && tab.scroll != nullptr) {
            *tab.lastScrollPosition = tab.scroll->GetTransform().LocalPosition().x;
        }
    }
    Model::TownPromotionLink->ShowBanner(false);
}

} // namespace View

/*
 * Builds the road as a row of cells and shows only those near the window. Start makes a cell for
 * each existing slot and each land purchase appends more, so a cell's place in m_roadList is also
 * its slot index in RoadStatus; the other methods rely on this. LateUpdate turns the scroll
 * position into a range of indices and refreshes just those cells. Cell positions, the padding
 * widget and m_iRoadPadding describe the same left edge and have to move together.
 */
#include "town/view/RoadViewController.h"

#include "data/ObjectsStatus.h"
#include "data/RoadStatus.h"
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "shell/Director.h"
#include "shell/ResolutionHelper.h"
#include "shell/popup/PopupManager.h"
#include "town/LandStoreModel.h"
#include "town/RoadModel.h"
#include "town/link/ITownBattleLink.h"
#include "town/view/Citizen.h"
#include "town/view/RoadCell.h"
#include "town/view/TownStrip.h"

namespace View {
namespace {

Engine::WeakRef<RoadViewController> s_instance;

} // namespace

RoadViewController* RoadViewController::Instance()
{
    return s_instance.Get();
}

void RoadViewController::Start()
{
    s_instance = Engine::WeakRef<RoadViewController>(this);
    m_iRoadPadding = ResolutionHelper::StoreStartPositionX();
    RoadPadding->SetWidth(m_iRoadPadding);
    Model::LandStoreModel::Instance().registBuyLandStakeHolder({this, "BuyLandListner", [this] { BuyLandListner(); }});
    const int slots = Model::RoadStatus::Instance().Count();
    for (int i = 0; i < slots; ++i) {
        makeCell();
    }
    if (UpgradePopupButton != nullptr) {
        UpgradePopupButton->SetActive(false);
    }
}

void RoadViewController::OnDestroy()
{
    // This empty action captures nothing, unlike the one Start registered under the same owner and
    // name, which calls into this controller.
    Model::LandStoreModel::Instance().registBuyLandStakeHolder({this, "BuyLandListner", [] {}});
    // A newer controller that has already taken the place in s_instance keeps it.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void RoadViewController::makeCell()
{
    Engine::GameObject& object = CellTemplate->Instantiate(&ScrollView->GetTransform());
    object.GetTransform().SetLocalScale({1, 1, 1});
    // Slots follow the padding without gaps: with a padding of 100 and a width of 54, slot 3
    // starts at 100 + 3 * 54 = 262.
    object.GetTransform().SetLocalPosition(
        {static_cast<float>(RoadPadding->Width() + m_cellIdx * ResolutionHelper::RoadWidth), 0, 0});
    const UI::Panel* panel = ScrollView->GetComponent<UI::Panel>();
    if (auto* widget = object.GetComponent<UI::Widget>()) {
        widget->SetDimensions(
            ResolutionHelper::RoadWidth, panel != nullptr ? static_cast<int>(panel->ClipSize().y) : 0);
    }
    auto* cell = object.GetComponent<RoadCell>();
    // The data is set before the object is activated and before the index moves on to the next
    // slot.
    cell->UpdateData(std::make_shared<RoadCellData>(m_cellIdx));
    object.SetActive(true);
    m_roadList.push_back(cell);
    ++m_cellIdx;
}

void RoadViewController::BuyLandListner()
{
    for (int i = 0; i < Model::RoadStatus::RoadSlotsPerStore; ++i) {
        makeCell();
    }
}

void RoadViewController::LateUpdate()
{
    Director* director = Director::Find();
    // Without a Director the road keeps updating; with one, it does so only in town.
    if (director != nullptr && director->GetGameState() != GameState::InTown) {
        return;
    }
    if (!m_bIsInit) {
        const UI::Panel* panel = ScrollView->GetComponent<UI::Panel>();
        // Counted once, on the first update in town. A window 720 wide with cells of 54 gives 13 +
        // 5 = 18 cells.
        m_cellsInScreen = static_cast<int>(panel->ClipSize().x) / ResolutionHelper::RoadWidth + SpareCells;
        m_bIsInit = true;
    }
    const float scrolled = ScrollView->GetTransform().LocalPosition().x;
    // Scrolling left makes x negative, hence the minus. The range begins two cells early and never
    // below zero: at x = -640 with a padding of 100 and a width of 54, 540 / 54 - 2 = 8, so 18
    // cells run from 8 to 25.
    const int first = std::max(static_cast<int>((-scrolled - static_cast<float>(m_iRoadPadding))
                                   / static_cast<float>(ResolutionHelper::RoadWidth))
            - 2,
        0);
    for (int i = 0; i < static_cast<int>(m_roadList.size()); ++i) {
        RoadCell& cell = *m_roadList[static_cast<std::size_t>(i)];
        const bool shown = i >= first && i < first + m_cellsInScreen;
        cell.Owner().SetActive(shown);
        if (shown) {
            cell.Refresh();
        }
    }
}

void RoadViewController::UpgradeModeButton()
{
    // The model flips the mode and returns the new state, which everything below follows.
    const bool on = Model::RoadModel::Instance().switchAndTestUpgradeMode();
    if (TownStrip* strip = TownStrip::Instance()) {
        strip->HideAllStores(on);
    }
    Engine::Time::SetTimeScale(on ? 0.0f : 1.0f);
    Model::ObjectsStatus::Instance().SetActiveAllHero(!on);
    // Leaving the mode brings the citizens back unless a boss monster is present; then they stay
    // hidden.
    if (on) {
        Citizen::SetAllCitizenActive(false);
    } else if (!Model::TownBattleLink->IsBossMonsterNow()) {
        Citizen::SetAllCitizenActive(true);
    }
    if (UpgradePopupButton != nullptr) {
        UpgradePopupButton->SetActive(on);
    }
}

void RoadViewController::UpgradePopup()
{
    PopupManager::instance().CreatePopup(PopupEnums::PopupType::RoadUpgradePopup, PopupEnums::PopupAddType::Overlap);
}

void RoadViewController::UpgradedRoadCell(int index)
{
    // An index without a cell is ignored.
    if (index >= 0 && index < static_cast<int>(m_roadList.size())) {
        m_roadList[static_cast<std::size_t>(index)]->Redraw();
    }
}

void RoadViewController::AddOffsetX(int offset)
{
    for (RoadCell* cell : m_roadList) {
        Engine::Vector3 at = cell->GetTransform().LocalPosition();
        at.x += static_cast<float>(offset);
        cell->GetTransform().SetLocalPosition(at);
    }
    // makeCell reads this width, so cells added later line up with the shifted ones.
    RoadPadding->SetWidth(RoadPadding->Width() + offset);
    m_iRoadPadding += offset;
}

} // namespace View

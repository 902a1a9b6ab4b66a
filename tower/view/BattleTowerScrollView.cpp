/*
 * Builds the tower's floors as cell data for a reuse grid and keeps track of the selected one.
 * PrepareTower fills the grid, FinishDrop shows the floor panel, CellSelected moves the selection
 * on a touch and WillClose drops it. The selection is held twice, as a flag in the cell data and
 * as m_selected, and the two have to change together.
 */
#include "tower/view/BattleTowerScrollView.h"

#include "data/BattleTowerStatus.h"
#include "engine/Transform.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "shell/sound/SoundManager.h"
#include "tower/BattleTowerModel.h"
#include "tower/view/BattleTowerCell.h"
#include "tower/view/BattleTowerCellData.h"
#include "tower/view/BattleTowerEntranceViewController.h"
#include "tower/view/BattleTowerFloorInformation.h"

namespace View {

BattleTowerScrollView* BattleTowerScrollView::Instance()
{
    BattleTowerEntranceViewController* screen = BattleTowerEntranceViewController::Instance();
    return screen != nullptr ? screen->Tower : nullptr;
}

std::int32_t BattleTowerScrollView::PrepareTower()
{
    const TowerFloorList list = TowerFloorList::For(
        Model::BattleTowerStatus::Instance().MaxClearFloor(), Model::BattleTowerModel::Instance().MaxFloor());
    Grid->ClearItem(false);
    m_selected.reset();
    std::int32_t index = 0;
    // Floors run down while indexes run up: with Top at 4, floor 4 gets index 0 and floor 0 gets
    // index 4.
    for (std::int32_t floor = list.Top; floor >= 0; --floor) {
        auto cell = std::make_shared<BattleTowerCellData>(floor, index++);
        if (floor == list.Selected) {
            cell->SetSelected(true);
            m_selected = cell;
        }
        Grid->AddItem(cell, false);
    }
    // Kept apart from m_selected, so the sparkle still goes to the floor selected at opening if
    // another is touched before the drop ends.
    m_lastFloorCell = m_selected;
    restoreScroll();
    Grid->Validate(true);
    Grid->UpdateAllCellData();
    return list.Selected;
}

void BattleTowerScrollView::restoreScroll()
{
    QMViewController::UIReuseScrollView* view = Grid->m_ReuseScrollView;
    if (!m_bInitScroll || view == nullptr) {
        return;
    }
    // The spring and the momentum are stopped first, or they could carry the list away from the
    // restored place.
    view->DisableSpring();
    view->setCurrentMomentum({});
    const Engine::Vector3 at = view->GetTransform().LocalPosition();
    // The move is relative: from y 250 back to a stored 40 it is -210.
    view->MoveRelative({m_clipOffset.x - at.x, m_clipOffset.y - at.y, 0});
}

void BattleTowerScrollView::CellSelected(BattleTowerCellData& data)
{
    if (!data.IsEnabled() || data.IsSelected()) {
        return;
    }
    if (m_selected) {
        m_selected->SetSelected(false);
    }
    data.SetSelected(true);
    // The caller passes a plain reference, so the grid is searched for the shared pointer that
    // owns this cell data.
    for (std::size_t i = 0; i < Grid->MaxCellData(); ++i) {
        if (Grid->GetCellData(i).get() == &data) {
            m_selected = std::static_pointer_cast<BattleTowerCellData>(Grid->GetCellData(i));
        }
    }
    Grid->UpdateAllCellData();
    if (BattleTowerEntranceViewController* screen = BattleTowerEntranceViewController::Instance()) {
        screen->TouchTower(data.Floor());
    }
}

void BattleTowerScrollView::WillClose()
{
    if (m_selected) {
        m_selected->SetSelected(false);
        m_selected.reset();
    }
    Grid->Validate(true);
}

void BattleTowerScrollView::FinishDrop()
{
    // Taken once, at the first drop; until then restoreScroll has no place to return to and does
    // nothing.
    if (!m_bInitScroll && Grid->m_ReuseScrollView != nullptr) {
        m_clipOffset = Grid->m_ReuseScrollView->GetTransform().LocalPosition();
        m_bInitScroll = true;
    }
    Grid->Validate(true);
    Grid->UpdateAllCellData();
    if (m_infoPanel != nullptr) {
        m_infoPanel->Show();
    }
    if (!m_bWillSparkleLastFloor) {
        return;
    }
    m_bWillSparkleLastFloor = false;
    if (m_lastFloorCell && m_lastFloorCell->Parent != nullptr) {
        m_lastFloorCell->Parent->SetSparkle();
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::TowerFloorOpen);
    }
}

} // namespace View

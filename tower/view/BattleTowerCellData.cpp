/*
 * Works out which floors are open, which plate each shows, and the range and first choice of the
 * list.
 */
#include "tower/view/BattleTowerCellData.h"

#include <algorithm>

#include "data/BattleTowerStatus.h"
#include "tower/BattleTowerModel.h"

namespace View {

bool BattleTowerCellData::IsEnabled(std::int32_t floor, std::int32_t lastClearFloor, std::int32_t maxFloor)
{
    // With floor 4 cleared last, floor 5 is open and floor 6 is not.
    return floor < maxFloor && (floor == 0 || floor <= lastClearFloor + 1);
}

std::string BattleTowerCellData::SpriteName(bool enabled, bool selected)
{
    if (!enabled) {
        return "ui_top_4";
    }
    return selected ? "ui_top_3" : "ui_top_2";
}

bool BattleTowerCellData::IsEnabled() const
{
    return IsEnabled(
        m_floor, Model::BattleTowerStatus::Instance().MaxClearFloor(), Model::BattleTowerModel::Instance().MaxFloor());
}

TowerFloorList TowerFloorList::For(std::int32_t lastClearFloor, std::int32_t maxFloor)
{
    TowerFloorList list;
    // Of 50 floors with 5 cleared last, Top is 7 and Selected 6; with 48, Top is 50 and Selected
    // 49.
    list.Top = std::min(std::max(lastClearFloor + 2, 3), maxFloor);
    if (list.Top >= maxFloor) {
        list.Selected = maxFloor - 1;
    } else if (lastClearFloor >= 0) {
        list.Selected = lastClearFloor + 1;
    } else {
        list.Selected = 0;
    }
    return list;
}

} // namespace View

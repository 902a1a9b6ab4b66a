#pragma once

#include <cstdint>
#include <string>

#include "framework/view/IReuseCellData.h"

namespace View {

class BattleTowerCell;

// A floor of the tower's list (0-based): open when it is the first floor or at most one above the last cleared,
// and below the last floor; the cell of the last floor + 1 says more floors are coming.
class BattleTowerCellData final : public QMViewController::IReuseCellData {
public:
    BattleTowerCellData(std::int32_t floor, std::int32_t index)
        : m_floor(floor)
    {
        SetIndex(index);
    }

    // Whether `floor` may be entered with `lastClearFloor` cleared of `maxFloor` floors.
    static bool IsEnabled(std::int32_t floor, std::int32_t lastClearFloor, std::int32_t maxFloor);
    static std::string SpriteName(bool enabled, bool selected);

    std::int32_t Floor() const { return m_floor; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsEnabled() const;
    std::string SpriteName() const { return SpriteName(IsEnabled(), m_selected); }

    // The cell showing this floor now, or none.
    BattleTowerCell* Parent = nullptr;

private:
    const std::int32_t m_floor;
    bool m_selected = false;
};

// What the list shows for a cleared floor: cells from Top down to floor 0, with Selected chosen.
struct TowerFloorList {
    // At least floors 0 to 3, two above the last cleared, and the last floor + 1 at the very top.
    static TowerFloorList For(std::int32_t lastClearFloor, std::int32_t maxFloor);

    std::int32_t Top = 0;
    std::int32_t Selected = 0;
};

} // namespace View

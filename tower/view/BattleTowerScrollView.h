#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"

namespace QMViewController {
class UIReuseGrid;
}

namespace View {

class BattleTowerCellData;
class BattleTowerFloorInformation;

// The tower's column of floors, the highest first, rebuilt each time the screen opens; one open floor is selected
// and shown in the floor panel.
class BattleTowerScrollView final : public Engine::Component {
public:
    QMViewController::UIReuseGrid* Grid = nullptr;

    // The list of the tower screen, when there is one.
    static BattleTowerScrollView* Instance();

    // Rebuilds the list for the cleared floors and selects the floor to show, which it returns.
    std::int32_t PrepareTower();
    // A touch on a cell: an open floor not selected yet becomes the selection and shows in the floor panel.
    void CellSelected(BattleTowerCellData& data);
    void WillClose();
    // The tower has dropped in: the floor panel fades in, and a newly opened floor sparkles.
    void FinishDrop();
    // Whether the selected floor sparkles when the tower has dropped in.
    void WillSparkleSelected(bool sparkle) { m_bWillSparkleLastFloor = sparkle; }

    const BattleTowerCellData* SelectedCell() const { return m_selected.get(); }
    BattleTowerFloorInformation* m_infoPanel = nullptr;

private:
    std::shared_ptr<BattleTowerCellData> m_selected;
    std::shared_ptr<BattleTowerCellData> m_lastFloorCell;
    bool m_bWillSparkleLastFloor = false;
};

} // namespace View

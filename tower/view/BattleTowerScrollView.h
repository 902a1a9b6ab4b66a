#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "platform/math/Vector3.h"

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
    // Puts the list back where it stood after its first drop-in, so a scroll of the last visit does not stay.
    void restoreScroll();

    std::shared_ptr<BattleTowerCellData> m_selected;
    std::shared_ptr<BattleTowerCellData> m_lastFloorCell;
    bool m_bWillSparkleLastFloor = false;
    bool m_bInitScroll = false;
    // The scroll window's place after the first drop-in (its clip offset moves with it).
    Engine::Vector3 m_clipOffset;
};

} // namespace View

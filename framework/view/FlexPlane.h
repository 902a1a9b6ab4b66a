#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/view/FlexCellData.h"
#include "framework/view/OrientConcern.h"
#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
class Prefab;
class Transform;
} // namespace Engine

namespace UI {
class Panel;
class Widget;
} // namespace UI

namespace QMViewController {

class FlexCell;
class FlexGrid;

// A long strip of equal slots inside a scroll view on which items lie, each over one or more consecutive
// slots. Only the slots that can be on screen are drawn, by a pool of recycled cells. The slot map holds, per
// slot, the index of the item covering it or -1; the items are kept in slot order. Subclasses prepare the
// plane, place their items, and size the plane on its first layout.
class FlexPlane : public Engine::Component {
public:
    static constexpr std::int32_t EmptySlot = -1;

    // Its size is a slot's size and its local position slot 0's.
    UI::Widget* CellGuideLine = nullptr;
    // Cells are made under this object's parent.
    Engine::GameObject* ScrollViewGrid = nullptr;
    const Engine::Prefab* CellPrefeb = nullptr;
    float ScrollFactor = 1;

    // Makes the cell pool for the slots that fit on screen; call before placing items.
    virtual void Prepare();
    // False, changing nothing, when the item's slots are not free.
    virtual bool SetItem(std::shared_ptr<FlexCellData> data);
    // False when the plane does not hold the item.
    virtual bool DeleteItem(const FlexCellData& data);
    // Exchanges what lies at the two slots; when the two differ in width, what lies between them shifts.
    bool SwitchCell(std::int32_t slotA, std::int32_t slotB);
    bool CanSetItem(std::int32_t startSlot, std::int32_t slots) const;
    void ExpandSlots(std::int32_t n);
    // The item over the slot; throws std::out_of_range for an empty slot or one outside the map.
    FlexCellData& GetCellData(std::int32_t slot) const;
    void UpdatePlane(bool force);

    const std::vector<std::int32_t>& SlotMap() const { return m_slots; }
    const std::vector<std::shared_ptr<FlexCellData>>& CellDatas() const { return m_cellDatas; }
    const std::vector<FlexCell*>& Cells() const { return m_cells; }
    std::int32_t SlotsInScreen() const { return slotNumbersInScreen; }
    Engine::Vector3 Offset() const { return m_planeOffset; }
    void SetOffset(Engine::Vector3 offset) { m_planeOffset = offset; }
    FlexGrid& Grid();
    UI::Panel& Panel();
    Engine::Transform& ScrollTransform();
    const OrientConcern& CellGuideOrientedSize();
    const OrientConcern& OrientPosition();

    // Sizes the cell's widget for its item's width (or `slots`), shows it and redraws it.
    void SetCellSize(FlexCell& cell);
    void SetCellSize(FlexCell& cell, std::int32_t slots);

protected:
    virtual void Initialize() = 0;
    // `widget` is the plane's own, or null.
    virtual void FitPlaneSize(UI::Widget* widget) = 0;

private:
    void makeOrient();
    void place(FlexCell& cell, std::int32_t slot);
    FlexCell& cellFor(std::int32_t slot) const;
    // Puts the items back in slot order and the map back in step with them, then lays out.
    void rebuildMap();

    std::vector<std::int32_t> m_slots;
    std::vector<std::shared_ptr<FlexCellData>> m_cellDatas;
    std::vector<FlexCell*> m_cells;
    std::int32_t slotNumbersInScreen = 0;
    Engine::Vector3 m_planeOffset;
    bool m_bInitialized = false;
    FlexGrid* m_grid = nullptr;
    std::unique_ptr<OrientConcern> m_orientSize;
    std::unique_ptr<OrientConcern> m_orientPosition;
};

} // namespace QMViewController

#pragma once

#include <cstdint>
#include <memory>

#include "framework/view/FlexCellData.h"
#include "engine/Component.h"
#include "platform/math/Vector2.h"

namespace QMViewController {

class FlexPlane;
class OrientConcern;

// A pooled cell of a slotted plane: it draws one item across the item's slots, or one empty slot.
class FlexCell : public Engine::Component {
public:
    FlexPlane* Plane() const { return m_plane; }
    // The plane's slot size.
    const OrientConcern& Orient() const;

    void SetData(std::shared_ptr<FlexCellData> data);
    void setEmptySlot(std::int32_t slot);
    const std::shared_ptr<FlexCellData>& Data() const { return m_data; }
    bool HasData() const { return m_data != nullptr; }
    bool IsAssigned() const { return HasData(); }
    // The item's first slot, or the empty slot shown.
    std::int32_t FirstSlotIndex() const { return m_data ? m_data->FirstSlotIndex() : m_curSlot; }
    std::int32_t CurrentSlotIndex() const { return m_curSlot; }
    std::int32_t Slots() const { return m_data ? m_data->Slots() : 1; }

    // The slot size stretched along the axis over the item's width.
    virtual Engine::Vector2 RealSize() const;
    // Draws the bound item, or an empty slot when there is none.
    virtual void UpdateCell() = 0;

private:
    friend class FlexPlane;

    std::shared_ptr<FlexCellData> m_data;
    std::int32_t m_curSlot = 0;
    FlexPlane* m_plane = nullptr;
};

} // namespace QMViewController

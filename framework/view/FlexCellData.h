#pragma once

#include <cstdint>

namespace QMViewController {

// An item on a slotted plane: its first slot and its width in slots. Moving or widening it marks it dirty,
// so that the next layout draws it afresh. Planes derive their items from it.
class FlexCellData {
public:
    virtual ~FlexCellData() = default;

    std::int32_t Slots() const { return m_slots; }
    void SetSlots(std::int32_t slots)
    {
        m_slots = slots;
        m_bDirty = true;
    }
    std::int32_t FirstSlotIndex() const { return m_firstSlotIndex; }
    void SetFirstSlotIndex(std::int32_t slot)
    {
        m_firstSlotIndex = slot;
        m_bDirty = true;
    }
    bool Dirty() const { return m_bDirty; }
    void SetDirty(bool dirty) { m_bDirty = dirty; }

private:
    std::int32_t m_slots = 1;
    std::int32_t m_firstSlotIndex = 0;
    bool m_bDirty = false;
};

} // namespace QMViewController

#pragma once

#include <cstdint>
#include <string>

#include "framework/view/IReuseCellData.h"

namespace View {

// A row of the tower key shop: the key capacity, or one of the three key packs, all paid in gems.
class TopShopPopupCellData final : public QMViewController::IReuseCellData {
public:
    enum class ItemType : std::int32_t { KeyInventory = 0, Key1 = 1, Key2 = 2, Key3 = 3, NumberOfItems = 4 };

    explicit TopShopPopupCellData(ItemType item)
        : m_item(item)
    {
        SetIndex(static_cast<std::int32_t>(item));
    }

    std::string Name() const;
    // "×n" of what the row gives; "Max" once the capacity has no level left.
    std::string Quantity() const;
    // 0 once the capacity has no level left.
    std::int64_t Price() const;
    // The price as shown; "-" once the capacity has no level left.
    std::string PriceText() const;
    std::string SpriteName() const;
    // Takes the price from the gems and gives the row's goods; false, and nothing changes, when the gems are short
    // or the capacity is at its last level.
    bool Purchase() const;

private:
    bool isCapacity() const { return m_item == ItemType::KeyInventory; }
    int pack() const { return static_cast<int>(m_item) - 1; }

    const ItemType m_item;
};

} // namespace View

#pragma once

#include <cstdint>
#include <string>

namespace Model {

// The raid shop's goods: three ticket packs for gems and the next step of the ticket capacity. It keeps nothing
// of its own: the gems, the tickets and the capacity level are saved values, written by the next periodic save.
class WorldRaidShop final {
public:
    enum class Type : std::int32_t { Ticket1 = 0, Ticket2 = 1, Ticket3 = 2, TicketInventory = 3, NumberOfTypes = 4 };

    // Each throws std::invalid_argument for a type outside the four goods (ItemSkin also for TicketInventory).
    static bool CanPurchase(Type type);
    // The gem price; the capacity step's, or 0 when no step remains.
    static std::int64_t Price(Type type);
    // False, changing nothing, unless it can be bought. Ticket packs ignore the capacity.
    static bool Purchase(Type type);
    // True while a further capacity step exists.
    static bool InventoryIsFull();
    // The capacity the next step adds; 0 when none remains.
    static std::int32_t InventoryIncreaseSize();
    static std::int32_t MaxTicket();
    static std::string ItemSkin(Type type);
    static std::string ItemName(Type type);
    static std::string ItemQuantityString(Type type);
    // The price as "#,###": a price of 0 reads empty.
    static std::string ItemPrice(Type type);

private:
    static int packIndex(Type type);
};

} // namespace Model

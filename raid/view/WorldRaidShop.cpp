/*
 * Prices the raid shop's goods, names them for display and sells them for gems. Purchase repeats
 * the CanPurchase test before it writes to the CommonStatus values, so callers need not test
 * first. Ticket pack amounts and prices come from PurchaseModel, the capacity steps from the level
 * tuner in CommonHeader.
 */
#include "raid/view/WorldRaidShop.h"

#include <stdexcept>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "platform/text/StringFormat.h"
#include "shop/PurchaseModel.h"

namespace Model {
namespace {

const QMModel::SecValueIntLevelTuner& inventory()
{
    return CommonHeader::Instance().WorldRaidTicketInventoryLevel;
}

std::int32_t level()
{
    return CommonStatus::Instance().WorldRaidTicketInventoryLevel.Value();
}

} // namespace

// The enum value of a ticket pack doubles as its PurchaseModel index, 0 to 2, so the enum order
// matters. -1 marks a type that is no pack.
int WorldRaidShop::packIndex(Type type)
{
    switch (type) {
    case Type::Ticket1:
    case Type::Ticket2:
    case Type::Ticket3:
        return static_cast<int>(type);
    default:
        return -1;
    }
}

std::int64_t WorldRaidShop::Price(Type type)
{
    if (type == Type::TicketInventory) {
        return InventoryIsFull() ? inventory().GetPrice(level()) : 0;
    }
    const int pack = packIndex(type);
    if (pack < 0) {
        throw std::invalid_argument("WorldRaidShop: not a good");
    }
    return PurchaseModel::Instance().GemToRaidTicketPrice(pack);
}

bool WorldRaidShop::CanPurchase(Type type)
{
    // Needed because Price gives 0 when no step remains, and 0 is a price that a player with no
    // gems could pay.
    if (type == Type::TicketInventory && !InventoryIsFull()) {
        return false;
    }
    return CommonStatus::Instance().MagicStone.Value() >= Price(type);
}

bool WorldRaidShop::Purchase(Type type)
{
    if (!CanPurchase(type)) {
        return false;
    }
    CommonStatus& common = CommonStatus::Instance();
    // Read before the level goes up: afterwards Price would give the following step's price, or 0
    // once the last step is bought.
    const std::int64_t price = Price(type);
    if (type == Type::TicketInventory) {
        common.WorldRaidTicketInventoryLevel.Add(1);
    } else {
        common.WorldRaidTicket.Add(PurchaseModel::Instance().GemToRaidTicket(packIndex(type)));
    }
    common.MagicStone.Sub(price);
    return true;
}

bool WorldRaidShop::InventoryIsFull()
{
    return CommonHeader::Instance().CanUpgradeWorldRaidTicketInventory();
}

std::int32_t WorldRaidShop::InventoryIncreaseSize()
{
    // The effect of the next level less the present maximum: if the next level holds 60 and
    // MaxTicket is 50, the step adds 10.
    return InventoryIsFull() ? inventory().GetEffect(level() + 1) - MaxTicket() : 0;
}

std::int32_t WorldRaidShop::MaxTicket()
{
    return CommonHeader::Instance().WorldRaidTicketInventory();
}

std::string WorldRaidShop::ItemSkin(Type type)
{
    const int pack = packIndex(type);
    if (pack < 0) {
        throw std::invalid_argument("WorldRaidShop: no picture for this good");
    }
    // The names count from 1, so Ticket1, index 0, gives ui_store_raid_ticket_1.
    return "ui_store_raid_ticket_" + std::to_string(pack + 1);
}

std::string WorldRaidShop::ItemName(Type type)
{
    if (type != Type::TicketInventory && packIndex(type) < 0) {
        throw std::invalid_argument("WorldRaidShop: not a good");
    }
    return TextManager::Instance().Get(type == Type::TicketInventory ? "WorldRaidTicketMax" : "WorldRaidTicketBuy");
}

std::string WorldRaidShop::ItemQuantityString(Type type)
{
    if (type == Type::TicketInventory) {
        return InventoryIsFull() ? TextManager::Instance().Get("ShopQuants", InventoryIncreaseSize()) : "Max";
    }
    const int pack = packIndex(type);
    if (pack < 0) {
        throw std::invalid_argument("WorldRaidShop: not a good");
    }
    return TextManager::Instance().Get("ShopQuants", PurchaseModel::Instance().GemToRaidTicket(pack));
}

std::string WorldRaidShop::ItemPrice(Type type)
{
    return Platform::StringFormat::Format("{0:#,###}", {Price(type)});
}

} // namespace Model

/*
 * Turns one row's item into its texts, price and picture, and carries out its purchase. The
 * capacity row takes its figures from a level tuner at the player's current level, while a key
 * pack hands its zero-based pack number to the purchase model. Nothing is cached here, so a row
 * read again after a purchase shows the next level.
 */
#include "tower/view/TopShopPopupCellData.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "platform/text/StringFormat.h"
#include "shop/PurchaseModel.h"

namespace View {
namespace {

const QMModel::SecValueIntLevelTuner& capacity()
{
    return Model::CommonHeader::Instance().TowerKeyInventoryLevel;
}

std::int32_t capacityLevel()
{
    return Model::CommonStatus::Instance().MaxTowerKeyLevel.Value();
}

bool capacityHasMoreLevel()
{
    return capacity().HasMoreLevel(capacityLevel());
}

} // namespace

std::string TopShopPopupCellData::Name() const
{
    return Model::TextManager::Instance().Get(isCapacity() ? "ShopBuyKeyInventory" : "ShopBuyKey");
}

std::string TopShopPopupCellData::Quantity() const
{
    if (!isCapacity()) {
        return Model::TextManager::Instance().Get("ShopQuants", Model::PurchaseModel::Instance().GemToKey(pack()));
    }
    if (!capacityHasMoreLevel()) {
        return "Max";
    }
    // The row shows the gain, not the total: if level 2 gives 10 and level 3 gives 15, it reads 5.
    const std::int32_t level = capacityLevel();
    return Model::TextManager::Instance().Get(
        "ShopQuants", capacity().GetEffect(level + 1) - capacity().GetEffect(level));
}

std::int64_t TopShopPopupCellData::Price() const
{
    if (!isCapacity()) {
        return Model::PurchaseModel::Instance().GemToKeyPrice(pack());
    }
    return capacityHasMoreLevel() ? capacity().GetPrice(capacityLevel()) : 0;
}

std::string TopShopPopupCellData::PriceText() const
{
    if (isCapacity() && !capacityHasMoreLevel()) {
        return "-";
    }
    return Platform::StringFormat::Format("{0:#,###}", {Price()});
}

std::string TopShopPopupCellData::SpriteName() const
{
    // Picture names count from 1, so Key1, whose pack() is 0, gets "ui_store_key_1".
    return isCapacity() ? "ui_tower_key_more_inventory" : "ui_store_key_" + std::to_string(pack() + 1);
}

bool TopShopPopupCellData::Purchase() const
{
    if (!isCapacity()) {
        return Model::PurchaseModel::Instance().PurchaseKeyByGem(pack());
    }
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    const std::int64_t price = Price();
    // The last level needs its own test, since its price of 0 would pass the gem test. Both tests
    // come before the first write.
    if (!capacityHasMoreLevel() || common.MagicStone.Value() < price) {
        return false;
    }
    common.MagicStone.Sub(price);
    common.MaxTowerKeyLevel.Add(1);
    return true;
}

} // namespace View

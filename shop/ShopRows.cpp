/*
 * Turns a list position into a kind of goods and a pack number, then uses that pair to choose
 * sprite names, text keys, prices and the purchase call. NumberOfItems and the arithmetic that
 * splits a position must agree, because the tables and PurchaseModel are indexed with the result.
 * Amounts, prices and balances are read from the shared models on each call, so the same row can
 * give a different label later. Event boxes have a product and a store price, while goods for gems
 * or dust have a number that CanPurchase compares with the balance in CommonStatus.
 */
#include "shop/ShopRows.h"

#include <array>
#include <stdexcept>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "heroes/SuperHeroModel.h"
#include "platform/text/StringFormat.h"
#include "shop/ProductPrices.h"
#include "shop/PurchaseModel.h"

namespace Model::ShopRows {
namespace {

using Items = EventPackageModel::Items;

// The position in this table is the buff number that also goes to BuffTime, BuffPrice and
// PurchaseBuff, and BuffNames runs in the same order, so the two change together.
constexpr std::array<const char*, Buffs> BuffSkins
    = {"ui_cash_11", "ui_cash_12", "ui_cash_13", "ui_cash_14", "ui_cash_15", "ui_buff_safe_store"};
constexpr std::array<const char*, Buffs> BuffNames
    = {"ShopBuffTouch", "ShopBuffShop", "ShopBuffDamage", "ShopBuffBarrier", "ShopBuffAuto", "ShopBuffSafeStore"};
// Indexed by the product number, 0 to 5, not by the list position, which is one higher while an
// event box heads the list.
constexpr std::array<const char*, 6> GemSkins
    = {"ui_cash_5", "ui_cash_6", "ui_cash_7", "ui_cash_8", "ui_cash_9", "ui_cash_10"};
// The event gem boxes 0, 1, 2 show as the biggest packs.
constexpr std::array<const char*, 3> EventGemSkins = {"ui_cash_10", "ui_cash_9", "ui_cash_8"};
constexpr std::array<const char*, 3> EventGemNames = {"SpecialGem3", "SpecialGem2", "SpecialGem1"};
// The regular amount beside a bonus, in red: labels draw colours but no strike-through.
constexpr const char* RegularAmount = "[FF0000]{0}[-]";
constexpr std::array<const char*, 3> EventSoulNames = {"SpecialSoul3", "SpecialSoul2", "SpecialSoul1"};

std::string text(const std::string& key)
{
    return TextManager::Instance().Get(key);
}

std::string text(const std::string& key, const Platform::FormatArg& arg)
{
    return TextManager::Instance().Get(key, arg);
}

std::string format(std::string_view pattern, std::initializer_list<Platform::FormatArg> args)
{
    return Platform::StringFormat::Format(pattern, args);
}

const EventPackageModel& events()
{
    return EventPackageModel::Instance();
}

// Works only while the three boxes of a kind are consecutive enumerators: nth(Items::Gem1, 2) is
// two values after Gem1.
Items nth(Items first, int i)
{
    return static_cast<Items>(static_cast<int>(first) + i);
}

// The first unbought of three once-only boxes: the first, else the third when the second is bought, else the
// second.
int firstUnbought(Items first)
{
    if (!events().IsPurchased(first)) {
        return 0;
    }
    // The third box is not looked at, so 2 also comes back when all three are bought; RemainGems
    // and RemainSoulstones are what tell whether there is an event row at all.
    return events().IsPurchased(nth(first, 1)) ? 2 : 1;
}

// Steps through 0, 1, 2 from `index`, at most three steps, to the first unbought box; stays put when none is.
int nextUnbought(Items first, int index)
{
    for (int step = 1; step <= 3; ++step) {
        // From index 1 the order is 2, 0, 1: the last step returns to the box itself, so a single
        // unbought box is found wherever the search starts.
        const int next = (index + step) % 3;
        if (!events().IsPurchased(nth(first, next))) {
            return next;
        }
    }
    return index;
}

// Packs count from 0 and the sprite names from 1, so pack 2 with "ui_store_key_{0}" gives
// "ui_store_key_3".
std::string withNumber(const char* skin, int pack)
{
    return format(skin, {pack + 1});
}

PurchaseModel& purchases()
{
    return PurchaseModel::Instance();
}

std::string priceText(IAPProduct product)
{
    return ProductPrices::Instance().Price(product);
}

} // namespace

int GemRow::NumberOfItems()
{
    return events().RemainGems() ? 7 : 6;
}

GemRow::GemRow(int index)
    : Index(index)
    , EventIndex(firstUnbought(Items::Gem1))
{
}

// Asked afresh on each call, so once the last event box is bought the row at position 0 becomes
// the first regular pack and the list is one row shorter.
bool GemRow::IsEventItem() const
{
    return Index == 0 && events().RemainGems();
}

IAPProduct GemRow::Product() const
{
    if (IsEventItem()) {
        return events().GetCode(nth(Items::Gem1, EventIndex));
    }
    // An event row pushes the packs down by one: position 3 is product 2 with it and product 3
    // without. The cast needs the six gem packs to be products 0 to 5.
    return static_cast<IAPProduct>(Index - (events().RemainGems() ? 1 : 0));
}

std::string GemRow::ItemSkin() const
{
    const auto n = static_cast<std::size_t>(IsEventItem() ? EventIndex : static_cast<int>(Product()));
    return IsEventItem() ? EventGemSkins.at(n) : GemSkins.at(n);
}

std::string GemRow::ItemName() const
{
    const IAPProduct product = Product();
    if (IsEventItem()) {
        const std::string regular = text("ShopQuants", events().OriginAmount(nth(Items::Gem1, EventIndex)));
        return format("[000000]{0}[-]\n", {text(EventGemNames.at(static_cast<std::size_t>(EventIndex)))})
            + format(RegularAmount, {regular});
    }
    const std::string name = format("[000000]{0}[-]\n", {text(format("ShopGem{0}", {static_cast<int>(product) + 1}))});
    if (!PurchaseModel::IsEventItem(product)) {
        return name + format("[FF0000]{0}[-]", {text("ShopQuants", purchases().Gem1Quantity.Value())});
    }
    // The table starts at the second pack, hence the minus one below: product 1 reads
    // Gem2Quantity. Product 0 would turn into a huge unsigned index and make at() throw, but it
    // has no bonus and left by the branch above.
    const std::array<const QMModel::SecValueInt32*, 5> base = {&purchases().Gem2Quantity, &purchases().Gem3Quantity,
        &purchases().Gem4Quantity, &purchases().Gem5Quantity, &purchases().Gem6Quantity};
    const std::int64_t quantity = base.at(static_cast<std::size_t>(product) - 1)->Value();
    return name + format(RegularAmount, {text("ShopQuants", quantity)});
}

std::string GemRow::ItemPrice() const
{
    return priceText(Product());
}

std::string GemRow::EventTitle() const
{
    if (IsEventItem()) {
        return text("SpecialEvent");
    }
    const IAPProduct product = Product();
    return PurchaseModel::IsEventItem(product) ? text("IAPEventTitle", PurchaseModel::EventPercentage(product)) : "";
}

std::string GemRow::EventQuantity() const
{
    if (IsEventItem()) {
        return text("ShopQuants", events().Amount(nth(Items::Gem1, EventIndex)));
    }
    const IAPProduct product = Product();
    return PurchaseModel::IsEventItem(product) ? text("ShopQuants", PurchaseModel::GemPurchaseQuantity(product)) : "";
}

// Nothing else in the class updates EventIndex after construction, so this call is what moves the
// row on once a box is bought. The current box is tried last: with all three unbought, box 0 gives
// way to box 1.
void GemRow::RefreshEventPackage()
{
    EventIndex = nextUnbought(Items::Gem1, EventIndex);
}

int GemGoodsRow::NumberOfItems()
{
    // Comes to 2 + 6 + 15 = 23 rows, or 24 with a soul stone box left.
    return (events().RemainSoulstones() ? 1 : 0) + 2 + Buffs + 5 * Packs;
}

// makeItemType reads Index, so Index has to stay declared before ItemType. The kind is fixed from
// here on: unlike a gem row, this one keeps its kind when the last soul stone box is bought, so
// the list needs new rows then.
GemGoodsRow::GemGoodsRow(int index)
    : Index(index)
    , ItemType(makeItemType())
{
}

GemGoodsRow::Item GemGoodsRow::makeItemType() const
{
    // Peels off one block of the list at a time, leaving the position within the next block. Index
    // 13 with a soul stone box left becomes 12, then 10 after the gold and fame boxes, then 4
    // after the buffs; 4 / 3 and 4 % 3 give Fame, pack 1.
    int row = Index;
    if (events().RemainSoulstones()) {
        if (row == 0) {
            return {GoodsType::EventSoulStone, firstUnbought(Items::Soulstone1)};
        }
        --row;
    }
    if (row == 0) {
        return {GoodsType::EventGold, 0};
    }
    if (row == 1) {
        return {GoodsType::EventFame, 1};
    }
    row -= 2;
    if (row < Buffs) {
        return {GoodsType::Buff, row};
    }
    row -= Buffs;
    // This is the order in the list, which differs from the enum's, where Buff stands between Fame
    // and Key.
    constexpr GoodsType Goods[]
        = {GoodsType::Gold, GoodsType::Fame, GoodsType::Key, GoodsType::Rune, GoodsType::SoulStone};
    if (row < 0 || row >= 5 * Packs) {
        throw std::invalid_argument("No row " + std::to_string(Index) + " on the gem goods tab");
    }
    return {Goods[row / Packs], row % Packs};
}

bool GemGoodsRow::IsEventItem() const
{
    // Relies on the three event kinds being the last enumerators; a new kind placed after
    // EventFame would count as one.
    return ItemType.first >= GoodsType::EventSoulStone;
}

IAPProduct GemGoodsRow::Product() const
{
    switch (ItemType.first) {
    case GoodsType::EventSoulStone:
        return events().GetCode(nth(Items::Soulstone1, ItemType.second));
    case GoodsType::EventGold:
        return IAPProduct::EVENT_PACKAGE_GOLD;
    case GoodsType::EventFame:
        return IAPProduct::EVENT_PACKAGE_FAME;
    default:
        throw std::logic_error("A gem goods row has no product");
    }
}

std::string GemGoodsRow::ItemSkin() const
{
    const auto [type, i] = ItemType;
    constexpr std::array<const char*, Packs> Gold = {"ui_store_20", "ui_store_20_2", "ui_store_20_3"};
    constexpr std::array<const char*, Packs> Fame = {"ui_store_21", "ui_store_21_2", "ui_store_21_3"};
    // ItemType is public, so the pair is checked before it indexes a table: six buffs, three packs
    // of the rest. Event gold and fame pass with their fixed 0 and 1.
    if (i < 0 || i >= (type == GoodsType::Buff ? Buffs : Packs)) {
        throw std::invalid_argument("No gem goods pack " + std::to_string(i));
    }
    const auto n = static_cast<std::size_t>(i);
    switch (type) {
    case GoodsType::Buff:
        return BuffSkins.at(n);
    case GoodsType::Gold:
        return Gold.at(n);
    case GoodsType::Fame:
        return Fame.at(n);
    case GoodsType::Key:
        return withNumber("ui_store_key_{0}", i);
    case GoodsType::Rune:
        return withNumber("ui_store_rune_{0}", i);
    case GoodsType::SoulStone:
    case GoodsType::EventSoulStone:
        return withNumber("ui_store_soul_{0}", i);
    case GoodsType::EventGold:
        return "ui_store_20_3";
    case GoodsType::EventFame:
        return "ui_store_21_3";
    }
    throw std::invalid_argument("Not a gem goods type");
}

std::string GemGoodsRow::ItemNameText() const
{
    switch (ItemType.first) {
    case GoodsType::Buff:
        return text(BuffNames.at(static_cast<std::size_t>(ItemType.second)));
    case GoodsType::Gold:
        return text("ShopBuyGold");
    case GoodsType::Fame:
        return text("ShopBuyFame");
    case GoodsType::Key:
        return text("ShopBuyKey");
    case GoodsType::Rune:
        return text("ShopBuyRune");
    case GoodsType::SoulStone:
        return text("ShopBuySoulStone");
    case GoodsType::EventSoulStone:
        return text(EventSoulNames.at(static_cast<std::size_t>(ItemType.second)));
    case GoodsType::EventGold:
        return text("SpecialGoldBox");
    case GoodsType::EventFame:
        return text("SpecialFameBox");
    }
    throw std::invalid_argument("Not a gem goods type");
}

std::string GemGoodsRow::ItemQuantityString() const
{
    const int i = ItemType.second;
    switch (ItemType.first) {
    case GoodsType::Buff:
        // The true here, as in BuffPrice and PurchaseBuff below, asks for the gem version of the
        // buff; DustGoodsRow passes false.
        return text("ShopDuration", PurchaseModel::BuffTime(i, true));
    case GoodsType::Gold:
        return text("ShopGolds", purchases().GemToGold(i));
    case GoodsType::Fame:
        return text("ShopFames", purchases().GemToFame(i));
    case GoodsType::Key:
        return text("ShopQuants", purchases().GemToKey(i));
    case GoodsType::Rune:
        return text("ShopQuants", purchases().GemToRune(i));
    case GoodsType::SoulStone:
        return text("ShopQuants", purchases().GemToSoulStone(i));
    case GoodsType::EventSoulStone:
        return text("ShopQuants", events().OriginAmount(nth(Items::Soulstone1, i)));
    case GoodsType::EventGold:
        return text("ShopGolds", events().Amount(Items::GoldAs600Gem));
    case GoodsType::EventFame:
        return text("ShopFames", events().Amount(Items::FameAs600Gem));
    }
    throw std::invalid_argument("Not a gem goods type");
}

std::string GemGoodsRow::ItemName() const
{
    return format("[000000]{0}[-]\n[FF0000]{1}[-]", {ItemNameText(), ItemQuantityString()});
}

std::string GemGoodsRow::ItemPrice() const
{
    return IsEventItem() ? priceText(Product()) : format("{0:#,###}", {Price()});
}

std::int64_t GemGoodsRow::Price() const
{
    const int i = ItemType.second;
    switch (ItemType.first) {
    case GoodsType::Buff:
        return PurchaseModel::BuffPrice(i, true);
    case GoodsType::Gold:
        return purchases().GemToGoldPrice(i);
    case GoodsType::Fame:
        return purchases().GemToFamePrice(i);
    case GoodsType::Key:
        return purchases().GemToKeyPrice(i);
    case GoodsType::Rune:
        return purchases().GemToRunePrice(i);
    case GoodsType::SoulStone:
        return purchases().GemToSoulStonePrice(i);
    default:
        // Event rows have no gem price. The 0 also makes CanPurchase hold for any balance that is
        // not negative, so test IsEventItem before relying on it.
        return 0;
    }
}

bool GemGoodsRow::CanPurchase() const
{
    return CommonStatus::Instance().MagicStone.Value() >= Price();
}

bool GemGoodsRow::PurchaseGoods() const
{
    const int i = ItemType.second;
    switch (ItemType.first) {
    case GoodsType::Buff:
        return purchases().PurchaseBuff(i, true);
    case GoodsType::Gold:
        return purchases().PurchaseGoldByGem(i);
    case GoodsType::Fame:
        return purchases().PurchaseFameByGem(i);
    case GoodsType::Key:
        return purchases().PurchaseKeyByGem(i);
    case GoodsType::Rune:
        return purchases().PurchaseRuneByGem(i);
    case GoodsType::SoulStone:
        return purchases().PurchaseSoulStoneByGem(i);
    default:
        throw std::logic_error("An event row is bought for real money");
    }
}

void GemGoodsRow::RefreshEventPackage()
{
    // Gold and fame have one event box each, so there is nothing to step to. Changing the pair in
    // place moves skin, name, amount and product together.
    if (ItemType.first == GoodsType::EventSoulStone) {
        ItemType.second = nextUnbought(Items::Soulstone1, ItemType.second);
    }
}

int DustGoodsRow::NumberOfItems()
{
    return Buffs + 4 * Packs;
}

DustGoodsRow::DustGoodsRow(int index)
    : Index(index)
{
    // The other methods lean on this check: Index is const, so their table lookups stay in range.
    if (index < 0 || index >= NumberOfItems()) {
        throw std::invalid_argument("No row " + std::to_string(index) + " on the dust tab");
    }
}

// Valid only when IsBuff is false: Index 5 would give -1 / 3, which is 0 and reads as Gold. For
// Index 13 it is 7 / 3 = 2, Key, and pack gives 7 % 3 = 1.
DustGoodsRow::GoodsType DustGoodsRow::goods() const
{
    return static_cast<GoodsType>((Index - Buffs) / Packs);
}

int DustGoodsRow::pack() const
{
    return IsBuff() ? Index : (Index - Buffs) % Packs;
}

std::string DustGoodsRow::ItemSkin() const
{
    if (IsBuff()) {
        return BuffSkins.at(static_cast<std::size_t>(Index));
    }
    constexpr std::array<const char*, 4> Skins = {"ui_store_20", "ui_store_21", "ui_store_key_1", "ui_store_rune_1"};
    return Skins.at(static_cast<std::size_t>(goods()));
}

std::string DustGoodsRow::ItemNameText() const
{
    if (IsBuff()) {
        return text(BuffNames.at(static_cast<std::size_t>(Index)));
    }
    constexpr std::array<const char*, 4> Names = {"ShopBuyGold", "ShopBuyFame", "ShopBuyKey", "ShopBuyRune"};
    return text(Names.at(static_cast<std::size_t>(goods())));
}

std::string DustGoodsRow::ItemQuantityString() const
{
    const int i = pack();
    if (IsBuff()) {
        return text("ShopDuration", PurchaseModel::BuffTime(i, false));
    }
    switch (goods()) {
    case GoodsType::Gold:
        return text("ShopGolds", purchases().DustToGold(i));
    case GoodsType::Fame:
        return text("ShopFames", purchases().DustToFame(i));
    case GoodsType::Key:
        return text("ShopQuants", purchases().DustToKey(i));
    case GoodsType::Rune:
        return text("ShopQuants", purchases().DustToRune(i));
    }
    throw std::invalid_argument("Not a dust goods type");
}

std::string DustGoodsRow::ItemName() const
{
    return format("[000000]{0}[-]\n[FF0000]{1}[-]", {ItemNameText(), ItemQuantityString()});
}

std::string DustGoodsRow::ItemPrice() const
{
    return text("ShopDusts", Price());
}

std::int64_t DustGoodsRow::Price() const
{
    const int i = pack();
    if (IsBuff()) {
        return PurchaseModel::BuffPrice(i, false);
    }
    switch (goods()) {
    case GoodsType::Gold:
        return purchases().DustToGoldPrice(i);
    case GoodsType::Fame:
        return purchases().DustToFamePrice(i);
    case GoodsType::Key:
        return purchases().DustToKeyPrice(i);
    case GoodsType::Rune:
        return purchases().DustToRunePrice(i);
    }
    throw std::invalid_argument("Not a dust goods type");
}

bool DustGoodsRow::CanPurchase() const
{
    return CommonStatus::Instance().MagicDust.Value() >= Price();
}

bool DustGoodsRow::PurchaseGoods() const
{
    const int i = pack();
    if (IsBuff()) {
        return purchases().PurchaseBuff(i, false);
    }
    switch (goods()) {
    case GoodsType::Gold:
        return purchases().PurchaseGoldByDust(i);
    case GoodsType::Fame:
        return purchases().PurchaseFameByDust(i);
    case GoodsType::Key:
        return purchases().PurchaseKeyByDust(i);
    case GoodsType::Rune:
        return purchases().PurchaseRuneByDust(i);
    }
    return false;
}

int CostumeRow::NumberOfItems()
{
    return SuperHeroModel::CostumeCount;
}

CostumeRow::CostumeRow(int index)
    : Index(index)
{
    if (index < 0 || index >= NumberOfItems()) {
        throw std::invalid_argument("No captain costume " + std::to_string(index));
    }
}

std::string CostumeRow::SpriteName() const
{
    // Ordered by costume number, not by sprite number: costume 0 is ui_costume_7. If CostumeCount
    // grows, add a sprite too, since missing entries are null pointers that cannot be turned into
    // a std::string.
    constexpr std::array<const char*, SuperHeroModel::CostumeCount> Sprites
        = {"ui_costume_7", "ui_costume_3", "ui_costume_4", "ui_costume_5", "ui_costume_6", "ui_costume_8",
            "ui_costume_11", "ui_costume_10", "ui_costume_12", "ui_costume_9"};
    return Sprites.at(static_cast<std::size_t>(Index));
}

std::string CostumeRow::PurchaseTypeIcon() const
{
    switch (SuperHeroModel::Instance().CostumePriceType(static_cast<CaptainCostume>(Index))) {
    case 0:
        return "ui_main_4";
    case 1:
        return "ui_main_5";
    default:
        throw std::logic_error("Costume " + std::to_string(Index) + " is not sold");
    }
}

std::string CostumeRow::Price() const
{
    return format("{0:#,###}", {SuperHeroModel::Instance().CostumePrice(static_cast<CaptainCostume>(Index))});
}

int AdRestMinutes(int adsSeen, float lastAdEnd, float now)
{
    const float elapsed = now - lastAdEnd;
    // The rest follows an even, non-zero count, so after one or three ads the answer is 0 at once.
    if (adsSeen <= 0 || adsSeen % 2 != 0 || elapsed >= AdRestSeconds) {
        return 0;
    }
    // Rounds up, so the label never shows 0 during the rest: 30 s after the ad gives 2 - 0 = 2,
    // and 90 s gives 2 - 1 = 1. The 2 is AdRestSeconds in minutes and must change with it.
    return 2 - static_cast<int>(elapsed / 60.0f);
}

} // namespace Model::ShopRows

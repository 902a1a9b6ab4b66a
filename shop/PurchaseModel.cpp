/*
 * Credits bought products and runs the gem and dust exchanges. An exchange first works out its
 * amount from the CommonHeader tables, the town's income or the tower table, then hands price and
 * grant to buy, which checks the wallet, grants and charges. Income is summed over the stores on
 * the lands at the moment of the call, so a pack's size moves with the town. Real-money products
 * arrive through PurchaseResult, which routes them by product and then saves; the exchanges and
 * buffs leave saving to others.
 */
#include "shop/PurchaseModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/ZadaradeveStatus.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"
#include "shop/EventPackageModel.h"
#include "shop/PackageModel.h"
#include "shop/link/IShopViewsLink.h"

namespace Model {
namespace {

using Wallet = QMModel::SecValueInt64;

// Indexed by the product's own number, so the order must follow GEM_1 to GEM_6.
constexpr std::array<std::int64_t, 6> GemPackQuantities = {160, 1055, 2425, 5560, 15400, 34000};

const CommonHeader& header()
{
    return CommonHeader::Instance();
}

Wallet& gems()
{
    return CommonStatus::Instance().MagicStone;
}

Wallet& dust()
{
    return CommonStatus::Instance().MagicDust;
}

std::int64_t at(const CommonHeader::Int32Array& table, int idx)
{
    // A negative idx becomes a huge size_t in the cast, so at() throws for it just as for one past
    // the end.
    return table.at(static_cast<std::size_t>(idx)).Value();
}

float at(const CommonHeader::FloatArray& table, int idx)
{
    return table.at(static_cast<std::size_t>(idx)).Value();
}

// A pack worth `seconds` of an income.
std::int64_t incomeOver(double perSecond, float seconds)
{
    // The fraction is dropped: 2.5 per second over 3 seconds is worth 7.
    return CheckedMath::Truncate(perSecond * static_cast<double>(seconds));
}

int saturatedInt(float value)
{
    // Goes through 64 bits because casting a float beyond the int range straight to int is
    // undefined. A value of 3e9 ends as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(
        CheckedMath::Truncate(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The goods first, the price after; nothing when the wallet is short.
template <class Grant> bool buy(Wallet& wallet, std::int64_t price, Grant grant)
{
    // A balance equal to the price is enough. If the grant throws, the exception leaves before Sub
    // and the wallet is not charged.
    if (wallet.Value() < price) {
        return false;
    }
    grant();
    wallet.Sub(price);
    return true;
}

void checkBuffType(int type)
{
    if (type < 0 || type > static_cast<int>(BuffStatus::NUMBER_OF_BUFFS)) {
        throw std::invalid_argument("No buff type " + std::to_string(type));
    }
}

// Over every land holding a store, whole or broken, the price a novice pays there by its rate.
template <class Price> double townEarnPerSecond(Price price)
{
    LandStatus& lands = LandStatus::Instance();
    HeroModel& heroes = HeroModel::Instance();
    double sum = 0;
    for (int i = 0; i < lands.Count(); ++i) {
        // Relies on the order of Land::State: values up to UnderContruction are skipped and those
        // above it are taken to hold a store. A new state must be placed with this in mind.
        if (lands.getLandState(i) <= Land::State::UnderContruction) {
            continue;
        }
        const int type = lands.getStoreType(i);
        const ValorkeepDataRow& row = heroes.getDefaultData(type);
        const int level = ZadaradeveStatus::Instance().getStatus(type).GetLevel();
        // The callback supplies the price, gold or fame, while the interval comes from the same
        // row and store level for both. This keeps the two incomes consistent.
        sum += PurchaseModel::EarnPerSecond(price(type), row.NoviceGenMin, row.NoviceGenMax, level);
    }
    return sum;
}

} // namespace

void PurchaseModel::LoadTowerTable(const QMModel::DataFile::ResourceLoader& loader)
{
    // Replaces a table loaded before. Call it ahead of the first rune query to keep runePack from
    // loading the packaged one.
    m_tower = std::make_unique<BattleTowerDataFile>(loader);
}

void PurchaseModel::PurchaseResult(IAPProduct product, bool succeeded)
{
    // A failed purchase returns before the save as well as before the goods.
    if (!succeeded) {
        return;
    }
    CommonStatus& common = CommonStatus::Instance();
    if (product >= IAPProduct::GEM_1 && product <= IAPProduct::GEM_6) {
        common.MagicStone.Add(GemPurchaseQuantity(product));
    } else if (product == IAPProduct::PACKAGE_RAID_1 || product == IAPProduct::PACKAGE_RAID_2) {
        // The raid products are handled here with fixed quantities and do not pass through
        // PackageModel. The offer popup is closed before its result is shown.
        ShopViewsLink->ClosePackagePopup();
        if (product == IAPProduct::PACKAGE_RAID_2) {
            common.Coin.Add(CoinQuantity.Value());
            ShopViewsLink->ShowSingleResult(PackagePopupType::SingleCoin);
        } else {
            common.WorldRaidTicket.Add(RaidTicketQuantity.Value());
            ShopViewsLink->ShowSingleResult(PackagePopupType::SingleWorldRaidTicket);
        }
    } else if (EventPackageModel::Instance().IsConcernItem(product)) {
        EventPackageModel::Instance().ApplyProduct(product);
    } else {
        // The last branch takes whatever no earlier test claimed, so a new kind of product needs
        // its own test above it.
        PackageModel::Instance().ApplyReward(product);
    }
    // Saving comes after the branches so that it includes the goods. Without a DataManager the
    // goods stay in memory and are not written here.
    if (DataManager* manager = DataManager::Instance()) {
        manager->SaveData();
    }
}

std::int64_t PurchaseModel::GemPurchaseQuantity(IAPProduct product)
{
    const auto n = static_cast<std::size_t>(product);
    if (product < IAPProduct::GEM_1 || n >= GemPackQuantities.size()) {
        throw std::invalid_argument("Not a gem pack: " + std::to_string(static_cast<int>(product)));
    }
    return GemPackQuantities[n];
}

bool PurchaseModel::IsEventItem(IAPProduct product)
{
    return product >= IAPProduct::GEM_2 && product <= IAPProduct::GEM_6;
}

int PurchaseModel::EventPercentage(IAPProduct product)
{
    // Products 1 to 5 give 30, 50, 70, 90 and 110; the first gem pack gives 0.
    return IsEventItem(product) ? 20 * static_cast<int>(product) + 10 : 0;
}

int PurchaseModel::BuffTime(int type, bool byGem)
{
    checkBuffType(type);
    // SAFE_STORE lasts 60 minutes for gems and 6 for dust, the other types 20 and 2.
    const int minutes = type == static_cast<int>(BuffStatus::Type::SAFE_STORE) ? 60 : 20;
    return byGem ? minutes : minutes / 10;
}

int PurchaseModel::BuffPrice(int type, bool byGem)
{
    checkBuffType(type);
    return byGem ? 60 : 1;
}

bool PurchaseModel::PurchaseBuff(int type, bool byGem)
{
    // BuffPrice rejects a bad type by throwing, before the wallet or a buff is touched.
    const int price = BuffPrice(type, byGem);
    Wallet& wallet = byGem ? gems() : dust();
    if (wallet.Value() < price) {
        return false;
    }
    // Time bought while the buff runs adds to what is left.
    QMModel::SecValueDouble& remain = BuffStatus::Instance().Get(static_cast<BuffStatus::Type>(type));
    // BuffTime is in minutes and the remaining time in seconds. With 300 seconds left, a 20-minute
    // buff brings it to 300 + 1200 = 1500.
    remain.SetValue(remain.Value() + BuffTime(type, byGem) * 60.0);
    wallet.Sub(price);
    return true;
}

std::int64_t PurchaseModel::GemToGoldPrice(int idx) const
{
    return at(header().GemToGoldPrices, idx);
}

std::int64_t PurchaseModel::GemToFamePrice(int idx) const
{
    return at(header().GemToFamePrices, idx);
}

std::int64_t PurchaseModel::GemToKeyPrice(int idx) const
{
    return at(header().GemToKeyPrices, idx);
}

std::int64_t PurchaseModel::GemToRaidTicketPrice(int idx) const
{
    return at(header().GemToRaidTicketPrices, idx);
}

std::int64_t PurchaseModel::GemToRunePrice(int idx) const
{
    return at(header().GemToRunePrices, idx);
}

std::int64_t PurchaseModel::GemToSoulStonePrice(int idx) const
{
    return at(header().GemToSoulStonePrices, idx);
}

std::int64_t PurchaseModel::DustToGoldPrice(int idx) const
{
    return at(header().DustToGoldPrices, idx);
}

std::int64_t PurchaseModel::DustToFamePrice(int idx) const
{
    return at(header().DustToFamePrices, idx);
}

std::int64_t PurchaseModel::DustToKeyPrice(int idx) const
{
    return at(header().DustToKeyPrices, idx);
}

std::int64_t PurchaseModel::DustToRunePrice(int idx) const
{
    return at(header().DustToRunePrices, idx);
}

std::int64_t PurchaseModel::GemToGold(int idx) const
{
    // The rate table holds seconds of income here, not a gold amount. A town without stores earns
    // 0, and the pack is then worth 0.
    return incomeOver(GoldEarnPerSecond(), at(header().GemToGoldRates, idx));
}

std::int64_t PurchaseModel::GemToFame(int idx) const
{
    return incomeOver(FameEarnPerSecond(), at(header().GemToFameRates, idx));
}

std::int64_t PurchaseModel::DustToGold(int idx) const
{
    return incomeOver(GoldEarnPerSecond(), at(header().DustToGoldRates, idx));
}

std::int64_t PurchaseModel::DustToFame(int idx) const
{
    return incomeOver(FameEarnPerSecond(), at(header().DustToFameRates, idx));
}

std::int64_t PurchaseModel::GemToSoulStone(int idx) const
{
    // Sized from the pack's own gem price rather than from income: a rate of 0.5 at a price of 60
    // gives 30 stones.
    return saturatedInt(at(header().GemToSoulStoneRates, idx) * static_cast<float>(GemToSoulStonePrice(idx)));
}

int PurchaseModel::GemToKey(int idx) const
{
    // The table holds 32-bit values that at() widened, so narrowing back to int loses nothing.
    return static_cast<int>(at(header().GemToKeys, idx));
}

int PurchaseModel::GemToRaidTicket(int idx) const
{
    return static_cast<int>(at(header().GemToRaidTickets, idx));
}

int PurchaseModel::DustToKey(int idx) const
{
    return static_cast<int>(at(header().DustToKeys, idx));
}

int PurchaseModel::GemToRune(int idx)
{
    // Not const, unlike the other pack sizes, because runePack may load the tower table.
    return runePack(at(header().GemToRuneRates, idx), idx);
}

int PurchaseModel::DustToRune(int idx)
{
    return runePack(at(header().DustToRuneRates, idx), idx);
}

// Grows with the highest tower floor cleared, never below idx + 1.
int PurchaseModel::runePack(float rate, int idx)
{
    if (!m_tower) {
        LoadTowerTable(QMModel::DataFile::PackagedResources());
    }
    // A negative record is raised to 0, so the table lookup starts at floor 0.
    const int floor = std::max(BattleTowerStatus::Instance().LastClearFloor.Value(), 0);
    const std::int32_t most = m_tower->GetData(floor).RuneRewardMax.Value();
    // With a rate of 0.5 and a floor maximum of 9, pack 2 gives max(3, 4) = 4 runes. With a
    // maximum of 4 the product is 2 and the minimum of 3 applies.
    return std::max(idx + 1, saturatedInt(rate * static_cast<float>(most)));
}

bool PurchaseModel::PurchaseGoldByGem(int idx)
{
    // The amount is fixed before buy runs, so the grant adds a ready number. A bad idx throws
    // here, with the wallet still untouched; the other exchanges follow the same order.
    const std::int64_t gold = GemToGold(idx);
    return buy(gems(), GemToGoldPrice(idx), [gold] { CommonStatus::Instance().Gold.Add(gold); });
}

bool PurchaseModel::PurchaseFameByGem(int idx)
{
    const std::int64_t fame = GemToFame(idx);
    return buy(gems(), GemToFamePrice(idx), [fame] { CommonStatus::Instance().Fame.Add(fame); });
}

bool PurchaseModel::PurchaseKeyByGem(int idx)
{
    const int keys = GemToKey(idx);
    // Keys are kept in the tower record, unlike the gold, fame, runes and soul stones, which go to
    // CommonStatus.
    return buy(gems(), GemToKeyPrice(idx), [keys] { BattleTowerStatus::Instance().KeyQuantity.Add(keys); });
}

bool PurchaseModel::PurchaseRuneByGem(int idx)
{
    const int runes = GemToRune(idx);
    return buy(gems(), GemToRunePrice(idx), [runes] { CommonStatus::Instance().Rune.Add(runes); });
}

bool PurchaseModel::PurchaseSoulStoneByGem(int idx)
{
    const std::int64_t stones = GemToSoulStone(idx);
    return buy(gems(), GemToSoulStonePrice(idx), [stones] { CommonStatus::Instance().SoulStone.Add(stones); });
}

bool PurchaseModel::PurchaseGoldByDust(int idx)
{
    const std::int64_t gold = DustToGold(idx);
    return buy(dust(), DustToGoldPrice(idx), [gold] { CommonStatus::Instance().Gold.Add(gold); });
}

bool PurchaseModel::PurchaseFameByDust(int idx)
{
    const std::int64_t fame = DustToFame(idx);
    return buy(dust(), DustToFamePrice(idx), [fame] { CommonStatus::Instance().Fame.Add(fame); });
}

bool PurchaseModel::PurchaseKeyByDust(int idx)
{
    const int keys = DustToKey(idx);
    return buy(dust(), DustToKeyPrice(idx), [keys] { BattleTowerStatus::Instance().KeyQuantity.Add(keys); });
}

bool PurchaseModel::PurchaseRuneByDust(int idx)
{
    const int runes = DustToRune(idx);
    return buy(dust(), DustToRunePrice(idx), [runes] { CommonStatus::Instance().Rune.Add(runes); });
}

double PurchaseModel::GoldEarnPerSecond() const
{
    // The equipment price is already doubled by the shop-gold buff; the estimate takes a third of that.
    const bool doubled = BuffStatus::Instance().HasBuff(BuffStatus::Type::SHOP_GOLD_2X);
    return townEarnPerSecond([doubled](int type) {
        const std::int64_t price = HeroModel::Instance().EquipmentPrice(type);
        // Integer division drops the remainder before the rate is worked out: a buffed price of
        // 100 counts as 33.
        return doubled ? price / 3 : price;
    });
}

double PurchaseModel::FameEarnPerSecond() const
{
    // The craftsmanship price is used as it stands, with no adjustment for the shop-gold buff.
    return townEarnPerSecond([](int type) { return HeroModel::Instance().CraftmanshipSellPrice(type); });
}

float PurchaseModel::EarnPerSecond(std::int64_t price, std::int32_t genMinMs, std::int32_t genMaxMs, int level)
{
    // The sum is made in 64 bits so two large 32-bit times cannot overflow. Dividing by 2000 both
    // averages them and turns milliseconds into seconds. Times of 2000 and 4000 give 3 seconds at
    // level 0, so a price of 300 earns 100 per second; at level 1 it is 6 seconds and 50.
    const float interval
        = static_cast<float>(std::int64_t{genMinMs} + genMaxMs) / 2000.0f * static_cast<float>(level + 1);
    // Catches negative intervals as well as zero; a level of -1, for instance, makes the factor 0.
    if (!(interval > 0)) {
        return 0;
    }
    return static_cast<float>(price) / interval;
}

} // namespace Model

/*
 * Checks what PurchaseModel grants, what it takes and when it saves. Store products go through
 * PurchaseResult and are compared as Goods: HeldGoods takes a snapshot, GoodsGained gives the
 * difference, and the town is renewed for each product. Exchanges for gems and dust are tried one
 * short of the price and then at it, watching wallet and goods. The last tests check the numbers
 * the packs rest on: store income per second, the tower's rune rewards and the price texts. They
 * share one model instance, so a test that loads another table into it has to load the packaged
 * one again.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/BattleTowerData.h"
#include "shop/ProductPrices.h"
#include "shop/PurchaseModel.h"
#include "tests/data/FakePackage.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/TableBytes.h"

using namespace Model;
using ShopTest::Goods;

namespace {

class Purchases : public ShopTest::ShopFixture {
protected:
    PurchaseModel& model = PurchaseModel::Instance();
};

// A step package pays the same number of pieces to each store, while the goods list counts them as
// one sum: each times StoreCount.
std::int64_t pieces(std::int64_t each)
{
    return each * ZadaradeveStatus::StoreCount;
}

} // namespace

// Each product from a new town: a purchase that did not go through changes and saves nothing; one that did grants
// exactly the product's goods and saves once.
TEST_F(Purchases, EveryProductGrantsExactlyItsGoodsAndSavesOnce)
{
    StartSaveManager();
    using P = IAPProduct;
    const auto unique = [](int a, int b, int package) {
        return Goods{{"unique " + std::to_string(a), 1}, {"unique " + std::to_string(b), 1}, {"gems", 500},
            {"soul stones", 360}, {"package " + std::to_string(package), 1}};
    };
    // Takes gems, fame, gold in that order, while step and touchGold below take fame, gold, gems;
    // a swapped pair still compiles, as the amounts share one type.
    const auto boosts = [](int store, std::int64_t gems, std::int64_t fame, std::int64_t gold, int package) {
        return Goods{{"enhanced " + std::to_string(store), 1}, {"gems", gems}, {"fame", fame}, {"gold", gold},
            {"package " + std::to_string(package), 1}};
    };
    const auto step = [](std::int64_t each, std::int64_t fame, std::int64_t gold, std::int64_t gems, int package) {
        return Goods{{"pieces", pieces(each)}, {"fame", fame}, {"gold", gold}, {"gems", gems},
            {"package " + std::to_string(package), 1}};
    };
    const auto touchGold = [](std::int64_t fame, std::int64_t gold, std::int64_t gems, int package) {
        return Goods{{"fame", fame}, {"gold", gold}, {"gems", gems}, {"package " + std::to_string(package), 1}};
    };
    // Goods are given as functions, not values, because the event gold and fame depend on the town
    // at the moment of purchase; the fixed rows ignore this. The helper lambdas are captured by
    // copy, the rows that ask the model capture `this`.
    const std::vector<std::pair<P, std::function<Goods()>>> products = {
        {P::GEM_1,
            [] {
                return Goods{{"gems", 160}};
            }},
        {P::GEM_2,
            [] {
                return Goods{{"gems", 1055}};
            }},
        {P::GEM_3,
            [] {
                return Goods{{"gems", 2425}};
            }},
        {P::GEM_4,
            [] {
                return Goods{{"gems", 5560}};
            }},
        {P::GEM_5,
            [] {
                return Goods{{"gems", 15400}};
            }},
        {P::GEM_6,
            [] {
                return Goods{{"gems", 34000}};
            }},
        {P::PACKAGE_NO1,
            [] {
                return Goods{{"gold chest tickets", 3}, {"diamond chest tickets", 3}, {"gems", 200}, {"gold", 100000},
                    {"package 0", 1}};
            }},
        {P::PACKAGE_NO2, [=] { return boosts(0, 400, 50000, 100000, 1); }},
        // A challenge pays its first part at once, the others by floor.
        {P::PACKAGE_NO3,
            [] {
                // Two marks: 2 for the package and 7 for the part paid at once. The later
                // challenges follow the same pattern with 18 and 24, then 28 and 29.
                return Goods{{"gems", 200}, {"package 2", 1}, {"package 7", 1}};
            }},
        // The buff set is bought again and again: no mark.
        {P::PACKAGE_NO4,
            [] {
                return Goods{
                    {"touch gold s", 3600}, {"shop gold s", 3600}, {"auto touch s", 3600}, {"barrier s", 3600}};
            }},
        {P::PACKAGE_NO5,
            [] {
                return Goods{
                    {"gold bonus item", 1}, {"gold", 3000000}, {"fame", 1000000}, {"gems", 200}, {"package 12", 1}};
            }},
        // The Merchant store is built, then enhanced by the package's second reward.
        {P::PACKAGE_NO6,
            [] {
                return Goods{
                    {"merchant land", 1}, {"enhanced 18", 1}, {"gems", 200}, {"gold", 500000}, {"package 13", 1}};
            }},
        {P::PACKAGE_HEROPIECE_1, [=] { return step(50, 100000, 300000, 200, 3); }},
        {P::PACKAGE_HEROPIECE_2, [=] { return step(120, 300000, 800000, 400, 4); }},
        {P::PACKAGE_HEROPIECE_3, [=] { return step(250, 800000, 2000000, 800, 5); }},
        {P::PACKAGE_HEROPIECE_4, [=] { return step(550, 2000000, 5000000, 1600, 6); }},
        {P::PACKAGE_NO1_2,
            [] {
                return Goods{{"gold chest tickets", 6}, {"diamond chest tickets", 6}, {"gems", 400}, {"gold", 1000000},
                    {"package 14", 1}};
            }},
        {P::PACKAGE_NO2_C2, [=] { return boosts(1, 400, 50000, 100000, 15); }},
        {P::PACKAGE_NO2_B1, [=] { return boosts(10, 400, 100000, 200000, 16); }},
        {P::PACKAGE_NO2_A1, [=] { return boosts(19, 1600, 150000, 300000, 17); }},
        {P::PACKAGE_NO3_2,
            [] {
                return Goods{{"gems", 400}, {"package 18", 1}, {"package 24", 1}};
            }},
        {P::PACKAGE_TOUCHGOLD_1, [=] { return touchGold(50000, 100000, 200, 19); }},
        {P::PACKAGE_TOUCHGOLD_2, [=] { return touchGold(100000, 300000, 300, 20); }},
        {P::PACKAGE_TOUCHGOLD_3, [=] { return touchGold(100000, 500000, 400, 21); }},
        {P::PACKAGE_TOUCHGOLD_4, [=] { return touchGold(200000, 1000000, 800, 22); }},
        // The fifth is counted, not marked.
        {P::PACKAGE_TOUCHGOLD_5,
            [] {
                return Goods{{"fame", 400000}, {"gold", 5000000}, {"gems", 1600}, {"touch gold 5 bought", 1}};
            }},
        {P::PACKAGE_NO3_3,
            [] {
                return Goods{{"gems", 600}, {"package 28", 1}, {"package 29", 1}};
            }},
        {P::PACKAGE_NO7_1, [=] { return unique(0, 1, 33); }},
        {P::PACKAGE_NO7_2, [=] { return unique(2, 3, 34); }},
        {P::PACKAGE_NO7_3, [=] { return unique(4, 5, 35); }},
        {P::PACKAGE_NO7_4, [=] { return unique(14, 15, 36); }},
        {P::PACKAGE_NO7_5, [=] { return unique(16, 17, 37); }},
        {P::PACKAGE_NO7_6, [=] { return unique(19, 20, 38); }},
        {P::PACKAGE_NO7_7, [=] { return unique(6, 8, 39); }},
        {P::PACKAGE_NO7_8, [=] { return unique(7, 9, 40); }},
        {P::PACKAGE_NO7_9, [=] { return unique(10, 11, 41); }},
        {P::PACKAGE_NO7_10, [=] { return unique(12, 13, 42); }},
        {P::PACKAGE_NO7_11, [=] { return unique(18, 21, 43); }},
        {P::PACKAGE_RAID_1,
            [] {
                return Goods{{"raid tickets", 2000}};
            }},
        {P::PACKAGE_RAID_2,
            [] {
                return Goods{{"coins", 100000}};
            }},
        {P::PACKAGE_DUNGEON_DECO_1,
            [] {
                return Goods{{"collector s", 864000}, {"safe s", 864000}, {"gems", 100}, {"soul stones", 100}};
            }},
        {P::EVENT_PACKAGE_GEM_1,
            [] {
                // Each event box has a bit of its own, from 1 for this one to 1 << 5 = 32 for the
                // sixth; in a new town none is set, so the gain equals the bit.
                return Goods{{"gems", 50000}, {"event boxes", 1 << 0}};
            }},
        {P::EVENT_PACKAGE_GEM_2,
            [] {
                return Goods{{"gems", 25000}, {"event boxes", 1 << 1}};
            }},
        {P::EVENT_PACKAGE_GEM_3,
            [] {
                return Goods{{"gems", 12500}, {"event boxes", 1 << 2}};
            }},
        {P::EVENT_PACKAGE_SOULSTONE_1,
            [] {
                return Goods{{"soul stones", 10000}, {"event boxes", 1 << 3}};
            }},
        {P::EVENT_PACKAGE_SOULSTONE_2,
            [] {
                return Goods{{"soul stones", 5000}, {"event boxes", 1 << 4}};
            }},
        {P::EVENT_PACKAGE_SOULSTONE_3,
            [] {
                return Goods{{"soul stones", 2500}, {"event boxes", 1 << 5}};
            }},
        // Worth what the largest gem exchange buys in the town as it stands.
        {P::EVENT_PACKAGE_GOLD,
            [this] {
                return Goods{{"gold", model.GemToGold(2)}};
            }},
        {P::EVENT_PACKAGE_FAME,
            [this] {
                return Goods{{"fame", model.GemToFame(2)}};
            }},
    };
    // NUMBER_OF_PRODUCTS is the count of the enum, so a product added there without a row here
    // stops the test before the loop.
    ASSERT_EQ(products.size(), static_cast<std::size_t>(NUMBER_OF_PRODUCTS));
    // What a few kinds of product show.
    const std::map<P, std::vector<std::string>> viewsTold = {
        {P::GEM_1, {}},
        {P::PACKAGE_NO1, {"result 0 new", "set redraw"}},
        {P::PACKAGE_NO3, {"result 2 new", "set redraw"}},
        {P::PACKAGE_HEROPIECE_1, {"result 3 new", "close offer"}},
        {P::PACKAGE_NO7_1, {"result 33 new", "list redraw"}},
        {P::PACKAGE_RAID_1, {"close offer", "single result 1"}},
        {P::PACKAGE_RAID_2, {"close offer", "single result 2"}},
        {P::EVENT_PACKAGE_GEM_1, {"gem tab"}},
        {P::EVENT_PACKAGE_SOULSTONE_1, {"gem goods tab"}},
        {P::EVENT_PACKAGE_GOLD, {}},
    };
    for (const auto& [product, goods] : products) {
        const std::string name = "product " + std::to_string(static_cast<int>(product));
        // Marks of one product would change what the next one finds, so each starts from a new
        // town.
        StartNewTown();
        const Goods before = ShopTest::HeldGoods();
        const int saves = Saves();
        // The refused purchase runs first in the same town, so one snapshot serves for both
        // halves: if it granted something, the second comparison would be off as well.
        model.PurchaseResult(product, false);
        EXPECT_EQ(ShopTest::GoodsGained(before), Goods{}) << name << " not bought";
        EXPECT_EQ(Saves(), saves) << name << " not bought";

        // Worked out before the purchase, while the town still has the income that the event rows
        // are priced on.
        const Goods expected = goods();
        // Drops what the refusal and the new town may have recorded, so only the calls of the paid
        // purchase are compared.
        views.calls.clear();
        model.PurchaseResult(product, true);
        EXPECT_EQ(ShopTest::GoodsGained(before), expected) << name;
        EXPECT_EQ(Saves(), saves + 1) << name;
        // A product without an entry is not checked for its views; an empty entry, as for GEM_1,
        // demands that no view is told.
        if (const auto shown = viewsTold.find(product); shown != viewsTold.end()) {
            EXPECT_EQ(views.calls, shown->second) << name;
        }
    }
}

// Every buff and pack at its exact price takes the whole wallet and grants; one short it changes nothing.
TEST_F(Purchases, BuffsAndPacksAreBoughtAtTheirExactPriceAndNotOneShort)
{
    CommonStatus& common = CommonStatus::Instance();
    struct Case {
        std::string name;
        QMModel::SecValueInt64& wallet;
        std::int64_t price;
        std::function<bool()> buy;
        std::function<double()> goods;
        double granted;
    };
    const auto buff = [](BuffStatus::Type type) { return [type] { return BuffStatus::Instance().Get(type).Value(); }; };
    // The inner lambda holds a reference to the status field, not a copy of its value, so each
    // call reads the current amount and the field has to outlive the case.
    const auto held
        = [](QMModel::SecValueInt64& holder) { return [&holder] { return static_cast<double>(holder.Value()); }; };
    const auto keys = [] { return static_cast<double>(BattleTowerStatus::Instance().KeyQuantity.Value()); };
    // The wallets are bound and the granted amounts worked out here, ahead of StartNewTown in the
    // loop. That holds only as long as a new town resets the status objects in place and earns the
    // same as the town the fixture starts with.
    const std::vector<Case> cases = {
        {"safe store for gems", common.MagicStone, 60, [this] { return model.PurchaseBuff(5, true); },
            buff(BuffStatus::Type::SAFE_STORE), 3600},
        {"touch gold for dust", common.MagicDust, 1, [this] { return model.PurchaseBuff(0, false); },
            buff(BuffStatus::Type::TOUCH_GOLD_2X), 120},
        {"auto touch for gems", common.MagicStone, 60, [this] { return model.PurchaseBuff(4, true); },
            buff(BuffStatus::Type::AUTO_TOUCH), 1200},
        // No cap against the key inventory.
        {"keys for gems", common.MagicStone, 600, [this] { return model.PurchaseKeyByGem(2); }, keys, 320},
        {"keys for dust", common.MagicDust, 5, [this] { return model.PurchaseKeyByDust(1); }, keys, 4},
        {"soul stones for gems", common.MagicStone, 300, [this] { return model.PurchaseSoulStoneByGem(1); },
            held(common.SoulStone), 45},
        {"runes for gems", common.MagicStone, 60, [this] { return model.PurchaseRuneByGem(0); }, held(common.Rune),
            static_cast<double>(model.GemToRune(0))},
        {"runes for dust", common.MagicDust, 7, [this] { return model.PurchaseRuneByDust(2); }, held(common.Rune),
            static_cast<double>(model.DustToRune(2))},
        {"gold for gems", common.MagicStone, 300, [this] { return model.PurchaseGoldByGem(1); }, held(common.Gold),
            static_cast<double>(model.GemToGold(1))},
        {"fame for dust", common.MagicDust, 3, [this] { return model.PurchaseFameByDust(0); }, held(common.Fame),
            static_cast<double>(model.DustToFame(0))},
    };
    for (const Case& c : cases) {
        StartNewTown();
        // One short first, for example 59 for a price of 60: the purchase must return false and
        // leave both the 59 and the goods as they were.
        c.wallet.SetValue(c.price - 1);
        const double before = c.goods();
        EXPECT_FALSE(c.buy()) << c.name;
        EXPECT_EQ(c.wallet.Value(), c.price - 1) << c.name;
        EXPECT_EQ(c.goods(), before) << c.name;

        c.wallet.SetValue(c.price);
        EXPECT_TRUE(c.buy()) << c.name;
        EXPECT_EQ(c.wallet.Value(), 0) << c.name;
        // Exact equality works for the buffs as well, because no pulse runs between the two
        // readings to use up seconds.
        EXPECT_EQ(c.goods() - before, c.granted) << c.name;
    }
}

// A novice pays 300 gold every 2000 .. 4000 ms: 3 s apart, twice that at an enhanced store.
TEST_F(Purchases, OneStoreEarnsItsPriceOverTheMeanNoviceInterval)
{
    EXPECT_FLOAT_EQ(PurchaseModel::EarnPerSecond(300, 2000, 4000, 0), 100.0f);
    EXPECT_FLOAT_EQ(PurchaseModel::EarnPerSecond(300, 2000, 4000, 1), 50.0f);
    // Under the shop-gold buff the doubled price of 600 is taken at a third.
    EXPECT_NEAR(PurchaseModel::EarnPerSecond(600 / 3, 2000, 4000, 0), 66.67f, 0.01f);
    // A table without an interval adds nothing rather than an endless income.
    EXPECT_EQ(PurchaseModel::EarnPerSecond(300, 0, 0, 0), 0.0f);

    // The new town: its free stores, whole, and their novices' prices.
    const double gold = model.GoldEarnPerSecond();
    EXPECT_GT(gold, 0);
    EXPECT_GT(model.FameEarnPerSecond(), 0);
    // Pack 0 is worth 1008 seconds of the town's income, cut down to whole gold: an income of 100
    // per second would give 100,800.
    EXPECT_EQ(model.GemToGold(0), static_cast<std::int64_t>(gold * 1008));
    BuffStatus::Instance().ApplyBuff(BuffStatus::Type::SHOP_GOLD_2X, 60);
    BuffStatus::Instance().Pulse(0.1f);
    // Double the price, taken at a third, gives 2/3 of the income; the tolerance is a hundredth of
    // the plain rate, so it suits whatever a new town earns.
    EXPECT_NEAR(model.GoldEarnPerSecond(), gold * 2 / 3, gold * 0.01);
}

// The rune packs follow the best tower floor's largest rune reward, and never fall below 1, 2 and 3.
TEST_F(Purchases, RunePacksGrowWithTheTowersRuneRewardAndNeverFallBelowTheirIndex)
{
    DataTests::FakePackage package;
    // Builds a table of one row filled with 1, with 0 in the first cell and the wanted rune
    // maximum in the last, and loads it into the shared model.
    const auto towerWithRuneMax = [&package](std::int32_t most) {
        std::vector<std::int32_t> cells(BattleTowerData::Cells, 1);
        cells.front() = 0;
        cells.back() = most;
        package.Put("Data/Tower", TestSupport::TableBytes(1).Ints(cells));
        PurchaseModel::Instance().LoadTowerTable(package.Loader());
    };
    // -1 lies below floor 0, and the packs still read the table's one row, as the 200 at a maximum
    // of 100 shows.
    BattleTowerStatus::Instance().LastClearFloor.SetValue(-1);
    struct Case {
        std::int32_t most;
        std::vector<int> gem;
        std::vector<int> dust;
    };
    // At a maximum of 0 the scaled amounts vanish and index + 1 remains: 1, 2, 3. At 100 the gem
    // packs give 2, 16 and 40 times the maximum, the dust packs 0.1, 0.2 and 0.3 times.
    for (const Case& c : {Case{0, {1, 2, 3}, {1, 2, 3}}, Case{100, {200, 1600, 4000}, {10, 20, 30}}}) {
        towerWithRuneMax(c.most);
        for (int idx = 0; idx < 3; ++idx) {
            EXPECT_EQ(model.GemToRune(idx), c.gem[static_cast<std::size_t>(idx)]) << c.most << " pack " << idx;
            EXPECT_EQ(model.DustToRune(idx), c.dust[static_cast<std::size_t>(idx)]) << c.most << " pack " << idx;
        }
    }
    // There are three packs, 0 to 2; an index past them throws instead of reading beyond the list.
    EXPECT_THROW(model.GemToRune(3), std::out_of_range);
    // Puts the packaged table back into the shared model; without this a later test would price
    // its rune packs from the fake row.
    model.LoadTowerTable(QMModel::DataFile::PackagedResources());
}

TEST_F(Purchases, EveryProductHasAPriceToShow)
{
    for (int product = 0; product < NUMBER_OF_PRODUCTS; ++product) {
        EXPECT_FALSE(ProductPrices::Instance().Price(static_cast<IAPProduct>(product)).empty()) << product;
    }
    EXPECT_EQ(ProductPrices::Instance().Price(IAPProduct::GEM_1), "$0.99");
    // The count is itself the first number that is no product, so it has to be refused.
    EXPECT_THROW(ProductPrices::Instance().Price(IAPProduct::NUMBER_OF_PRODUCTS), std::out_of_range);
}

/*
 * Exercises store pricing, upgrading, gem levels and display texts in HeroModel, mostly on index
 * 0, whose state is the Warrior store. Model and statuses are singletons, so a test writes levels,
 * pieces and money into them, calls the model, then reads the same objects back. The upgrade and
 * price calls take no starting level: it comes from the store's status, so the level must be set
 * before the call whose result depends on it.
 */
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "heroes/HeroModel.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

class StoreUpgrades : public HeroesFixture {
protected:
    // Static, so the captureless lambdas in the pair table can call it without holding a fixture
    // pointer.
    static HeroModel& heroes() { return HeroModel::Instance(); }
    static CommonStatus& wallet() { return CommonStatus::Instance(); }
};

} // namespace

// Warrior's default row: weapon and armour 500 + 250 a level, craftsmanship 1000 + 500 gold and 5 + 1 pieces.
TEST_F(StoreUpgrades, EveryPairPaysAllOrNothing)
{
    struct Pair {
        const char* name;
        std::function<bool(int)> can;
        std::function<bool(int)> tryIt;
        std::function<int()> level;
        // Sum for three levels starting at level 1, the level a reset store has; the step from
        // level 1 costs the base price.
        std::int64_t priceOfThree;
    };
    const Pair pairs[] = {
        {"weapon", [](int n) { return heroes().canUpgradeWeapon(0, n); },
            [](int n) { return heroes().tryUpgradeWeapon(0, n); }, [] { return Store(StoreType::Warrior).WeaponLV.Value(); },
            500 + 750 + 1000},
        {"armour", [](int n) { return heroes().canUpgradeArmor(0, n); },
            [](int n) { return heroes().tryUpgradeArmor(0, n); }, [] { return Store(StoreType::Warrior).ArmorLV.Value(); },
            500 + 750 + 1000},
        {"craftsmanship", [](int n) { return heroes().canUpgradeCraftmanship(0, n); },
            [](int n) { return heroes().tryUpgradeCraftmanship(0, n); },
            [] { return Store(StoreType::Warrior).CraftmanshipLV.Value(); }, 1000 + 1500 + 2000},
    };
    for (const Pair& pair : pairs) {
        // Exact money passes and one gold less fails, which shows the price has no rounding slack.
        // Counts 0 and -1 are refused although the purse would cover three levels, so a refusal
        // there comes from the count itself.
        for (const auto& [count, gold, succeeds] : {std::tuple{3, pair.priceOfThree, true},
                 std::tuple{3, pair.priceOfThree - 1, false}, std::tuple{0, pair.priceOfThree, false},
                 std::tuple{-1, pair.priceOfThree, false}}) {
            SCOPED_TRACE(std::string(pair.name) + " x" + std::to_string(count) + " with " + std::to_string(gold));
            Store(StoreType::Warrior).Reset();
            Store(StoreType::Warrior).Piece.SetValue(5 + 6 + 7);
            ZadaradeveStatus::Instance().calculateUpgradeCount();
            wallet().Gold.SetValue(gold);
            EXPECT_EQ(pair.can(count), succeeds);
            EXPECT_EQ(pair.tryIt(count), succeeds);
            EXPECT_EQ(pair.level(), succeeds ? 4 : 1);
            EXPECT_EQ(wallet().Gold.Value(), succeeds ? 0 : gold);
            // The first letter singles out craftsmanship, the one pair that also spends pieces: 5
            // + 6 + 7 = 18 go on success. Weapon and armour leave the 18 untouched.
            EXPECT_EQ(Store(StoreType::Warrior).Piece.Value(), succeeds && pair.name[0] == 'c' ? 0 : 18);
        }
    }
    // The loop holds one successful craftsmanship upgrade, so a count of 1 also shows that refused
    // attempts and weapon or armour upgrades trigger no refresh.
    EXPECT_EQ(spawner.pieceChecks, 1) << "a craftsmanship upgrade refreshes the store cells' piece marks";
    wallet().Gold.SetValue(1000000);
    // The last loop case reset the store and was refused, so craftsmanship is at level 1 and needs
    // 5 pieces. With 4 held and gold to spare, pieces alone cause the refusal, and the gold must
    // stay whole.
    Store(StoreType::Warrior).Piece.SetValue(4);
    EXPECT_FALSE(heroes().tryUpgradeCraftmanship(0, 1)) << "pieces short";
    EXPECT_EQ(wallet().Gold.Value(), 1000000);
    // The sum grows with about 125 x n², near 5.8e20 for this count and far beyond int64. A
    // wrapped sum could look affordable, so it has to stick at the maximum.
    EXPECT_FALSE(heroes().tryUpgradeWeapon(0, std::numeric_limits<std::int32_t>::max())) << "the price saturates";
}

// The can call refuses 295 + 10 = 305 but accepts 295 + 5 = 300, while the try call does carry out
// the ten levels. Callers that need the limit must ask the can call first. Gold and pieces are set
// high so that cost does not decide the outcome.
TEST_F(StoreUpgrades, CraftsmanshipStaysWithinItsLimitOnlyForTheCheck)
{
    StoreStatus& store = Store(StoreType::Warrior);
    store.CraftmanshipLV.SetValue(295);
    store.Piece.SetValue(1'000'000);
    wallet().Gold.SetValue(std::numeric_limits<std::int64_t>::max() / 2);
    EXPECT_FALSE(heroes().canUpgradeCraftmanship(0, 10));
    EXPECT_TRUE(heroes().canUpgradeCraftmanship(0, 5));
    EXPECT_TRUE(heroes().tryUpgradeCraftmanship(0, 10));
    EXPECT_EQ(store.CraftmanshipLV.Value(), 305);
}

// Each case sets the stored level and sums the given count of steps from there. From 199, three
// steps cost 100000, 100500 and 100500 x 1.05 = 105525; from 202, one step costs 100500 x 1.1025 =
// 110801.25, cut to 110801.
TEST_F(StoreUpgrades, CraftsmanshipPricesRiseByFivePercentAboveLevelTwoHundred)
{
    const ValorkeepDataRow& row = heroes().getDefaultData(0);
    StoreStatus& store = Store(StoreType::Warrior);
    const struct {
        int level;
        int count;
        std::int64_t gold;
    } cases[] = {
        // I + 198D, I + 199D, (I + 199D) x 1.05 with I = 1000, D = 500.
        {199, 3, 100000 + 100500 + 105525},
        {200, 1, 100500},
        // The step from 201 is one level above 200: (I + 199D) x 1.05; from 202, x 1.05 twice, truncated.
        {201, 1, 105525},
        {202, 1, 110801},
        {1, 1, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        store.CraftmanshipLV.SetValue(c.level);
        EXPECT_EQ(heroes().getAccumulatedValue(ValorkeepDataRow::CraftmanshipGold, row, c.count), c.gold);
    }
    store.CraftmanshipLV.SetValue(250);
    // Kept in a local because the sell price follows the stored level, which changes next. Equal
    // results at 250 and 200 show that the sell price does not take part in the growth above 200.
    const std::int64_t at250 = heroes().CraftmanshipSellPrice(0);
    store.CraftmanshipLV.SetValue(200);
    EXPECT_EQ(at250, heroes().CraftmanshipSellPrice(0));
    store.CraftmanshipLV.SetValue(1'000'000);
    EXPECT_EQ(heroes().getAccumulatedValue(ValorkeepDataRow::CraftmanshipGold, row, 1),
        std::numeric_limits<std::int64_t>::max())
        << "far above 200 the price saturates";
}

// Upgrade texts group thousands: level 9 costs 500 + 8 x 250 = 2500, shown as "2,500". The
// equipment price is 50 a level for weapon and armour together, 200 + 100 = 300, and the gold buff
// doubles it to 600.
TEST_F(StoreUpgrades, PricesTextsAndSalesFollowTheLevels)
{
    StoreStatus& store = Store(StoreType::Warrior);
    EXPECT_EQ(heroes().weaponUpgradePriceString(0), "500");
    store.WeaponLV.SetValue(9);
    EXPECT_EQ(heroes().weaponUpgradePriceString(0), "2,500");
    store.WeaponLV.SetValue(0);
    EXPECT_EQ(heroes().weaponUpgradePriceString(0), "") << "level 0 accumulates nothing";
    store.WeaponLV.SetValue(4);
    store.ArmorLV.SetValue(2);
    EXPECT_EQ(heroes().EquipmentPrice(0), 50 * 4 + 50 * 2);
    BuffStatus::Instance().ApplyBuff(BuffStatus::Type::SHOP_GOLD_2X, 10);
    BuffStatus::Instance().Pulse(0.0f);
    EXPECT_EQ(heroes().EquipmentPrice(0), 2 * (50 * 4 + 50 * 2));
    // Level 6 gives a rate of 10, and the effect text pairs it with the 12 of the next level.
    store.CraftmanshipLV.SetValue(6);
    EXPECT_EQ(heroes().CraftmanshipRate(0), 10);
    EXPECT_EQ(heroes().craftmanshipEffectString(0), "Damage +10% → +12%\nHP +10% → +12%");
}

TEST_F(StoreUpgrades, GemLevelsAreBoughtUpToTheTableEnd)
{
    StoreStatus& store = Store(StoreType::Warrior);
    wallet().MagicStone.SetValue(10);
    // The second argument counts levels ahead of the stored one: 0 asks for the current bonus, 1
    // for the bonus after the next purchase.
    EXPECT_EQ(heroes().GemLevelupBonus(0, 0), 0);
    EXPECT_EQ(heroes().GemLevelupBonus(0, 1), 15);
    EXPECT_TRUE(heroes().GemLevelUp(0));
    EXPECT_EQ(store.GemUpgrade.Value(), 1);
    EXPECT_EQ(wallet().MagicStone.Value(), 0);
    EXPECT_EQ(heroes().GemLevelupPrice(0), 20);
    // The first level took all 10 stones and the next costs 20, so the level has to stay at 1.
    EXPECT_FALSE(heroes().GemLevelUp(0));
    EXPECT_EQ(store.GemUpgrade.Value(), 1);

    store.GemUpgrade.SetValue(150);
    wallet().MagicStone.SetValue(1'000'000);
    EXPECT_FALSE(heroes().HasMoreGemLevelUp(0));
    // A price of 0 here means there is nothing to buy, not that the level is free, so the check
    // must refuse it even with a full purse.
    EXPECT_EQ(heroes().GemLevelupPrice(0), 0);
    EXPECT_FALSE(heroes().CanGemLevelUp(0)) << "no further level to check the price of";
    EXPECT_FALSE(heroes().GemLevelUp(0));
    EXPECT_EQ(wallet().MagicStone.Value(), 1'000'000);
    EXPECT_EQ(heroes().GemLevelupBonus(0, 5), heroes().GemLevelupBonus(0, 0)) << "the bonus stops at the table end";
}

TEST_F(StoreUpgrades, TextsImagesRatiosAndClassKinds)
{
    EXPECT_THROW(heroes().getHeroDescribe(0, 0, 0, 2, false), std::invalid_argument);
    const std::string described = heroes().getHeroDescribe(0, 0, 0, 0, true);
    EXPECT_EQ(std::count(described.begin(), described.end(), '\n'), 3);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(described.rfind("[FF0000]", 0), 0u);

    EXPECT_EQ(heroes().HeroGradeImage(0, 0), "ui_build_grade_c");
    EXPECT_EQ(heroes().HeroGradeImage(16, 1), "ui_store_grade_3");
    // The rate is the first number over the second, held between 0 and 1: 300 / 100 gives 1, a
    // negative count gives 0, and a zero divisor gives 0 instead of dividing. The first entry's
    // explicit tuple fixes the type for the braced ones.
    for (const auto& [deco, build, rate] : {std::tuple{50, 100, 0.5f}, {300, 100, 1.0f}, {10, 0, 0.0f}, {-5, 10, 0.0f}}) {
        EXPECT_FLOAT_EQ(HeroModel::GrowthRate(deco, build), rate) << deco << "/" << build;
    }
    for (int type = -1; type <= 31; ++type) {
        // Adding the two bools tests that exactly one holds for a hero: 0 would mean unclassified,
        // 2 both at once. Type 22 and the values just outside the range, -1 and 31, must belong to
        // neither kind.
        const int reach = HeroModel::IsMilliAttack(type) + HeroModel::IsRangeAttack(type);
        const int kind = HeroModel::IsPhysicalAttack(type) + HeroModel::IsMagicAttack(type);
        const bool hero = (type >= 0 && type <= 21) || (type >= 23 && type <= 30);
        EXPECT_EQ(reach, hero ? 1 : 0) << type;
        EXPECT_EQ(kind, hero ? 1 : 0) << type;
    }
    EXPECT_EQ(HeroModel::PieceGrade(2), "A");
    EXPECT_THROW(HeroModel::PieceGrade(3), std::logic_error);
}

/*
 * Checks the SSClass hero model: stocking heroes as recipe material until a new hero comes out,
 * opening and upgrading a class for soul stones, and the progress ratio. The fixture loads the
 * model's table, and the tests then set class status, store levels and the wallet through the
 * singletons the model works on. Material rolls come from a scripted random source, which a test
 * has to fill before it offers heroes. The last test needs no fixture, because the ratio is a
 * static function of two numbers.
 */
#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/ZadaradeveStatus.h"
#include "heroes/SSClassHeroModel.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/heroes/HeroesFixture.h"

using namespace Model;
using HeroesTest::HeroesFixture;

namespace {

// ShieldBearer (23) is made of 10 Warriors, 10 Knights and 10 Paladins.
class SSClassHeroes : public HeroesFixture {
protected:
    // The table is loaded for each test anew, after the base fixture's constructor and before the
    // test body asks for recipes, marks or prices.
    SSClassHeroes() { ssModel().loadDataFile(); }

    static SSClassHeroModel& ssModel() { return SSClassHeroModel::Instance(); }
    static SSClassHeroStatus& status(int type) { return *ZadaradeveStatus::Instance().getSSClassStatus(type); }
    // The stored level counts from 0, while the mark held against RequiredMark is one higher:
    // level 9 gives mark 10.
    static void uniqueLevel(StoreType type, int level) { Store(type).uniqueLevel.SetValue(level); }
    // A material roll that always takes the hero.
    static void alwaysTake(int offers)
    {
        // One 0 is queued per offer. A 0 falls under the material chance, whereas the 9999 used
        // further down misses it.
        auto random = std::make_unique<Platform::ScriptedRandom>();
        for (int i = 0; i < offers; ++i) {
            random->PushInt(0);
        }
        Platform::Random::SetInstance(std::move(random));
    }
};

} // namespace

// Ten Warriors, ten Knights and nine Paladins leave the recipe one hero short, so nothing may
// spawn before the tenth Paladin. With the refused eleventh Warrior that makes 31 offers, within
// the 40 rolls queued.
TEST_F(SSClassHeroes, MaterialGoesToTheFirstOpenUnlockedClassAndCompletesAHero)
{
    status(23).Open();
    status(26).Open();
    // Warriors are material of ShieldBearer (23) only; make 26 take them too by checking where they go first.
    alwaysTake(40);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(ssModel().TryStockAsMaterial(StoreType::Warrior));
    }
    // Slot 0 of class 23 has all ten Warriors although class 26 is open as well.
    EXPECT_EQ(ssModel().GetMaterialHolder(23).Quantity(0), 10);
    EXPECT_FALSE(ssModel().TryStockAsMaterial(StoreType::Warrior)) << "the slot is full";
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(ssModel().TryStockAsMaterial(StoreType::Knight));
    }
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(ssModel().TryStockAsMaterial(StoreType::Paladin));
    }
    EXPECT_TRUE(spawner.heroes.empty());
    ASSERT_TRUE(ssModel().TryStockAsMaterial(StoreType::Paladin));
    ASSERT_EQ(spawner.heroes.size(), 1u);
    EXPECT_TRUE(spawner.heroes[0]->SSClass);
    EXPECT_EQ(spawner.heroes[0]->Type, StoreType::ShieldBearer);
    EXPECT_EQ(ssModel().GetMaterialHolder(23).Quantity(0), 0) << "a completed recipe starts again";
}

// Each refusal has a single cause. The lock is taken off before the class is closed, and the class
// is open again before the roll misses.
TEST_F(SSClassHeroes, LockedClosedAndMissedOffersTakeNothing)
{
    status(23).Open();
    CommonStatus::Instance().LockSSClass(23, true);
    alwaysTake(3);
    EXPECT_FALSE(ssModel().TryStockAsMaterial(StoreType::Warrior)) << "every class that wants it is locked";
    CommonStatus::Instance().LockSSClass(23, false);
    status(23).IsOpen.SetValue(0);
    EXPECT_FALSE(ssModel().TryStockAsMaterial(StoreType::Warrior)) << "a closed class takes nothing";
    status(23).Open();
    // The same offer succeeds once the class is open and unlocked, which shows that the refusals
    // came from those two states. Slot 0 now holds 1, and the missed roll below must leave it at
    // 1.
    EXPECT_TRUE(ssModel().TryStockAsMaterial(StoreType::Warrior));

    auto miss = std::make_unique<Platform::ScriptedRandom>();
    miss->PushInt(9999);
    Platform::Random::SetInstance(std::move(miss));
    EXPECT_FALSE(ssModel().TryStockAsMaterial(StoreType::Warrior)) << "the 50 % roll missed";
    EXPECT_EQ(ssModel().GetMaterialHolder(23).Quantity(0), 1);
}

TEST_F(SSClassHeroes, OpeningAndUpgradingNeedTheMaterialsUniqueMarksAndSoulStones)
{
    CommonStatus& wallet = CommonStatus::Instance();
    wallet.SoulStone.SetValue(100);
    for (const StoreType material : {StoreType::Warrior, StoreType::Knight, StoreType::Paladin}) {
        uniqueLevel(material, 9);
    }
    // One material below the mark is enough to refuse. The refused TryOpen must also leave the
    // wallet alone, since the later opening takes it from 100 to 0.
    uniqueLevel(StoreType::Paladin, 8);
    EXPECT_EQ(ssModel().RequiredMark(23), 10);
    EXPECT_FALSE(ssModel().CanOpen(23)) << "Paladin's mark is 9";
    EXPECT_FALSE(ssModel().TryOpen(23));
    uniqueLevel(StoreType::Paladin, 9);
    EXPECT_TRUE(ssModel().TryOpen(23));
    EXPECT_TRUE(status(23).IsOpened());
    EXPECT_EQ(wallet.SoulStone.Value(), 0);
    EXPECT_FALSE(ssModel().CanOpen(23)) << "already open";

    // The rows sit on both sides of a bend in the mark: up to level 34 it is 12 + 2 * level (34
    // gives 80), from 35 on it is level + 46 (104 gives 150). The price is 30 * (level + 1)
    // throughout, so level 34 costs 1050.
    const struct {
        int level;
        int mark;
        std::int64_t price;
    } steps[] = {{0, 12, 30}, {34, 80, 1050}, {35, 81, 1080}, {104, 150, 3150}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        status(23).Level.SetValue(step.level);
        EXPECT_EQ(ssModel().RequiredMark(23), step.mark);
        EXPECT_EQ(ssModel().UpgradePrice(23), step.price);
    }
    status(23).Level.SetValue(0);
    wallet.SoulStone.SetValue(30);
    EXPECT_FALSE(ssModel().TryUpgrade(23)) << "marks of 10 are below 12";
    // Level 11 gives mark 12, exactly what level 0 asks for, and the 30 soul stones are exactly
    // the price.
    for (const StoreType material : {StoreType::Warrior, StoreType::Knight, StoreType::Paladin}) {
        uniqueLevel(material, 11);
    }
    EXPECT_TRUE(ssModel().TryUpgrade(23));
    EXPECT_EQ(status(23).Level.Value(), 1);
    EXPECT_EQ(wallet.SoulStone.Value(), 0);

    // 104 was the last level with a price, so 105 is the top. The wallet is full so that only the
    // level can refuse.
    status(23).Level.SetValue(105);
    wallet.SoulStone.SetValue(1'000'000);
    EXPECT_FALSE(ssModel().HasMoreLevel(23));
    EXPECT_FALSE(ssModel().CanUpgrade(23));
    // A price asked at the top throws out_of_range, so HasMoreLevel has to be asked first. Class
    // numbers the model does not hold, here 22 and 31, throw invalid_argument.
    EXPECT_THROW(ssModel().UpgradePrice(23), std::out_of_range);
    EXPECT_THROW(ssModel().CanOpen(22), std::invalid_argument);
    EXPECT_THROW(ssModel().GetMaterialHolder(31), std::invalid_argument);
}

TEST(SSClassProgress, AGoalOfZeroOrLessCountsAsReached)
{
    // Only the first row names std::tuple, and the others convert to the type deduced from it. The
    // ratio is held within 0 and 1: 30 of 10 gives 1 and -3 of 10 gives 0.
    for (const auto& [value, goal, ratio] :
        {std::tuple{0, 10, 0.0f}, {5, 10, 0.5f}, {30, 10, 1.0f}, {-3, 10, 0.0f}, {7, 0, 1.0f}, {7, -4, 1.0f}}) {
        EXPECT_FLOAT_EQ(SSClassHeroModel::ProgressRatio(value, goal), ratio) << value << "/" << goal;
    }
}

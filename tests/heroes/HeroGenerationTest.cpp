/*
 * Runs the hero generation of HeroModel and reads the result from the fixture's spawner, which
 * keeps the heroes it was asked for. A test first sets up stores and lands, then either lets time
 * pass through Upate or calls a single generation method. The model keeps the timers, while the
 * lands and the touch bonus counters live in status singletons, so a test that goes through
 * several cases has to reset what the last one left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "heroes/HeroModel.h"
#include "shell/overlay/ToastMessage.h"
#include "tests/heroes/HeroesFixture.h"
#include "tests/support/LogCapture.h"

using namespace Model;
using HeroesTest::FakeTarget;
using HeroesTest::HeroesFixture;

namespace {

class HeroGeneration : public HeroesFixture {
protected:
    // Lets the model's time pass in steps of a fiftieth of a second, so an hour takes about
    // 180,000 calls. Counts that depend on it may be off by one at the edges, which is why the
    // tests leave a margin.
    static void runSeconds(double seconds, float step = 1.0f / 50)
    {
        for (double t = 0; t < seconds; t += step) {
            HeroModel::Instance().Upate(step);
        }
    }
};

} // namespace

TEST_F(HeroGeneration, AnHourOfStoresMakesNovicesWanderersAndTwoSpecialVisits)
{
    AddStore(StoreType::Warrior);
    AddStore(StoreType::Magician);
    // Raised above its first level, this store sends enhanced novices beside the normal ones; they
    // are counted below.
    Store(StoreType::Magician).SetStoreLV(1);
    AddStore(StoreType::Thief);
    LandStatus::Instance().getLand(2).setState(Land::State::BrokenStore);
    const std::vector<std::string>& toasts = View::ToastMessage::PendingMessages();
    // The list is a live reference and may hold earlier messages, so only the growth from this
    // size is judged.
    const std::size_t toastsBefore = toasts.size();

    runSeconds(3600);

    int wanderers = 0;
    int enhancedMagicians = 0;
    int specials = 0;
    for (const auto& hero : spawner.heroes) {
        wanderers += hero->Wandering;
        specials += hero->Special;
        // Special heroes are enhanced too and have to be left out, or the count would not show the
        // enhanced timer alone.
        enhancedMagicians += hero->Type == StoreType::Magician && hero->Enhanced && !hero->Special;
        EXPECT_TRUE(hero->Type <= StoreType::Thief);
        EXPECT_FALSE(hero->Special && hero->Type == StoreType::Thief) << "a broken store gets no special visit";
    }
    EXPECT_NEAR(wanderers, 3600 / 5, 1) << "one every 5 s";
    // 3600 / 1600 leaves room for two full visits, at 1600 s and 3200 s, with five heroes each.
    EXPECT_EQ(specials, 2 * 5) << "every 1600 s five special heroes";
    ASSERT_EQ(toasts.size(), toastsBefore + 2);
    EXPECT_EQ(toasts.back(), "5 special heroes have come to town!");
    // Normal novices come every 8 .. 12 s and enhanced ones every 20 .. 30 s.
    EXPECT_GE(spawner.Count(StoreType::Thief), 3600 / 12) << "a broken store keeps producing";
    // An interval of 20 to 30 s gives 120 to 180 heroes in the hour; one more is allowed at either
    // end.
    EXPECT_GE(enhancedMagicians, 3600 / 30 - 1);
    EXPECT_LE(enhancedMagicians, 3600 / 20 + 1);
    EXPECT_FLOAT_EQ(
        ObjectsStatus::Instance().SpecialHeroWaitingTime.Value(), HeroModel::Instance().SpecialHeroGenSpent());
}

TEST_F(HeroGeneration, LandsUnderConstructionMakeNoHeroesAndABlockStopsEverything)
{
    LandStatus::Instance().BuyStoreOnNewLand(0, 1000.0f);
    LandStatus::Instance().BuyStoreOnNewLand(1, 1000.0f);
    runSeconds(60);
    EXPECT_TRUE(spawner.heroes.empty());

    AddStore(StoreType::Thief);
    // Starts the timers of the store just added. The block is set before any time passes, so an
    // empty spawner is the block's doing and not a missing timer's.
    HeroModel::Instance().storePurchased();
    HeroModel::Instance().SetBlockNoviceGeneration(true);
    runSeconds(60);
    EXPECT_TRUE(spawner.heroes.empty());
    HeroModel::Instance().SetBlockNoviceGeneration(false);
    runSeconds(60);
    EXPECT_GT(spawner.Count(StoreType::Thief), 0);
    // The first two lands are still being built, so the unblocked minute must bring novices from
    // the finished store alone.
    EXPECT_EQ(spawner.Count(StoreType::Warrior) + spawner.Count(StoreType::Magician), 0);
}

TEST_F(HeroGeneration, StorePurchasedStartsOnlyTheMissingTimers)
{
    AddStore(StoreType::Warrior);
    HeroModel& heroes = HeroModel::Instance();
    heroes.setHeroGenDelay();
    EXPECT_EQ(spawner.clears, 1);
    ASSERT_TRUE(heroes.GenDelay(0, 0).has_value());
    // The second index tells the normal timer, 0, from the enhanced one, 1. A store at its first
    // level has no enhanced timer yet.
    EXPECT_FALSE(heroes.GenDelay(0, 1).has_value());
    EXPECT_GE(*heroes.GenDelay(0, 0), 8.0f);
    EXPECT_LT(*heroes.GenDelay(0, 0), 12.0f);
    // One second on the running timer makes a restart visible: it would read 0 instead of 1 after
    // storePurchased.
    heroes.Upate(1.0f);
    Store(StoreType::Warrior).LevelUp();
    heroes.storePurchased();
    EXPECT_FLOAT_EQ(*heroes.GenSpent(0, 0), 1.0f) << "a running timer is kept";
    EXPECT_FLOAT_EQ(*heroes.GenSpent(0, 1), 0.0f);
    EXPECT_GE(*heroes.GenDelay(0, 1), 20.0f);
}

TEST_F(HeroGeneration, SpecialVisitsDrawFromTheBestScoredGroupsOrFromEveryStore)
{
    // The names give the scores the stores are ranked by, which lie 2 above the weapon levels: 28
    // stands for 30 and 3 for 5. Position i in the levels is also the store's class.
    const struct {
        const char* name;
        std::vector<int> weaponLevels;
        std::vector<StoreType> allowed;
    } cases[] = {
        {"30, 30, 20, 10, 5: the two at 30, then 20, 10 and 5", {28, 28, 18, 8, 3},
            {StoreType::Warrior, StoreType::Magician, StoreType::Thief, StoreType::Archer, StoreType::Lancer}},
        {"30 x 3, 20 x 3: three from the top group, two from the next", {28, 28, 28, 18, 18, 18},
            {StoreType::Warrior, StoreType::Magician, StoreType::Thief, StoreType::Archer, StoreType::Lancer,
                StoreType::Witch}},
        {"30, 30, 20, 10: fewer than five stores, drawn from all", {28, 28, 18, 8},
            {StoreType::Warrior, StoreType::Magician, StoreType::Thief, StoreType::Archer}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stores and heroes of the case before would otherwise join this one's ranking and count.
        LandStatus::Instance().Reset();
        spawner.heroes.clear();
        for (std::size_t i = 0; i < c.weaponLevels.size(); ++i) {
            const auto type = static_cast<StoreType>(i);
            AddStore(type);
            Store(type).WeaponLV.SetValue(c.weaponLevels[i]);
        }
        ASSERT_TRUE(HeroModel::Instance().genSpeicalHeros());
        // Five heroes come even from four stores, so a class can then appear more than once.
        ASSERT_EQ(spawner.heroes.size(), 5u);
        for (const auto& hero : spawner.heroes) {
            EXPECT_TRUE(hero->Special && hero->Enhanced);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), hero->Type), c.allowed.end())
                << static_cast<int>(hero->Type);
        }
        // The number of stores tells the cases apart. With six, three heroes must come from the
        // top group, which is just these three classes.
        if (c.weaponLevels.size() == 6) {
            EXPECT_EQ(spawner.Count(StoreType::Warrior) + spawner.Count(StoreType::Magician)
                    + spawner.Count(StoreType::Thief),
                3);
        }
        // With five stores, Thief and Lancer are each alone at their score, so each is drawn
        // exactly once.
        if (c.weaponLevels.size() == 5) {
            EXPECT_EQ(spawner.Count(StoreType::Thief), 1);
            EXPECT_EQ(spawner.Count(StoreType::Lancer), 1);
        }
    }
    LandStatus::Instance().Reset();
    EXPECT_FALSE(HeroModel::Instance().genSpeicalHeros());
}

TEST_F(HeroGeneration, TouchBonusCountersRollWhenDueAndRestartInTheirRange)
{
    AddStore(StoreType::Warrior);
    auto& counters = ObjectsStatus::Instance().HeroTouchBonusStatus;
    FakeTarget village;
    FakeTarget fullHealth;
    fullHealth.hurt = false;
    FakeTarget stateless;
    stateless.hasState = false;
    spawner.village = {&village};
    // In battle one target has no state and the other is at full health, so a bonus given to the
    // first or a heal given to the second shows up in the lists checked below.
    spawner.battle = {&stateless, &fullHealth};
    for (auto& counter : counters) {
        // At 1 every counter is due with the next novice.
        counter.SetValue(1);
    }
    HeroModel::Instance().CreateNovice(0, false);
    for (auto& counter : counters) {
        EXPECT_GE(counter.Value(), 5) << "a due counter restarts in 5 .. 15 whatever its roll";
        EXPECT_LE(counter.Value(), 15);
    }
    // Sixty novices are four times the longest restart of 15, enough for the counters to come due
    // again and again.
    for (int i = 0; i < 60; ++i) {
        HeroModel::Instance().CreateNovice(0, false);
        for (auto& counter : counters) {
            ASSERT_GE(counter.Value(), 1);
            ASSERT_LE(counter.Value(), 15);
        }
    }
    for (const int bonus : village.given) {
        EXPECT_TRUE(bonus == 1 || bonus == 2);
    }
    EXPECT_FALSE(village.given.empty());
    for (const int bonus : fullHealth.given) {
        EXPECT_NE(bonus, 5) << "no heal for a hero at full HP";
    }
    EXPECT_TRUE(stateless.given.empty());
}

TEST_F(HeroGeneration, UnknownClassesAreLoggedAndTheUniqueMarkRefusesBadClasses)
{
    const int land = LandStatus::Instance().OpenLand();
    // AddStore takes a known class, so the land is given the number 40 directly and then opened as
    // a store.
    LandStatus::Instance().getLand(land).SetStoreType(40);
    LandStatus::Instance().getLand(land).setState(Land::State::Store);
    TestSupport::LogCapture log;
    HeroModel::Instance().Upate(0.1f);
    EXPECT_TRUE(log.Contains("Unknown Class 40"));

    HeroModel& heroes = HeroModel::Instance();
    heroes.SetUniqueHero(3, true);
    heroes.SetUniqueHero(63, true);
    EXPECT_TRUE(heroes.IsExistUniqueHero(3));
    // The query wraps at 64, so 127 reads the mark of class 63. The setter does not wrap: it
    // throws for anything outside 0 to 63.
    EXPECT_TRUE(heroes.IsExistUniqueHero(63 + 64));
    heroes.SetUniqueHero(3, false);
    EXPECT_FALSE(heroes.IsExistUniqueHero(3));
    EXPECT_THROW(heroes.SetUniqueHero(64, true), std::invalid_argument);
    EXPECT_THROW(heroes.SetUniqueHero(-1, true), std::invalid_argument);
}

// Heroes from their birth at a store to their return to the pool, fighting on the way, with every pool back to
// its size and nothing left behind.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroAnimations.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateBackHome.h"
#include "dungeon/view/HeroStateFighting.h"
#include "dungeon/view/HeroStateGoingBattlePosition.h"
#include "dungeon/view/HeroStateGoingToPortal.h"
#include "dungeon/view/HeroStateNovice.h"
#include "dungeon/view/HeroStateStay.h"
#include "dungeon/view/HeroStateWin.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "heroes/HeroModel.h"
#include "tests/dungeon/HeroFieldFixture.h"

namespace DungeonTest {
namespace {

using namespace View;

// Idle and made instances of every state pool, and the hero objects' pool.
struct Pools {
    std::array<std::size_t, 7> idle{};
    std::array<std::size_t, 7> made{};
    std::size_t heroes = 0;

    static Pools Now(const HeroViewController& controller)
    {
        return {{StatePool<HeroStateNovice>::IdleCount(), StatePool<HeroStateGoingToPortal>::IdleCount(),
                    StatePool<HeroStateGoingBattlePosition>::IdleCount(), StatePool<HeroStateFighting>::IdleCount(),
                    StatePool<HeroStateWin>::IdleCount(), StatePool<HeroStateBackHome>::IdleCount(),
                    StatePool<HeroStateStay>::IdleCount()},
            {StatePool<HeroStateNovice>::Size(), StatePool<HeroStateGoingToPortal>::Size(),
                StatePool<HeroStateGoingBattlePosition>::Size(), StatePool<HeroStateFighting>::Size(),
                StatePool<HeroStateWin>::Size(), StatePool<HeroStateBackHome>::Size(),
                StatePool<HeroStateStay>::Size()},
            controller.PoolCount()};
    }
};

class HeroJourneyTest : public HeroFieldFixture {
protected:
    // Nothing of any hero is left in a list of the battle, the records, the village or the controller's play, and
    // every state made is idle again.
    void ExpectNothingLeft()
    {
        const HeroViewController& controller = Controller();
        EXPECT_EQ(controller.PlayingCount(), 0u);
        EXPECT_EQ(controller.ReturningCount(), 0u);
        EXPECT_EQ(controller.DelayedCount(), 0u);
        EXPECT_TRUE(Model::ObjectsStatus::Instance().AllHeros.empty());
        EXPECT_TRUE(Model::BattleModel::Instance().InFieldHeros().empty());
        EXPECT_EQ(Model::BattleModel::Instance().MovingHeroCount(), 0u);
        EXPECT_EQ(Model::BattleModel::Instance().FightingHeroCount(), 0u);
        EXPECT_TRUE(HeroState::InVillagePurchasedHeros().empty());
        const Pools now = Pools::Now(controller);
        EXPECT_EQ(now.idle, now.made);
        for (const Engine::Transform* below : controller.TownLayer().Children()) {
            EXPECT_EQ(below->Owner().GetComponent<HeroObject>(), nullptr) << below->Owner().Name();
        }
        for (const Engine::Transform* below : controller.BattleField->GetTransform().Children()) {
            EXPECT_EQ(below->Owner().GetComponent<HeroObject>(), nullptr) << below->Owner().Name();
        }
    }
};

TEST_F(HeroJourneyTest, ANoviceOfTheStoreWalksBuysFightsWinsAndReturnsToThePool)
{
    const Pools before = Pools::Now(Controller());
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    const std::int64_t price = Model::HeroModel::Instance().EquipmentPrice(0);
    const std::int64_t gold = common.Gold.Value();

    HeroObject& hero = Novice(0);
    EXPECT_NE(hero.GetState<HeroStateNovice>(), nullptr);
    EXPECT_EQ(Model::ObjectsStatus::Instance().AllHeros.size(), 1u);
    EXPECT_EQ(Controller().PlayingCount(), 1u);
    const std::int64_t number = hero.Number();

    ASSERT_TRUE(RunUntil([&] { return hero.GetState<HeroStateGoingToPortal>() != nullptr; }, 60));
    EXPECT_EQ(common.Gold.Value() - gold, price);
    EXPECT_EQ(hero.Number(), number);
    Run(1);
    EXPECT_EQ(HeroState::InVillagePurchasedHeros().size(), 1u);

    ASSERT_TRUE(RunUntil([&] { return hero.GetState<HeroStateGoingBattlePosition>() != nullptr; }, 120));
    EXPECT_TRUE(HeroState::InVillagePurchasedHeros().empty());
    EXPECT_EQ(&hero.GetTransform().Parent()->Owner(), Controller().BattleField);
    ASSERT_TRUE(RunUntil([&] { return hero.GetState<HeroStateFighting>() != nullptr; }, 60));
    Run(1);
    EXPECT_TRUE(Model::BattleModel::Instance().isFighting());
    const std::int64_t hp = monster.hp;
    Run(40);
    EXPECT_LT(monster.hp, hp);

    KillMonster();
    EXPECT_NE(hero.GetState<HeroStateWin>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !hero.Owner().ActiveSelf(); }, 10));
    Run(1);

    // One hero object more in the pool; each state it passed through is idle in its pool again.
    const Pools after = Pools::Now(Controller());
    EXPECT_EQ(after.heroes, before.heroes + 1);
    for (std::size_t kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(after.idle[kind], std::max(before.idle[kind], std::size_t{1})) << "state kind " << kind;
    }
    ExpectNothingLeft();

    // The next novice takes the same object from the pool.
    HeroObject& again = Novice(0);
    EXPECT_EQ(&again, &hero);
    EXPECT_EQ(Controller().PoolCount(), after.heroes - 1);
    EXPECT_GT(again.Number(), number);
}

TEST_F(HeroJourneyTest, HeroesOfSeveralClassesFightAtTheirOwnRhythmAndPlacesUntilTheKill)
{
    // Warrior, Magician, Thief (melee), Archer (far), Lancer.
    const std::array<int, 5> classes{0, 1, 2, 3, 4};
    for (std::size_t i = 1; i < classes.size(); ++i) {
        PutFinishedStore(classes[i]);
    }
    Controller().MarkLandChanged();
    // It outlives the fight, which ends with the kill below.
    monster.hp = monster.maxHP = 1'000'000'000'000;
    std::vector<HeroObject*> heroes;
    for (const int type : classes) {
        heroes.push_back(&Novice(type));
    }
    const auto allFighting = [&] {
        return std::all_of(heroes.begin(), heroes.end(),
            [](const HeroObject* hero) { return hero->GetState<HeroStateFighting>() != nullptr; });
    };
    ASSERT_TRUE(RunUntil(allFighting, 240));
    Run(1);
    EXPECT_EQ(Model::BattleModel::Instance().FightingHeroCount(), classes.size());
    EXPECT_EQ(Model::BattleModel::Instance().MovingHeroCount(), 0u);

    const Engine::Vector3 monsterAt = Controller().Monster->GetTransform().LocalPosition();
    std::set<std::int64_t> numbers;
    std::vector<std::int32_t> before;
    for (HeroObject* hero : heroes) {
        const HeroStateFighting& state = *hero->GetState<HeroStateFighting>();
        numbers.insert(hero->Number());
        before.push_back(state.AttackCount());
        // Each stands its class's distance from the monster, give or take the sideways jitter.
        const Engine::Vector3 at = hero->GetTransform().LocalPosition();
        const float radius = Controller().BattleRadiusUnit() / 6 * static_cast<float>(state.AttackDistance());
        EXPECT_NEAR(std::hypot(at.x - monsterAt.x, at.y - monsterAt.y), radius, 16.0f) << "class " << state.Class();
        EXPECT_LT(at.x, monsterAt.x);
    }
    EXPECT_EQ(numbers.size(), classes.size());

    const std::int64_t hp = monster.hp;
    const float seconds = 6;
    Run(static_cast<int>(seconds / 0.1f + 0.5f));
    EXPECT_LT(monster.hp, hp);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const HeroStateFighting& state = *heroes[i]->GetState<HeroStateFighting>();
        const float expected = seconds / state.AttackSpeed();
        EXPECT_NEAR(static_cast<float>(state.AttackCount() - before[i]), expected, 1.0f) << "class " << state.Class();
    }

    KillMonster();
    for (HeroObject* hero : heroes) {
        EXPECT_EQ(hero->GetState<HeroStateFighting>(), nullptr);
    }
    ASSERT_TRUE(RunUntil([this] { return Controller().PlayingCount() == 0; }, 30));
    ExpectNothingLeft();
}

TEST_F(HeroJourneyTest, AHundredHeroesOverTenMinutesLeaveNothingBehind)
{
    for (const int type : {1, 2, 3}) {
        PutFinishedStore(type);
    }
    Controller().MarkLandChanged();
    // Ten game seconds a frame, as a speeded-up fight runs: 600 frames for the ten minutes.
    Engine::Time::SetTimeScale(10);
    int made = 0;
    std::size_t most = 0;
    for (int second = 0; second < 600; ++second) {
        if (second % 6 == 0 && made < 100) {
            Novice(made % 4, made % 5 == 0);
            ++made;
        }
        if (second % 25 == 0) {
            // The monster strikes hard now and then, so some heroes die on the way or in the fight.
            Model::BattleModel::Instance().AttackHero(1'000'000);
        }
        if (second % 70 == 69) {
            KillMonster();
        }
        if (!monster.IsAlive()) {
            NewMonster();
        }
        Run(1);
        most = std::max(most, Controller().PlayingCount());
    }
    EXPECT_EQ(made, 100);
    EXPECT_GT(most, 10u);
    ASSERT_TRUE(DrainField(300));
    Run(1);
    ExpectNothingLeft();
    // Every object made is back in the pool, and no more were made than were at play at once.
    EXPECT_LE(Controller().PoolCount(), most + 1);
    EXPECT_EQ(Model::HeroModel::Instance().IsExistUniqueHero(0), false);
}

} // namespace
} // namespace DungeonTest

#include <vector>

#include <gtest/gtest.h>

#include "dungeon/view/HeroAnimations.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "tests/tower/TowerFixture.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerBase.h"

namespace TowerTest {
namespace {

constexpr std::int64_t Huge = 1'000'000'000'000;

// Fights repeated on one floor, as the result panel repeats them: every life of every enemy is brought down (the
// revived ones in copies of their objects), and the last fight is torn down while a revived life still waits.
class TowerRepeatTest : public TowerFixture {
protected:
    // Every fighter object of the fight, the waiting clones included, as weak references.
    std::vector<Engine::WeakRef<Engine::GameObject>> fighters;

    void Keep(View::HeroObjectBase& fighter) { fighters.emplace_back(&fighter.Owner()); }

    // Brings down every living enemy once; true while lives remain.
    bool KillEveryEnemyOnce()
    {
        for (View::HeroObjectBase* enemy : std::vector<View::HeroObjectBase*>(Tower().Enemies())) {
            Keep(*enemy);
            for (int hit = 0; hit < 50 && Tower().AttackTarget(*enemy, Huge); ++hit) { }
        }
        return Tower().ClonedHeroCount() > 0;
    }
};

TEST_F(TowerRepeatTest, RepeatedFightsWithRevivedLivesLeaveThePoolsAsTheyWere)
{
    // Every grade-C class, each enhanced and unique: three lives each, and the same figures in every fight.
    const Model::BattleTowerData& floor
        = Floor({0, 10, 10, 1, 8, 0, 0, 8, 0, 0, 0, 0, 0, 8, 0, 0, 1, 2000, 0, 20000, 1, 3});
    std::size_t idleFigures = 0;
    std::size_t idleHeroes = 0;
    for (int fight = 0; fight < 3; ++fight) {
        Prepare(floor);
        for (View::HeroObjectBase* member : Tower().Allies()) {
            Keep(*member);
        }
        int lives = 0;
        while (KillEveryEnemyOnce()) {
            ++lives;
            // The last fight ends while the third lives wait to join.
            if (fight == 2 && lives == 2) {
                break;
            }
            ASSERT_TRUE(Tower().UpdateBattle());
        }
        if (fight < 2) {
            EXPECT_EQ(lives, 2);
            EXPECT_FALSE(Tower().UpdateBattle());
            EXPECT_TRUE(Tower().Win());
            EXPECT_EQ(Tower().DeadHeroObjectCount(), 24u);
        } else {
            EXPECT_EQ(Tower().ClonedHeroCount(), 8u);
        }
        Finish();
        EXPECT_EQ(Tower().DeadHeroObjectCount(), 0u);
        EXPECT_EQ(Tower().ClonedHeroCount(), 0u);
        EXPECT_EQ(Tower().Captain(), nullptr);
        Run(1);
        for (const auto& gone : fighters) {
            EXPECT_EQ(gone.Get(), nullptr) << "fight " << fight;
        }
        fighters.clear();
        // The lives that waited to join went with the rest.
        EXPECT_EQ(Engine::FindObjectByName("Clone Hero"), nullptr) << "fight " << fight;
        View::HeroViewController& heroes = Controller();
        if (fight == 0) {
            idleFigures = heroes.Animations().IdleCount();
            idleHeroes = heroes.PoolCount();
        } else {
            EXPECT_EQ(heroes.Animations().IdleCount(), idleFigures) << "fight " << fight;
            EXPECT_EQ(heroes.PoolCount(), idleHeroes) << "fight " << fight;
        }
        EXPECT_EQ(heroes.PlayingCount(), 0u);
    }
}

} // namespace
} // namespace TowerTest

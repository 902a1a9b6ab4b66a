/*
 * Plays raid fights frame by frame and checks how fighters behave under stun, slow, burst and
 * knockback, how damage is scored, and what remains after the clean-up. Most tests open stores,
 * start a placed fight and wait with Fight or RunUntil until the wanted state appears. A hero's
 * state object is swapped as it acts, so the tests tend to ask StateOf or GetState again after
 * frames have run. The models are shared between tests, so whatever a test changes in them, such
 * as the time scale, can outlive it.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/ObjectsStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/Find.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/SuperHeroModel.h"
#include "platform/random/SeededRandom.h"
#include "raid/WorldRaidModel.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/state/HeroStateWorldRaidFighting.h"
#include "raid/state/HeroStateWorldRaidFlyingKnockback.h"
#include "raid/state/HeroStateWorldRaidMove.h"
#include "raid/state/SuperHeroStateWorldRaidFighting.h"
#include "tests/raid/RaidFightFixture.h"
#include "tower/BattleTowerModel.h"

namespace RaidTest {
namespace {

namespace HeroClass = Model::HeroClass;

using View::WorldRaidDragon;

View::HeroStateWorldRaidBase& raidState(float secondsPerAttack)
{
    auto& state = View::HeroStateWorldRaidBase::Make<View::HeroStateWorldRaidMove>();
    state.LoadStat(std::make_shared<Model::HeroStatHolder>(0, 0, 0, 0, true, false, false));
    // The argument is a factor on the present interval: the wanted seconds divided by the current
    // ones leave exactly `secondsPerAttack`. The loaded stat must therefore have an interval other
    // than zero.
    state.Stat().TranslateAttackSpeed(secondsPerAttack / state.Stat().AttackSpeed());
    return state;
}

TEST_F(RaidFightFixture, AStunGrowsUpToItsCapAndTheStunnedPoseRunsOn)
{
    OpenStore(0, false);
    StartFight(WorldRaidDragon::GREEN_DRAGON);
    View::HeroObject& hero = *Fighters().at(0);
    View::HeroStateWorldRaidBase& state = StateOf(hero);

    state.Stun(2, 0);
    // A cap of 0 means none, so the second stun adds up to 2 + 2 = 4 s.
    state.Stun(2, 0);
    EXPECT_FLOAT_EQ(state.StunSeconds(), 4) << "no cap";
    Fight(5);
    const Skeletal::SkeletonAnimation* figure = hero.HeroAnimation();
    ASSERT_NE(figure, nullptr);
    // The pose has run for a few frames by now, so a restart would show as a jump back to 0.
    const float into = figure->AnimationTime();
    EXPECT_EQ(figure->CurrentAnimation(), "dead");
    // Nearly 4 s are left, and 2 more would pass the cap, so the total is set to 3 s. The cap can
    // thus also shorten a stun already running.
    StateOf(hero).Stun(2, 3);
    EXPECT_FLOAT_EQ(StateOf(hero).StunSeconds(), 3);
    EXPECT_FLOAT_EQ(figure->AnimationTime(), into) << "a second stun does not restart the pose";
}

TEST_F(RaidFightFixture, ASlowedHeroAttacksNoFasterThanEveryOnePointOneSeconds)
{
    struct Row {
        float seconds;
        bool slowed;
        float interval;
    };
    // Slowing multiplies the interval by 1.3 and then applies the floor: 0.5 becomes 0.65 and is
    // raised to 1.1, while 1.2 becomes 1.56 and stays. Without the slow, 1.2 is untouched.
    for (const Row row : {Row{0.5f, true, 1.1f}, Row{1.2f, true, 1.56f}, Row{1.2f, false, 1.2f}}) {
        View::HeroStateWorldRaidBase& state = raidState(row.seconds);
        if (row.slowed) {
            state.MakeSlowAttack(5);
        }
        EXPECT_NEAR(state.AttackSpeed(), row.interval, 1e-5) << row.seconds;
    }
}

TEST_F(RaidFightFixture, AGunnerBurstRunsAtThreeTimesTheTowerScreensTimeScaleAndReturnsToIt)
{
    Model::ZadaradeveStatus::Instance().getStatus(HeroClass::Gunner).SetStoreGrade(1);
    OpenStore(HeroClass::Gunner, false);
    // The dragon stands stunned: nothing knocks the Gunner back while it shoots.
    StartFight(WorldRaidDragon::RED_DRAGON).Stun(1000);
    float& timeScale = Model::BattleTowerModel::Instance().CurrentTimeScale;
    // A scale other than 1 shows that the burst multiplies the tower's scale instead of setting a
    // fixed one: 2 × 3 = 6 during the burst, and 2 again afterwards.
    timeScale = 2;
    View::HeroObject& gunner = *Fighters().at(0);
    // Set up as the raid arena sets up each hero it places, its skill component with it.
    gunner.InitObject();
    // The state is looked up at each poll, because the Gunner may have left the fighting state
    // since the last one.
    const auto bursting = [&gunner] {
        const auto* fighting = gunner.GetState<View::HeroStateWorldRaidFighting>();
        return fighting != nullptr && fighting->IsBursting();
    };
    // A burst comes at 3 % of the attacks: draws that bring one within the fight, whatever the tests before left.
    Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(7u));
    const bool burst = RunUntil(bursting, 100, Frame);
    const Skeletal::SkeletonAnimation* figure = gunner.HeroAnimation();
    // Read on the very frame the wait stopped, while the burst is still on.
    const float during = figure != nullptr ? figure->TimeScale() : 0;
    // If no burst came, the second wait is skipped and `ended` is false.
    const bool ended = burst && RunUntil([&] { return !bursting(); }, 5, Frame);
    const float after = figure != nullptr ? figure->TimeScale() : 0;
    // Restored before the assertions, since a failing ASSERT returns at once and would leave the
    // shared scale at 2 for later tests.
    timeScale = 1;
    ASSERT_TRUE(burst);
    ASSERT_TRUE(ended);
    EXPECT_FLOAT_EQ(during, 6);
    EXPECT_FLOAT_EQ(after, 2);
}

TEST_F(RaidFightFixture, AKnockedBackHeroLandsTwiceItsHalfWidthBackAndWalksAgainUnlessItDiedInFlight)
{
    OpenStore(0, true);
    StartFight(WorldRaidDragon::GREEN_DRAGON);
    // One frame runs before the starting position is taken.
    Fight(1);
    View::HeroObject& survivor = *Fighters().at(0);
    View::HeroObject& victim = *Fighters().at(1);
    const Engine::Vector3 from = survivor.GetTransform().LocalPosition();

    StateOf(survivor).Knockback();
    StateOf(victim).Knockback();
    // The knockback shows as a flying state only after frames have run, and the victim must be in
    // flight before it is killed.
    Fight(2);
    ASSERT_NE(victim.GetState<View::HeroStateWorldRaidFlyingKnockback>(), nullptr);
    StateOf(victim).HitRedDragonSkill();
    auto* flight = survivor.GetState<View::HeroStateWorldRaidFlyingKnockback>();
    ASSERT_NE(flight, nullptr);
    ASSERT_TRUE(RunUntil([flight] { return flight->IsFinished(); }, 3, Frame));

    const Engine::Vector3 landed = survivor.GetTransform().LocalPosition();
    // The heroes stand to the left of the dragon, so being thrown back lowers x, here by the
    // hero's full width with a tolerance of 1.
    EXPECT_NEAR(landed.x, from.x - 2 * flight->HalfWidth(), 1);
    // The landing height may differ from the start by 50 down to 100 up, with half a unit of slack
    // on both sides.
    EXPECT_GE(landed.y - from.y, -50.5f);
    EXPECT_LE(landed.y - from.y, 100.5f);
    // 30 frames, or 0.6 s, give the survivor time to get up and the model time to drop the victim
    // from the list.
    Fight(30);
    EXPECT_NE(survivor.GetState<View::HeroStateWorldRaidMove>(), nullptr);
    EXPECT_EQ(victim.GetState<View::HeroStateWorldRaidMove>(), nullptr) << "a hero killed in flight stays down";
    EXPECT_EQ(Fighters().size(), 1u);
    EXPECT_EQ(battle.DeadCount(), 1u);
}

TEST_F(RaidFightFixture, HeroesAndTheCaptainScoreAndTheCleanUpEndsWhatTheFightLeftRunning)
{
    OpenStore(1, true);
    OpenStore(3, true);
    OpenStore(2, false);
    WorldRaidDragon& dragon = StartFight(WorldRaidDragon::RED_DRAGON);
    // Waits for both sources of damage: a hero that has reached its fighting state and a captain
    // that has already scored.
    ASSERT_TRUE(RunUntil(
        [this] {
            bool fighting = false;
            for (View::HeroObject* hero : Fighters()) {
                fighting = fighting || hero->GetState<View::HeroStateWorldRaidFighting>() != nullptr;
            }
            return fighting && battle.AccumulatedCaptinScore() > 0;
        },
        20, Frame));
    // The total includes the captain's share, so a larger total proves that the heroes have scored
    // as well.
    EXPECT_GT(battle.AccumulatedDamage(), battle.AccumulatedCaptinScore());

    // Shots in flight, a breath's kill due next frame and the dragon's routines: none of them may reach the
    // model, the states or the objects once the fight is cleaned up.
    StateOf(*Fighters().at(0)).HitRedDragonSkill();
    // Called right after the hit, with no frame between, so that the kill is still pending when
    // the battle ends.
    battle.FinishBattle();
    EXPECT_FALSE(dragon.IsFighting());
    battle.CleanUpBattle();
    // Taken after the clean-up, which leaves the total readable. The 150 frames that follow, 3 s
    // in all, give late shots time to change it if they could.
    const std::int64_t total = battle.AccumulatedDamage();
    Fight(150);
    EXPECT_FALSE(battle.IsFighting());
    EXPECT_EQ(battle.AccumulatedDamage(), total);
    EXPECT_TRUE(battle.HeroList().empty());
    EXPECT_EQ(battle.DeadCount(), 0u);
    // No raid state may be left in the shared store of states, and the dragon's object must be
    // gone from the scene too.
    EXPECT_EQ(View::HeroStateWorldRaidBase::KeptCount(), 0u);
    EXPECT_EQ(Engine::FindObjectByName("Dragon"), nullptr);
}

} // namespace
} // namespace RaidTest

namespace RaidTest {
namespace {

TEST_F(RaidFightFixture, TheRaidsFightersLeaveTheTownsHeroRecordsAndCaptainRecordAlone)
{
    View::HeroObject& townHero = Novice(0);
    View::HeroState* townState = townHero.CurrentState();
    ASSERT_NE(townState, nullptr);
    Model::ObjectsStatus& objects = Model::ObjectsStatus::Instance();
    // The record is searched by pointer and not by number, because the numbers are about to
    // collide.
    ASSERT_EQ(std::count(objects.AllHeros.begin(), objects.AllHeros.end(), townState), 1);
    const Model::ICaptainState* townCaptain = Model::SuperHeroModel::Instance().CurrentState();
    ASSERT_NE(townCaptain, nullptr);

    // The raid numbers its fighters on its own, so a fighter may carry a town hero's number.
    Model::WorldRaidModel::HeroCounts = static_cast<std::int32_t>(townState->Number());
    OpenStore(5, true);
    StartFight(WorldRaidDragon::GOLD_DRAGON);
    View::HeroObject& fighter = *Fighters().at(0);
    ASSERT_EQ(StateOf(fighter).Number(), townState->Number());
    // Forces a change of state on the fighter with the shared number, the moment at which a mix-up
    // by number could replace or remove the town hero's record.
    StateOf(fighter).Knockback();
    // The captain must really have entered its raid state, or the check of the town's captain
    // record would prove nothing.
    ASSERT_TRUE(RunUntil(
        [this] {
            const View::SuperHeroObject* captain = battle.GetCaptain();
            return captain != nullptr
                && dynamic_cast<View::SuperHeroStateWorldRaidFighting*>(captain->CurrentState()) != nullptr;
        },
        20, Frame));

    EXPECT_EQ(std::count(objects.AllHeros.begin(), objects.AllHeros.end(), townState), 1);
    EXPECT_EQ(Model::SuperHeroModel::Instance().CurrentState(), townCaptain);
    // The clean-up drops the raid's states, so the captain record is checked once more after it.
    battle.CleanUpBattle();
    Fight(2);
    EXPECT_EQ(Model::SuperHeroModel::Instance().CurrentState(), townCaptain);
}

} // namespace
} // namespace RaidTest

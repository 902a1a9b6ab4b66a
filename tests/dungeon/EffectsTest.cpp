// The effect factory and the heroes' projectiles: kinds, optimise mode, flight along every axis, the class tables
// and the pool.
#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "dungeon/EffectManager.h"
#include "dungeon/HeroAttackEffect.h"
#include "engine/GameObject.h"
#include "tests/dungeon/DungeonFixture.h"

using namespace Model;
using DungeonTest::DungeonFixture;
using Engine::Vector2;

namespace {

// How many frames a flight takes to land, or -1 when it has not after 1000.
int framesToLand(ProjectileFlight flight, float frameSeconds = 1.0f / 60)
{
    // The flight is a copy, so the caller's shot is not moved. Counting starts at 1, so a shot
    // that lands on its very first step gives 1, not 0.
    for (int frame = 1; frame <= 1000; ++frame) {
        if (flight.Step(frameSeconds)) {
            return frame;
        }
    }
    return -1;
}

} // namespace

TEST(ProjectileFlight, ASteppedShotLandsOnceItPassesTheTargetAlongAnyAxis)
{
    struct Case {
        const char* what;
        Vector2 from;
        Vector2 to;
        int frames;
    };
    // Reaching the target is not yet landing: 100 units at 10 a step puts the shot on the target
    // at step 10, and step 11, which would pass it, lands. For the same reason 50 units take 6
    // steps, not 5. The diagonal is also 100 long (60, 80), which shows that the step is measured
    // along the path and not per axis. With no distance to cover, the first step lands.
    for (const Case& c : {Case{"right", {0, 0}, {100, 0}, 11}, Case{"left", {100, 0}, {0, 0}, 11},
             Case{"up", {0, 0}, {0, 100}, 11}, Case{"down", {0, 100}, {0, 0}, 11},
             Case{"diagonal", {0, 0}, {60, 80}, 11}, Case{"exactly on the target first", {0, 0}, {50, 0}, 6},
             Case{"nowhere to go", {5, 5}, {5, 5}, 1}}) {
        EXPECT_EQ(framesToLand(ProjectileFlight::Stepped(c.from, c.to, 10)), c.frames) << c.what;
    }
}

TEST(ProjectileFlight, ATimedShotLandsAfterExactlyItsFlightTime)
{
    // Half a second in steps of 1/16 is exactly 8 steps. Sixteenths have no rounding error in
    // binary, so the position can be compared exactly: after 7 steps it is 7/8 of the way, and 100
    // * 7/8 is 87.5.
    ProjectileFlight flight = ProjectileFlight::Timed({0, 0}, {100, 50}, 0.5f);
    for (int frame = 1; frame < 8; ++frame) {
        ASSERT_FALSE(flight.Step(1.0f / 16));
    }
    EXPECT_EQ(flight.Position().x, 87.5f);
    EXPECT_TRUE(flight.Step(1.0f / 16));
    EXPECT_EQ(flight.Position(), (Vector2{100, 50}));
    // A flight time of 0 is accepted and lands on the first step.
    EXPECT_EQ(framesToLand(ProjectileFlight::Timed({0, 0}, {1, 1}, 0)), 1);
}

TEST(HeroAttackTables, HitTimingsSpritesAndScalesFollowTheClass)
{
    EXPECT_FLOAT_EQ(HeroAttackEffect::EffectTiming(0), 0.4f);
    EXPECT_FLOAT_EQ(HeroAttackEffect::EffectTiming(29), 0.5f);
    // Type 22 lies between the accepted types 0 and 29, so a gap in the numbering must throw just
    // as a negative number does, rather than give some default timing.
    for (const int type : {22, -1, 31}) {
        EXPECT_THROW(HeroAttackEffect::EffectTiming(type), std::out_of_range) << type;
    }
    EXPECT_FALSE(HeroAttackEffect::IsRangeAttack(2));
    EXPECT_TRUE(HeroAttackEffect::IsRangeAttack(12));
    EXPECT_FALSE(HeroAttackEffect::IsRangeAttack(22));
    EXPECT_FLOAT_EQ(HeroAttackEffect::getSpeed(0), 0.1f);
    EXPECT_FLOAT_EQ(HeroAttackEffect::getSpeed(6), 0.8f);
    EXPECT_EQ(HeroAttackEffect::Offset(3), (Vector2{-10, -10}));
    EXPECT_EQ(HeroAttackEffect::Offset(25), (Vector2{10, 0}));
    EXPECT_EQ(HeroAttackEffect::SpriteName(3, 5), "effect_archer1");
    EXPECT_EQ(HeroAttackEffect::SpriteName(12, 3), "effect_priest");
    EXPECT_EQ(HeroAttackEffect::SpriteName(29, 5), "effect_highelfmagician_5");
    EXPECT_EQ(HeroAttackEffect::SpriteName(2, 0), "");

    struct Case {
        int type;
        int level;
        float scale;
    };
    // Type 0 starts at 0.8 and gains a hundredth of that for 50 levels: level 49 gives nothing
    // yet, level 50 gives 0.8 * 1.01 = 0.808, and level 5000 gives 100 such gains, which doubles
    // it to 1.6. Level 90000 gives the same 1.6, so the growth is capped. Types 5 and 19 start
    // from larger scales of their own.
    for (const Case c : {Case{0, 49, 0.8f}, Case{0, 50, 0.808f}, Case{0, 5000, 1.6f}, Case{0, 90000, 1.6f},
             Case{5, 0, 1.6f}, Case{19, 0, 1.4f}}) {
        EXPECT_NEAR(HeroAttackEffect::Scale(c.type, c.level), c.scale, 1e-5f) << c.type << " at " << c.level;
    }
}

TEST_F(DungeonFixture, AThiefHitsAtOnceAndALandedShotIsReusedOnlyFromTheNextFrame)
{
    int hits = 0;
    HeroAttackEffect& thief = HeroAttackEffect::GetEffect();
    // Type 2 is no range attack, so the handler runs inside Active itself, before any Update, and
    // the effect never counts as flying.
    thief.Active(2, 10, {0, 0}, {100, 0}, 0, [&hits] { ++hits; });
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(thief.IsFlying());

    // The size is read while the thief's effect is already finished but still in the same frame.
    // The next GetEffect must therefore pass over it and add one to the pool.
    const std::size_t made = HeroAttackEffect::PoolSize();
    HeroAttackEffect& archer = HeroAttackEffect::GetEffect();
    EXPECT_NE(&archer, &thief);
    EXPECT_EQ(HeroAttackEffect::PoolSize(), made + 1);
    archer.Active(3, 10, {0, 0}, {100, 0}, 0, [&hits] { ++hits; });
    archer.Update(0.3f, 0);
    EXPECT_TRUE(archer.IsFlying());
    // The count stays at 1 after this update and rises to 2 with the next, so the handler runs on
    // landing and not when the shot is launched.
    archer.Update(0.3f, 1);
    EXPECT_EQ(hits, 1);
    archer.Update(0.3f, 1);
    EXPECT_EQ(hits, 2);

    // A frame has to pass before a landed shot may be handed out again. Without it, GetEffect
    // would add another effect, as it did for the archer above.
    engine.RunFrames();
    // The pool outlives a test, so the shot handed out may be any idle one, but none is made.
    const HeroAttackEffect& reused = HeroAttackEffect::GetEffect();
    EXPECT_FALSE(reused.IsFlying());
    EXPECT_EQ(HeroAttackEffect::PoolSize(), made + 1);
}

TEST_F(DungeonFixture, AShotWithoutAHandlerHitsTheDungeonMonster)
{
    Prepare();
    const std::int64_t hp = monster.hp;
    HeroAttackEffect& shot = HeroAttackEffect::GetEffect();
    // With a null handler the landing falls back to the monster being fought and takes the second
    // argument, 7, off its hit points. Prepare comes first, and hp is read before the launch, so
    // the difference is this shot's alone.
    shot.Active(3, 7, {0, 0}, {100, 0}, 30, nullptr);
    while (shot.IsFlying()) {
        shot.Update(1.0f / 60, 1);
    }
    EXPECT_EQ(hp - monster.hp, 7);
}

TEST_F(DungeonFixture, OptimiseModeSkipsOnlyTheCosmeticEffects)
{
    // The mode is static and outlives this fixture's objects, so it is switched off again below,
    // both for the second Rescue check and for the tests that follow.
    CommonStatus::SetOptimizeMode(true);
    EXPECT_EQ(View::EffectManager::MakeEffect(EffectType::Rescue, 0, 0, 0, nullptr), nullptr);
    Engine::GameObject* fireball = View::EffectManager::MakeEffect(EffectType::FireBall, 3, 4, 0, nullptr);
    ASSERT_NE(fireball, nullptr);
    EXPECT_EQ(fireball->GetTransform().LocalPosition(), (Engine::Vector3{3, 4, 0}));
    CommonStatus::SetOptimizeMode(false);
    EXPECT_NE(View::EffectManager::MakeEffect(EffectType::Rescue, nullptr), nullptr);
    EXPECT_EQ(EffectResourcePath(EffectType::MonsterStun), "Prefab/Effect/Stun");
    // A kind that is not known throws, so it can't be mistaken for an effect left out by optimise
    // mode, which gives null.
    EXPECT_THROW(View::EffectManager::MakeEffect(static_cast<EffectType>(53), nullptr), std::invalid_argument);
}

/*
 * Steps raid dragons by hand and checks what their area attacks, frost, shield and stun do to the
 * fighters and to the damage counted. The fights here are started without placing, so the fixture
 * attaches no arena step and the dragon's seconds come from the UpdateSelf calls in the tests. In
 * the dragon tests an UpdateSelf(0) comes before the steps that are measured. Frames run through
 * Fight carry on what a step has set going, such as the attack walking from hero to hero. The last
 * test leaves the dragon alone and checks the drawing layer of a fireball and its burst.
 */
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/FireBallEffect.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "heroes/HeroStatHolder.h"
#include "platform/random/Random.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/dragon/WorldRaidGreenDragon.h"
#include "raid/state/HeroStateWorldRaidFlyingKnockback.h"
#include "raid/state/HeroStateWorldRaidMove.h"
#include "tests/raid/RaidFightFixture.h"

namespace RaidTest {
namespace {

using View::WorldRaidDragon;

// Every draw gives the same value (clamped into the range asked for), so a percent roll succeeds or fails as the
// test says.
class FixedRandom final : public Platform::Random {
public:
    explicit FixedRandom(int value)
        : m_value(value)
    {
    }
    // The upper bound is exclusive, as max - 1 shows. A value of 9999 asked for 0 to 100 gives 99,
    // and 0 gives 0. The lower bound is applied last, so an empty range such as 5 to 5 gives 5.
    int Range(int min, int max) override { return std::max(min, std::min(m_value, max - 1)); }
    // The fixed value plays no part in float draws, which give the lower bound.
    float Range(float min, float) override { return min; }

private:
    int m_value;
};

// Longer than the longest gap between two area attacks, so each step brings exactly one.
constexpr float OneAreaAttack = 8.5f;

// The count climbs from 1 to 9 over nine steps and falls back to 0 on the tenth, which is the step
// that starts the walk over the heroes.
TEST_F(RaidFightFixture, EveryTenthAreaAttackWalksAllHeroesPassingOneThatDiesOnTheWay)
{
    OpenStore(0, true);
    OpenStore(5, true);
    OpenStore(9, true);
    WorldRaidDragon& dragon = StartFight(WorldRaidDragon::BLUE_DRAGON, Model::WorldRaidRepeatModel::Type::X1, false);
    // Drops the places left empty, so that the list holds heroes only and can be indexed without
    // null checks.
    battle.FinishPlacing();
    dragon.UpdateSelf(0);
    for (int i = 0; i < 9; ++i) {
        dragon.UpdateSelf(OneAreaAttack);
        EXPECT_EQ(dragon.AOECount(), i + 1);
    }
    // A copy of the list, so the six indices stay good after the fourth hero has left the model's
    // own list.
    const std::vector<View::HeroObject*> heroes = Fighters();
    ASSERT_EQ(heroes.size(), 6u);
    // States are compared by address: a different pointer means the hero has been moved to another
    // state.
    std::vector<View::HeroState*> before;
    for (View::HeroObject* hero : heroes) {
        before.push_back(hero->CurrentState());
    }

    dragon.UpdateSelf(OneAreaAttack);
    EXPECT_EQ(dragon.AOECount(), 0);
    EXPECT_NE(heroes[0]->CurrentState(), before[0]) << "the first hero is struck at once";
    // The walk takes the heroes one after another, so right after the step the second one is still
    // untouched.
    EXPECT_EQ(heroes[1]->CurrentState(), before[1]);
    // The hero dies and leaves the fighters while the attack walks on.
    StateOf(*heroes[3]).HitRedDragonSkill();
    battle.KillHero(*heroes[3]);
    // A step of no time lets the model settle the death without moving the fight on.
    battle.Update(0);
    ASSERT_EQ(Fighters().size(), 5u);
    // Ten frames of 0.02 s are enough for the walk to reach the last hero.
    Fight(10);

    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (i == 3) {
            EXPECT_EQ(heroes[i]->CurrentState(), before[i]) << "a dead hero is passed over";
            EXPECT_TRUE(StateOf(*heroes[i]).IsDead());
        } else {
            EXPECT_NE(heroes[i]->GetState<View::HeroStateWorldRaidFlyingKnockback>(), nullptr) << "hero " << i;
        }
    }
}

// One head count to try: the first list opens stores with their enhanced hero, the second adds the
// unique one, and `slowed` is how many heroes the frost should catch.
struct SlowRow {
    std::vector<int> enhancedStores;
    std::vector<int> uniqueStores;
    int slowed;
};

class BlueFrostTest : public RaidFightFixture, public ::testing::WithParamInterface<SlowRow> { };

TEST_P(BlueFrostTest, SlowsAThirdOfTheHeroesAndNobodyBelowThree)
{
    for (const int type : GetParam().enhancedStores) {
        OpenStore(type, false);
    }
    for (const int type : GetParam().uniqueStores) {
        OpenStore(type, true);
    }
    WorldRaidDragon& dragon = StartFight(WorldRaidDragon::BLUE_DRAGON, Model::WorldRaidRepeatModel::Type::X1, false);
    battle.FinishPlacing();
    dragon.UpdateSelf(0);
    // The frost starts at 5 s and strikes when its roar ends.
    dragon.UpdateSelf(5);
    ASSERT_TRUE(dragon.IsDoingSkill());
    // 80 frames of 0.02 s make 1.6 s, in which the roar ends and the slow is dealt out.
    Fight(80);
    ASSERT_FALSE(dragon.IsDoingSkill());

    int slowed = 0;
    for (View::HeroObject* hero : Fighters()) {
        // Time left on the slow marks a hero as caught, so this has to be read before the slow
        // runs out.
        slowed += StateOf(*hero).SlowSeconds() > 0 ? 1 : 0;
    }
    EXPECT_EQ(slowed, GetParam().slowed);
}

// A unique store brings two fighters and an enhanced one brings one. The rows therefore stand for
// 2, 3 and 6 heroes, a third of which is 0, 1 and 2 once fewer than three counts as nobody.
INSTANTIATE_TEST_SUITE_P(
    HeroCounts, BlueFrostTest, ::testing::Values(SlowRow{{}, {0}, 0}, SlowRow{{5}, {0}, 1}, SlowRow{{}, {0, 5, 9}, 2}));

// One hit on the dragon: `damage` goes in, `counted` is what UnderAttack gives back, and
// `missSign` tells whether a miss effect appears. `roll` is the value FixedRandom gives to integer
// draws.
struct ShieldRow {
    const char* what;
    bool shield;
    bool fromCaptain;
    bool critical;
    int roll;
    std::int64_t damage;
    std::int64_t counted;
    bool missSign;
};

class GreenShieldTest : public RaidFightFixture, public ::testing::WithParamInterface<ShieldRow> { };

TEST_P(GreenShieldTest, LetsOnlyCriticalHitsThroughTenfold)
{
    const ShieldRow& row = GetParam();
    WorldRaidDragon& dragon = StartFight(WorldRaidDragon::GREEN_DRAGON, Model::WorldRaidRepeatModel::Type::X1, false);
    dragon.UpdateSelf(0);
    if (row.shield) {
        dragon.UpdateSelf(View::WorldRaidGreenDragon::SkillInterval);
        ASSERT_TRUE(dragon.IsDoingSkill());
    }
    // A bare state is enough as the attacker, because UnderAttack takes the hero's state and not
    // its figure.
    auto& physical = View::HeroStateWorldRaidBase::Make<View::HeroStateWorldRaidMove>();
    physical.LoadStat(std::make_shared<Model::HeroStatHolder>(0, 0, 0, 0, true, false, false));
    // Installed only after the fight and the shield have started, so the fixed roll bears on the
    // hit alone.
    Platform::Random::SetInstance(std::make_unique<FixedRandom>(row.roll));

    // A null attacker stands for the captain.
    EXPECT_EQ(dragon.UnderAttack(row.fromCaptain ? nullptr : &physical, row.damage, row.critical), row.counted)
        << row.what;
    EXPECT_EQ(CountNamed(dragon.GetTransform(), "DragonMissEffect"), row.missSign ? 1 : 0) << row.what;
}

// With the shield up, 100 critical damage counts as 1000. The roll of 0 turns a hero away but not
// the captain, and a hit of 0 damage shows no miss sign.
INSTANTIATE_TEST_SUITE_P(Hits, GreenShieldTest,
    ::testing::Values(ShieldRow{"no shield", false, false, false, 0, 100, 100, false},
        ShieldRow{"a plain hit on the shield", true, false, false, 9999, 100, 0, true},
        ShieldRow{"a hit of nothing", true, false, true, 9999, 0, 0, false},
        ShieldRow{"the captain's critical hit, whatever the roll", true, true, true, 0, 100, 1000, false},
        ShieldRow{"a hero's critical hit past the roll", true, false, true, 9999, 100, 1000, false},
        ShieldRow{"a hero's critical hit the roll turns away", true, false, true, 0, 100, 0, true}));

TEST_F(RaidFightFixture, TheGreenShieldRenewsOnceAtTheSkillGuardNotAtEveryStepAfterIt)
{
    WorldRaidDragon& dragon = StartFight(WorldRaidDragon::GREEN_DRAGON, Model::WorldRaidRepeatModel::Type::X1, false);
    dragon.UpdateSelf(0);
    dragon.UpdateSelf(View::WorldRaidGreenDragon::SkillInterval);
    ASSERT_TRUE(dragon.IsDoingSkill());
    EXPECT_EQ(CountNamed(dragon.GetTransform(), "GreenDragonShield"), 1);

    // Steps of the fight without the dragon's roar looping, so only the guard renews the glow.
    for (int step = 0; step < 99; ++step) {
        dragon.UpdateSelf(0.1f);
    }
    EXPECT_TRUE(dragon.IsDoingSkill());
    EXPECT_EQ(CountNamed(dragon.GetTransform(), "GreenDragonShield"), 2);
    dragon.UpdateSelf(0.1f);
    EXPECT_FALSE(dragon.IsDoingSkill()) << "the shield keeps its own 10 s";
}

TEST_F(RaidFightFixture, AStunnedDragonResumesItsAreaIntervalWhereItStopped)
{
    WorldRaidDragon& dragon = StartFight(WorldRaidDragon::GOLD_DRAGON, Model::WorldRaidRepeatModel::Type::X1, false);
    dragon.UpdateSelf(0);
    dragon.UpdateSelf(1);
    dragon.Stun(3);
    // The 2.5 s fall wholly within the 3 s stun, so the step reports false and the area interval
    // stays at 1 s.
    EXPECT_FALSE(dragon.UpdateSelf(2.5f));
    EXPECT_FLOAT_EQ(dragon.AOEElapsed(), 1);
    // Half of this second uses up the stun and the other half goes to the interval: 1 + 0.5 = 1.5.
    EXPECT_TRUE(dragon.UpdateSelf(1));
    EXPECT_FLOAT_EQ(dragon.AOEElapsed(), 1.5f);
}

} // namespace
} // namespace RaidTest

namespace RaidTest {
namespace {

// The sorting layers of every widget at or under `root`.
std::set<std::string> layers(const Engine::Transform& root)
{
    // Merging into a set folds repeats together, so a result of one name proves that every widget
    // in the tree shares that layer.
    std::set<std::string> found;
    for (const UI::Widget* widget : root.Owner().GetComponents<UI::Widget>()) {
        found.insert(widget->SortingLayer());
    }
    for (const Engine::Transform* child : root.Children()) {
        const std::set<std::string> below = layers(*child);
        found.insert(below.begin(), below.end());
    }
    return found;
}

TEST_F(RaidFightFixture, AFireballOfTheRaidFightAndItsBurstDrawAboveTheFigures)
{
    StartFight(View::WorldRaidDragon::RED_DRAGON, Model::WorldRaidRepeatModel::Type::X1, false);
    bool landed = false;
    // The callback writes to a local by reference, so the ball has to land before the test
    // returns.
    View::FireBallEffect& ball = View::FireBallEffect::MakeBigOne(
        &area->GetTransform(), {500, 180, 0}, {}, 0.1f, [&landed] { landed = true; });
    // Equality with a set of one also demands that the ball has a widget at all, since an empty
    // tree would give an empty set.
    EXPECT_EQ(layers(ball.GetTransform()), std::set<std::string>{"TowerUI"});
    Fight(10);
    ASSERT_TRUE(landed);
    const Engine::Transform* burst = nullptr;
    // The burst is looked for directly under the area, beside the ball and not beneath it.
    for (const Engine::Transform* child : area->GetTransform().Children()) {
        if (child->Owner().Name().find("BigExplosion") != std::string::npos) {
            burst = child;
        }
    }
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(layers(*burst), std::set<std::string>{"TowerUI"});
}

} // namespace
} // namespace RaidTest

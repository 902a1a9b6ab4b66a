// What a hero does at a touch, a hit and a death, and how it walks, on heroes of the real journey.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/ObjectsStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateBase.h"
#include "dungeon/view/HeroStateFighting.h"
#include "dungeon/view/HeroStateGoingBattlePosition.h"
#include "dungeon/view/HeroStateGoingToPortal.h"
#include "dungeon/view/HeroStateNovice.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "framework/model/MemoryStream.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStat.h"
#include "tests/dungeon/HeroFieldFixture.h"

namespace DungeonTest {
namespace {

namespace HeroClass = Model::HeroClass;

using namespace View;
using Bonus = HeroState::Bonus;

// Brings heroes into a state by letting the game run until they reach it, so every case starts
// from a state that was entered the normal way. The tests then act on the hero, call Run where an
// effect needs an update to show, and compare the hero with the shared model singletons, the
// battle, the status and the object lists. Several tests keep two heroes at once or reuse heroes
// across cases, so the order of their steps matters.
class HeroStatesTest : public HeroFieldFixture {
protected:
    void SetUp() override
    {
        HeroFieldFixture::SetUp();
        // It outlives every test's fight.
        monster.hp = monster.maxHP = 1'000'000'000'000;
    }

    // Returns a hero that has entered the fight. The wait is checked with EXPECT because gtest's
    // ASSERT needs a function returning void, so after a timeout the hero is still returned and
    // its fighting state is null.
    HeroObject& Fighter(int type = 0)
    {
        HeroObject& hero = Novice(type);
        EXPECT_TRUE(RunUntil([&] { return hero.GetState<HeroStateFighting>() != nullptr; }, 240));
        Run(1);
        return hero;
    }

    // Stops at the walk to the portal, a state met earlier than the fight, so a caller that runs
    // on for long loses it.
    HeroObject& WalkingToPortal()
    {
        HeroObject& hero = Novice(0);
        EXPECT_TRUE(RunUntil([&] { return hero.GetState<HeroStateGoingToPortal>() != nullptr; }, 120));
        Run(1);
        return hero;
    }

    // Hits until one lands (the hero may evade): true once `landed` says so.
    static bool HitUntil(HeroObject& hero, std::int64_t damage, const std::function<bool()>& landed)
    {
        // `landed` is asked before every hit, so no second hit follows the one that counted. After
        // 50 evaded hits the loop gives up, and the last call tells a success on the final try
        // from a failure.
        for (int tries = 0; tries < 50 && !landed(); ++tries) {
            hero.UnderAttack(damage);
        }
        return landed();
    }
};

// Both heroes are kept through the whole table, so applied bonuses add up and the checks after the
// loop can measure them together.
TEST_F(HeroStatesTest, ATouchBonusShowsInTheBalloonAndATapAppliesItOnlyWhereItBelongs)
{
    HeroObject& fighter = Fighter();
    HeroObject& walker = WalkingToPortal();
    struct Case {
        const char* name;
        bool onWalker;
        std::int32_t kind;
        bool applied;
    };
    const std::vector<Case> cases{
        {"speed on the road", true, Bonus::Speed, true},
        {"gold on the road", true, Bonus::Gold, true},
        {"heal on the road", true, Bonus::Heal, false},
        {"speed in the fight", false, Bonus::Speed, false},
        {"damage in the fight", false, Bonus::Damage, true},
        {"shield in the fight", false, Bonus::Shield, true},
        {"heal in the fight", false, Bonus::Heal, true},
    };
    // Read before any bonus is set, as the base for the triple speed checked after the loop.
    const float walkingSpeed = walker.GetState<HeroStateGoingToPortal>()->WalkingSpeed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroObject& hero = c.onWalker ? walker : fighter;
        // Held across the tap, so the checks below look at the very state that was offered the
        // bonus.
        HeroState& state = *hero.CurrentState();
        // Taken anew for each case, since the gold case raises it for the ones that follow.
        const std::int64_t gold = Model::CommonStatus::Instance().Gold.Value();
        hero.SetBonus(c.kind);
        // The balloon follows the state on an update, so it can be read only after this step.
        Run(1);
        ASSERT_TRUE(hero.TouchBonusBallon->Owner().ActiveSelf());
        EXPECT_EQ(hero.ShownTouchBonus(), c.kind);
        EXPECT_EQ(hero.TouchBonus->SpriteName(), HeroObject::getTouchBonusSpriteName(c.kind));

        hero.btnTouchBonus();
        EXPECT_FALSE(state.HasBonus(c.kind));
        // One set of bits holds both stages of a bonus: `kind` is the offer and `kind +
        // PendingKinds` the applied one. A tap clears the offer in either case, and sets the
        // second bit only where the bonus suits the state.
        EXPECT_EQ(state.HasBonus(c.kind + HeroState::PendingKinds), c.applied);
        EXPECT_FALSE(hero.TouchBonusBallon->Owner().ActiveSelf());
        EXPECT_EQ(Model::CommonStatus::Instance().Gold.Value() > gold, c.kind == Bonus::Gold);
        // A kind given once is not offered again.
        EXPECT_EQ(state.CanSetBonus(c.kind), !c.applied);
    }

    // What the applied bonuses do: triple speed on the road, a fifth more damage, a shield of 30 % in the fight.
    auto& walking = *walker.GetState<HeroStateGoingToPortal>();
    Run(1);
    EXPECT_FLOAT_EQ(walking.WalkingSpeed(), 3 * walkingSpeed);
    auto& fighting = *fighter.GetState<HeroStateFighting>();
    const std::int64_t stat = fighting.Stat().Damage();
    // The extra fifth is cut to a whole number before it is added: a stat of 104 gives 20.8, so
    // 20, and a damage of 124.
    EXPECT_EQ(fighting.Damage(), stat + static_cast<std::int64_t>(0.2f * static_cast<float>(stat)));
    const std::int64_t hp = fighting.HP();
    // Stopping at the first change of HP makes the loss that of a single hit, which the next check
    // needs: 100 less 30 % is 70.
    ASSERT_TRUE(HitUntil(fighter, 100, [&] { return fighting.HP() != hp; }));
    EXPECT_EQ(hp - fighting.HP(), 70);
}

// The mark is what IsExistUniqueHero reports. It must go with the hero's death, or no later unique
// hero could be told from the dead one, and stay when the hero revives.
TEST_F(HeroStatesTest, AUniqueHeroKeepsItsMarkOnlyWhenAClassReactionBringsItBack)
{
    // The heroes made below are unique because the class has a finished store with a raised unique
    // level. The controller is told of the change after both are in place.
    PutFinishedStore(HeroClass::BlackMagician);
    Model::ZadaradeveStatus::Instance().getStatus(HeroClass::BlackMagician).UpgradeUniqueLevel();
    Controller().MarkLandChanged();
    for (const bool revives : {true, false}) {
        SCOPED_TRACE(revives ? "revived" : "dead");
        // The Black Magician's class reaction, its revival, comes by chance: one deadly hit each on new heroes
        // until one shows the outcome looked at.
        HeroObject* shown = nullptr;
        for (int tries = 0; tries < 100 && shown == nullptr; ++tries) {
            HeroObject& hero = Fighter(HeroClass::BlackMagician);
            ASSERT_NE(hero.CurrentState(), nullptr);
            ASSERT_TRUE(hero.CurrentState()->IsUnique());
            // This also guards the loop: the mark has to be there before the hit, or its absence
            // afterwards would prove nothing.
            ASSERT_TRUE(Model::HeroModel::Instance().IsExistUniqueHero(HeroClass::BlackMagician));
            hero.UnderAttack(1'000'000'000'000);
            // In the first round a survivor is wanted, in the second a dead hero. The other
            // outcome is cleared away before the next try.
            if (hero.IsAlive() == revives) {
                shown = &hero;
            } else if (hero.IsAlive()) {
                // Reached in the second round when the hero revived. It is hit until it stays
                // dead, so that it doesn't remain in the field with the mark beside the next hero.
                ASSERT_TRUE(HitUntil(hero, 1'000'000'000'000, [&] { return !hero.IsAlive(); }));
                Run(1);
            } else {
                Run(1);
            }
        }
        ASSERT_NE(shown, nullptr);
        HeroObject& hero = *shown;
        EXPECT_EQ(Model::HeroModel::Instance().IsExistUniqueHero(HeroClass::BlackMagician), revives);
        EXPECT_EQ(hero.IsAlive(), revives);
        EXPECT_EQ(Model::BattleModel::Instance().IsInField(hero), revives);
        if (revives) {
            // The revived hero still holds the mark, so the field is emptied here. That shows the
            // mark is given up in the end, and lets the second round begin without it.
            ASSERT_TRUE(DrainField(60));
            EXPECT_FALSE(Model::HeroModel::Instance().IsExistUniqueHero(HeroClass::BlackMagician));
        }
        Run(1);
    }
}

// A hero on its way to its battle position is counted as moving, not yet as fighting, and a death
// there has to undo that count.
TEST_F(HeroStatesTest, AHeroKilledWhileWalkingInLeavesTheMovingListToo)
{
    HeroObject& hero = Novice(0);
    ASSERT_TRUE(RunUntil([&] { return hero.GetState<HeroStateGoingBattlePosition>() != nullptr; }, 200));
    Run(1);
    Model::BattleModel& battle = Model::BattleModel::Instance();
    ASSERT_EQ(battle.MovingHeroCount(), 1u);
    // Not the monster's own attack, which removes its victims itself: a hit that takes all HP.
    ASSERT_TRUE(HitUntil(hero, 1'000'000'000'000, [&] { return !battle.IsInField(hero); }));
    EXPECT_EQ(battle.MovingHeroCount(), 0u);
    EXPECT_EQ(battle.FightingHeroCount(), 0u);
    EXPECT_TRUE(Model::ObjectsStatus::Instance().AllHeros.empty());
    Run(1);
    // The hero object itself is looked at one update later: it has left the playing ones and waits
    // in the pool for reuse.
    EXPECT_EQ(Controller().PlayingCount(), 0u);
    EXPECT_EQ(Controller().PoolCount(), 1u);
}

TEST_F(HeroStatesTest, AHeroObjectThatIsDestroyedLeavesEveryListFirst)
{
    HeroObject& fighter = Fighter();
    HeroObject& walker = WalkingToPortal();
    ASSERT_EQ(Model::ObjectsStatus::Instance().AllHeros.size(), 2u);
    // The game object is destroyed from outside, with no death or walk home before it, so the
    // lists can be cleared only by the destruction itself.
    fighter.Owner().Destroy();
    walker.Owner().Destroy();
    Run(1);
    EXPECT_TRUE(Model::ObjectsStatus::Instance().AllHeros.empty());
    EXPECT_TRUE(Model::BattleModel::Instance().InFieldHeros().empty());
    EXPECT_EQ(Model::BattleModel::Instance().FightingHeroCount(), 0u);
    EXPECT_TRUE(HeroState::InVillagePurchasedHeros().empty());
    EXPECT_EQ(Controller().PlayingCount(), 0u);
    // Unlike a dead hero, a destroyed one must not reach the pool, where a later hero would be
    // given a dead object.
    EXPECT_EQ(Controller().PoolCount(), 0u);
    // The next hero is a new object and fights as ever.
    HeroObject& next = Fighter();
    EXPECT_NE(next.GetState<HeroStateFighting>(), nullptr);
}

// Reads the saved bytes field by field and then loads them again, so a change in order or width on
// either side shows.
TEST_F(HeroStatesTest, TheSavedHeroLayoutAlwaysHoldsTheCharacterBeforeTheTouchBits)
{
    HeroObject& hero = Novice(0);
    HeroStateNovice& state = *hero.GetState<HeroStateNovice>();
    state.SetBonus(Bonus::Gold);
    // MERCIFUL is a known kind and is stored as 6; 9 is cast from outside the kinds and must be
    // stored as 0.
    for (const auto who : {HeroState::IAM::MERCIFUL, static_cast<HeroState::IAM>(9)}) {
        state.SetWhoAmI(who);
        QMModel::MemoryStream bytes;
        state.SaveSelf(bytes);
        // Writing left the position at the end, so the stream is rewound before reading.
        bytes.Seek(0);
        QMModel::QMBinaryStream read(bytes);
        EXPECT_EQ(read.ReadInt32(), HeroStateNovice::StateType);
        read.ReadSingle();
        read.ReadSingle();
        const std::int32_t points = read.ReadInt32();
        // Each waypoint takes two floats. With n waypoints the whole record is 40 + 8n bytes, so
        // 56 for two of them.
        for (std::int32_t i = 0; i < 2 * points; ++i) {
            read.ReadSingle();
        }
        EXPECT_EQ(read.ReadInt64(), state.Number());
        EXPECT_EQ(read.ReadInt32(), -1);
        read.ReadSingle();
        // A character outside the kinds is written as a plain one, so the touch bits stay where they belong.
        EXPECT_EQ(read.ReadInt32(), who == HeroState::IAM::MERCIFUL ? 6 : 0);
        EXPECT_EQ(read.ReadInt32(), state.TouchBits());

        // LoadSelf starts behind the state type, which is the first four bytes.
        bytes.Seek(4);
        HeroStateNovice& loaded = StatePool<HeroStateNovice>::getObject();
        loaded.LoadSelf(bytes, 0);
        EXPECT_EQ(loaded.TouchBits(), state.TouchBits());
        EXPECT_EQ(loaded.Number(), state.Number());
        // Nothing may be left over, or whatever is stored after this hero would be read from the
        // wrong place.
        EXPECT_EQ(bytes.Remaining(), 0u);
        // The state was taken from the pool by hand and belongs to no hero, so it is given back by
        // hand.
        loaded.ReturnObject();
    }
    // A stream without any bytes has no state type to read, and that must end in an exception, not
    // in a hero without a state.
    EXPECT_THROW(HeroState::Load(*std::make_unique<QMModel::MemoryStream>(), 0), std::runtime_error);
}

// The walk of every state on its own: a state that only walks the waypoints it is given.
class WalkingState final : public HeroStateBase {
public:
    // Replaces the waypoints left from an earlier call; they are walked from front to back.
    void Walk(std::vector<Engine::Vector3> points) { m_movingPoints = std::move(points); }

protected:
    // Empty, so the state starts without waypoints of its own and the test decides all of them.
    void Initialize() override { }
};

TEST_F(HeroStatesTest, AWalkStopsOnEachWaypointAndStandsStillWithoutTimeOrWaypoints)
{
    HeroObject& owner = Controller().getHeroObject();
    owner.GetTransform().SetLocalPosition({100, -300, 0});
    WalkingState walk;
    // The owner and controller are set first, then the state is started and updated once, as the
    // walk moves the owner's transform.
    walk.Setup(&owner, &Controller());
    walk.Initializer();
    walk.Update();
    // Without waypoints there is nothing to walk, whatever the time given.
    EXPECT_FALSE(walk.Moving(1, 50));
    walk.Walk({{200, -300, 0}, {200, -100, 0}});
    struct Step {
        float seconds;
        bool walking;
        Engine::Vector3 at;
        std::size_t pointsLeft;
    };
    // The first update puts z on y, for the depth of the walkers. At 50 a second the third step would pass the
    // first waypoint and stops on it, the rest not carried over.
    const std::vector<Step> steps{{0, true, {100, -300, -300}, 2}, {1, true, {150, -300, -300}, 2},
        {1.5f, true, {200, -300, -300}, 1}, {2, true, {200, -200, -200}, 1}, {10, true, {200, -100, -100}, 0},
        {1, false, {200, -100, -100}, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.seconds);
        // The result tells whether there was a waypoint to walk to at the start of the call: the
        // 10 s step empties the list and still returns true, and the one after it returns false.
        // The 1.5 s step could cover 75 but has 50 left, so 25 are lost.
        EXPECT_EQ(walk.Moving(step.seconds, 50), step.walking);
        EXPECT_EQ(owner.GetTransform().LocalPosition(), step.at);
        EXPECT_EQ(walk.MovingPoints().size(), step.pointsLeft);
    }
    // The last leg is straight up, so the hero still faces the way of the leg before it, to the
    // right.
    EXPECT_TRUE(walk.DirectionRight());
}

} // namespace
} // namespace DungeonTest

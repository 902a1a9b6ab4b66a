// The dungeon items at work in the field: the timed items, the turrets, the gates, the gold bonus and the
// soul-stone collector, each as a table of cases where the cases differ only in numbers.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "dungeon/BattleFieldTouch.h"
#include "dungeon/BattleModel.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/MonsterModel.h"
#include "dungeon/view/DungeonDecoBarrierGate.h"
#include "dungeon/view/DungeonDecoDevilShrine.h"
#include "dungeon/view/DungeonDecoDuplicatorGate.h"
#include "dungeon/view/DungeonDecoGreatRescue.h"
#include "dungeon/view/DungeonDecoRescue.h"
#include "dungeon/view/DungeonDecoSoulstoneCollector.h"
#include "dungeon/view/DungeonDecoTurret.h"
#include "dungeon/view/GoldBonusDeco.h"
#include "dungeon/view/IGateHero.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "dungeon/view/StunDeco.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "heroes/SuperHeroModel.h"
#include "tests/dungeon/DungeonFixture.h"

namespace DungeonTest {
namespace {

using Items = Model::DungeonDecoStatus::Items;
using Model::DungeonDecoStatus;
using namespace View;

// Drives one item view at a time by hand: a test makes the view, runs one frame, then calls Step
// with chosen seconds and looks at what reached the fixture's monster, heroes or captain. Dungeon
// state lives in singletons such as DungeonDecoStatus, so a test with several cases has to reset
// what the previous case left there.
class DungeonItemViewsTest : public DungeonFixture {
protected:
    DungeonItemViewsTest()
    {
        LoadWidgetScene();
        Prepare();
    }

    // An item's view on a new object, placed and at `level` when asked, and started.
    template <class T> T& make(std::optional<Items> placed = std::nullopt, int level = 0)
    {
        // The item is placed before the view exists, so the view finds it and its level already in
        // DungeonDecoStatus when it starts. Without a placed item the view starts with its image
        // hidden.
        if (placed) {
            place(*placed, level);
        }
        Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateObject("Item");
        auto& view = object.AddComponent<T>();
        // The image is set before the caller runs the first frame, since the view shows or hides
        // it from then on. The view comes back before any frame has run, so callers run one before
        // they step it.
        view.ItemImage = &child(object).AddComponent<UI::Sprite>();
        return view;
    }

    // The image is a separate object under the item, so hiding it leaves the item's own object and
    // its view active.
    Engine::GameObject& child(Engine::GameObject& parent)
    {
        Engine::GameObject& object = parent.GetScene().CreateObject("Image");
        object.GetTransform().SetParent(&parent.GetTransform());
        return object;
    }

    // The level is reached by upgrades: level 2 is one placement and two calls of Upgrade. Callers
    // that run a table of cases reset the status before each case, so that upgrades of one case do
    // not count in the next.
    static void place(Items item, int level)
    {
        DungeonDecoStatus::Instance().PlaceItem(item);
        for (int i = 0; i < level; ++i) {
            DungeonDecoStatus::Instance().Upgrade(item);
        }
    }
};

// A hero walking in past the gates, which copy it or give it a barrier.
class GateHero final : public View::IGateHero {
public:
    // The copy belongs to the scene and is held by reference, so it has to outlive this hero.
    explicit GateHero(Engine::GameObject& copy)
        : m_copy(copy)
    {
    }
    int GateClass() override { return heroClass; }
    Engine::Transform& GateSpot() override { return m_copy.GetTransform(); }
    // Hands out the same object at every call, put back to the origin first. The local position
    // read afterwards is therefore the shift of the latest copy alone and not a sum of earlier
    // ones.
    Engine::Transform* CloneAtGate() override
    {
        ++copies;
        m_copy.GetTransform().SetLocalPosition({0, 0, 0});
        return &m_copy.GetTransform();
    }
    void SetBarrierDuration(float seconds) override
    {
        ++barriers;
        barrierSeconds = seconds;
    }

    // Set by the test before the hero walks in; the gate reads it through GateClass. The counters
    // below only grow, so the test sets them to zero between cases.
    int heroClass = 0;
    int copies = 0;
    int barriers = 0;
    float barrierSeconds = 0;

private:
    Engine::GameObject& m_copy;
};

// One item at one level, stepped twice. For an item that keeps its remainder, timerAfter is first
// plus second less the interval: 9.9 + 0.35 - 10 leaves 0.25 for the stun, and 29.5 + 0.75 - 30
// leaves 0.25 for the shrine. For one that starts over it is 0.
struct TimedCase {
    const char* name;
    Items item;
    int level;
    float first; // seconds stepped before the interval is reached: nothing happens
    float second; // the step that reaches it
    float timerAfter; // what the timer keeps
};

// Each case steps its view to just short of the interval, checks that nothing happened, then steps
// past it and checks both the timer and the effect. The switch on the item picks the view type
// first and the expected effect later, so a new item in the table needs a branch in both.
TEST_F(DungeonItemViewsTest, TimedItemsActWhenTheirTimerReachesTheInterval)
{
    const TimedCase cases[] = {
        {"stun keeps its remainder", Items::Stun, 0, 9.9f, 0.35f, 0.25f},
        {"rescue starts over", Items::Rescue, 0, 4.9f, 0.35f, 0},
        {"rescue at level 2 every 3 s", Items::Rescue, 2, 2.9f, 0.2f, 0},
        {"great rescue at level 5 every 25 s", Items::GrateRescue, 5, 24.9f, 0.2f, 0},
        {"devil shrine keeps its remainder", Items::DevilShrine, 10, 29.5f, 0.75f, 0.25f},
    };
    FakeHero& hurt = AddFighter(1);
    FakeHero& healthy = AddFighter(2);
    // Only this hero is wounded, which lets the rescue cases tell an item that heals the wounded
    // one from the great rescue, which reaches both heroes.
    hurt.state.hp = 50;
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one status, one monster and two heroes, so all that the checks below
        // read is cleared first. Rescue stands in the table twice, at level 0 and at level 2.
        DungeonDecoStatus::Instance().Reset();
        monster.stuns.clear();
        monster.hpRates.clear();
        hurt.state.rescued = healthy.state.rescued = 0;
        DungeonDecoTimedItem* view = nullptr;
        switch (c.item) {
        case Items::Stun:
            view = &make<StunDeco>(c.item, c.level);
            break;
        case Items::Rescue:
            view = &make<DungeonDecoRescue>(c.item, c.level);
            break;
        case Items::GrateRescue:
            view = &make<DungeonDecoGreatRescue>(c.item, c.level);
            break;
        default:
            view = &make<DungeonDecoDevilShrine>(c.item, c.level);
        }
        engine.RunFrames(1, 0);
        view->Step(c.first);
        EXPECT_TRUE(monster.stuns.empty() && monster.hpRates.empty() && hurt.state.rescued == 0);
        view->Step(c.second);
        // A tolerance is needed because sums such as 9.9f + 0.35f are not exact in float.
        EXPECT_NEAR(view->Timing(), c.timerAfter, 1e-4);
        switch (c.item) {
        case Items::Stun:
            EXPECT_EQ(monster.stuns, std::vector<float>{1});
            break;
        case Items::Rescue:
            EXPECT_EQ(hurt.state.rescued, 1);
            EXPECT_EQ(healthy.state.rescued, 0);
            break;
        case Items::GrateRescue:
            EXPECT_EQ(hurt.state.rescued + healthy.state.rescued, 2);
            break;
        default:
            // An assertion and not an expectation, since the next line reads the first element and
            // must not run on an empty list.
            ASSERT_EQ(monster.hpRates.size(), 1u);
            EXPECT_FLOAT_EQ(monster.hpRates[0], 0.8f);
        }
        // The view goes before the next case, so that no earlier item is left acting on the same
        // monster and heroes.
        view->Owner().Destroy();
    }
}

// Covers both sides of a purchase: a view whose item is not placed ignores even a step of 100 s,
// and the same view works once it hears of the purchase.
TEST_F(DungeonItemViewsTest, AnItemNotPlacedNeverActs)
{
    StunDeco& stun = make<StunDeco>();
    engine.RunFrames(1, 0);
    stun.Step(100);
    EXPECT_TRUE(monster.stuns.empty());
    EXPECT_FALSE(stun.ItemImage->Owner().ActiveSelf());

    place(Items::Stun, 1);
    // The status is changed first and the view told afterwards. One step of 10 s then gives a
    // single stun, of 2 s at level 1 where the table above has 1 s at level 0.
    stun.Purchased(Items::Stun);
    EXPECT_TRUE(stun.ItemImage->Owner().ActiveSelf());
    stun.Step(10);
    EXPECT_EQ(monster.stuns, std::vector<float>{2});
}

// Only the third turret is placed, so the whole drop in the monster's hp is one shot. The captain
// deals 1000: level 0 passes that on unchanged and level 10 makes it 22000.
TEST_F(DungeonItemViewsTest, TurretsFireHalfASecondApartForTheirLevelsPercentOfTheCaptainsDamage)
{
    struct Case {
        const char* name;
        int level;
        bool captainInField;
        std::int64_t expected;
    };
    // Read from the model and not written as a number, so the expected damage follows the game's
    // own buff. The product is cut to a whole number by the cast in the table.
    const float buff = Model::SuperHeroModel::Instance().DamageBuff();
    const Case cases[] = {
        {"level 0: the captain's damage", 0, false, 1000},
        {"level 10: 22 times it", 10, false, 22000},
        {"the captain's buff in the field", 0, true, static_cast<std::int64_t>(1000 * buff)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DungeonDecoStatus::Instance().Reset();
        Prepare();
        // Strong enough to survive every shot.
        monster.hp = monster.maxHP = 1'000'000;
        // The largest shot, 22000, leaves 978000, so the monster does not die in a case and the
        // drop from full is the whole shot.
        const std::int64_t full = monster.hp;
        Model::BattleModel::Instance().SetCaptainInField(c.captainInField);
        place(Items::Turret3, c.level);
        DungeonDecoTurret& turrets = make<DungeonDecoTurret>();
        // Every slot gets a sprite although one turret is placed, because the view shows or hides
        // the picture of each turret.
        for (std::size_t i = 0; i < DungeonDecoTurret::Count; ++i) {
            turrets.Turrets[i] = &child(turrets.Owner()).AddComponent<UI::Sprite>();
        }
        engine.RunFrames(1, 0);
        // The third turret's timer starts at 0 and its interval is 4 s.
        turrets.Step(3.99f);
        EXPECT_EQ(monster.hp, full);
        // 3.99 + 0.02 comes to 4.01 s, just past the interval of 4 s, so exactly one shot is due.
        turrets.Step(0.02f);
        EXPECT_EQ(full - monster.hp, c.expected);
        turrets.Owner().Destroy();
        // A frame runs after the destruction so that the next case starts without the old turrets.
        engine.RunFrames(1, 0);
    }
}

TEST_F(DungeonItemViewsTest, ATurretBoughtLaterStartsFromItsFirstDelayAndNoneFiresWithoutACaptain)
{
    DungeonDecoTurret& turrets = make<DungeonDecoTurret>();
    for (std::size_t i = 0; i < DungeonDecoTurret::Count; ++i) {
        turrets.Turrets[i] = &child(turrets.Owner()).AddComponent<UI::Sprite>();
    }
    engine.RunFrames(1, 0);
    const std::int64_t full = monster.hp;
    // Time that passes before the purchase must not count. Were these 100 s kept on the timer, the
    // first turret would fire in the step of 4.9 s below.
    turrets.Step(100);
    place(Items::Turret1, 0);
    turrets.Purchased(Items::Turret1);
    EXPECT_TRUE(turrets.Turrets[0]->Owner().ActiveSelf());
    EXPECT_FALSE(turrets.Turrets[1]->Owner().ActiveSelf());
    // The first turret starts at -1 s: a shot after 5 s, not at once.
    turrets.Step(4.9f);
    EXPECT_EQ(monster.hp, full);
    // The captain goes before the step that brings the timer from 3.9 to 4.1 s, past the interval
    // of 4 s. The missing shot is then due to the missing captain and not to the timer.
    captain.stats.reset();
    turrets.Step(0.2f);
    EXPECT_EQ(monster.hp, full) << "no captain, no shot";
    EXPECT_EQ(turrets.TotalDamagePerSeconds(), 0);

    // With 400 damage and 4 s between shots each turret gives 100 a second, so two placed turrets
    // give 200.
    captain.stats = Model::CaptainStats{400, 1};
    place(Items::Turret2, 0);
    turrets.Purchased(Items::Turret2);
    EXPECT_EQ(turrets.TotalDamagePerSeconds(), 200) << "400 every 4 s from each of two turrets";
}

// Both gates see the same hero at each entrance, so the cases show that the class limits the
// copies but not the barriers.
TEST_F(DungeonItemViewsTest, TheDuplicatorCopiesStoreClassesOnlyAndTheBarrierGateGuardsAnyone)
{
    Engine::GameObject& copy = Engine::SceneManager::GetActiveScene().CreateObject("Copy");
    GateHero hero(copy);
    // At their top levels both act on one hero in five.
    DungeonDecoDuplicatorGate& duplicator = make<DungeonDecoDuplicatorGate>(Items::DupGate, 15);
    DungeonDecoBarrierGate& barrier = make<DungeonDecoBarrierGate>(Items::BarrierGate, 15);
    engine.RunFrames(1, 0);
    struct Case {
        int heroClass;
        bool copied;
    };
    // Classes 22 and 23 stand on the two sides of the limit: 22 is still copied and 23 is not.
    for (const Case c : {Case{0, true}, Case{21, true}, Case{22, true}, Case{23, false}, Case{30, false}}) {
        SCOPED_TRACE(c.heroClass);
        hero.heroClass = c.heroClass;
        hero.copies = hero.barriers = 0;
        // One in five of 200 entrances is about 40, with a spread of about 6. The bounds of 10 and
        // 80 below lie so far out that chance alone will hardly ever fail the test.
        for (int i = 0; i < 200; ++i) {
            duplicator.Entrance(hero);
            barrier.Entrance(hero);
            // A copy is shifted by a whole number from -70 to 69, so 70 itself is excluded. On a
            // pass without a copy this reads the last shift again, which still has to fit.
            const float shift = copy.GetTransform().LocalPosition().y;
            EXPECT_TRUE(shift >= -70 && shift <= 69 && shift == std::floor(shift)) << shift;
        }
        EXPECT_EQ(hero.copies > 0, c.copied);
        EXPECT_LT(hero.copies, 80);
        EXPECT_GT(hero.barriers, 10);
        EXPECT_LT(hero.barriers, 80);
    }
    EXPECT_FLOAT_EQ(hero.barrierSeconds, 5);
}

TEST_F(DungeonItemViewsTest, TheGoldBonusPaysOnEveryNthCountedTouch)
{
    struct Case {
        int level;
        int touches;
        int payouts;
    };
    // At level 0 every fifth touch pays: 14 touches give 2 payouts and the 15th brings the third.
    // At level 2 it is every third, so 8 touches give 2 and 9 give 3.
    for (const Case c : {Case{0, 14, 2}, Case{0, 15, 3}, Case{2, 9, 3}, Case{2, 8, 2}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.touches << " touches");
        DungeonDecoStatus::Instance().Reset();
        GoldBonusDeco& bonus = make<GoldBonusDeco>(Items::GoldBonus, c.level);
        engine.RunFrames(1, 0);
        // One payout is five times the gold of a touch. The product is cut to a whole number after
        // multiplying, since cutting the gold of a touch first could lose up to four coins.
        const auto perPayout = static_cast<std::int64_t>(5 * Model::MonsterModel::Instance().GoldPerTouch());
        // Emptied after the view has started and right before the touches, so the balance holds
        // nothing but payouts.
        Model::CommonStatus::Instance().Gold.SetValue(0);
        for (int i = 0; i < c.touches; ++i) {
            bonus.TouchGold();
        }
        EXPECT_EQ(Model::CommonStatus::Instance().Gold.Value(), c.payouts * perPayout);
        bonus.Owner().Destroy();
        engine.RunFrames(1, 0);
    }
    // Touches the limit of touches per second drops do not count.
    make<GoldBonusDeco>(Items::GoldBonus, 2);
    engine.RunFrames(1, 0);
    Model::BattleFieldTouch& touch = Model::BattleFieldTouch::Instance();
    touch.Update(1, false);
    Model::CommonStatus::Instance().Gold.SetValue(0);
    // No update comes between the six touches, so they all fall into the same moment for the
    // limit. The check below asks for less than one payout.
    for (int i = 0; i < 6; ++i) {
        touch.doTouchBattleField();
    }
    EXPECT_LT(Model::CommonStatus::Instance().Gold.Value(),
        static_cast<std::int64_t>(5 * Model::MonsterModel::Instance().GoldPerTouch()));
}

TEST_F(DungeonItemViewsTest, TheCollectorGathersWhileItsTimeLastsAndNotInTheFrameItRunsOut)
{
    // A reference to the time kept in the status, so the test sees what the collector uses up. It
    // starts at zero, which is why the image is hidden after the first frame.
    QMModel::SecValueDouble& left = DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime;
    left.SetValue(0);
    DungeonDecoSoulstoneCollector& collector = make<DungeonDecoSoulstoneCollector>();
    // A stone a hero left lies on the field before each step; the collector takes it while its time lasts.
    Engine::GameObject& drops = Engine::SceneManager::GetActiveScene().CreateObject("SoulstoneDrop");
    drops.AddComponent<SoulstoneDrop>();
    int harvests = 0;
    // Stones fall by chance, so heroes die, with the clock moved on 150 s each time, until one
    // lies on the field or 2000 deaths have passed. Then the collector is stepped once, and an
    // empty field counts as a harvest. The assertion leaves only this lambda when it fails; the
    // test itself goes on.
    const auto step = [&](float seconds) {
        for (int i = 0; i < 2000 && SoulstoneDrop::StonesOnField() == 0; ++i) {
            engine.Clock().AdvanceSeconds(150);
            SoulstoneDrop::HeroWasDead(drops.GetTransform());
        }
        ASSERT_EQ(SoulstoneDrop::StonesOnField(), 1);
        collector.Step(seconds);
        if (SoulstoneDrop::StonesOnField() == 0) {
            ++harvests;
        }
        // Clears a stone the collector did not take, so that the next step again begins with
        // exactly one.
        SoulstoneDrop::Restart();
    };
    engine.RunFrames(1, 0);
    EXPECT_FALSE(collector.ItemImage->Owner().ActiveSelf());

    // Adding time shows the image at once, with no step in between.
    collector.AddTime(0.3f);
    EXPECT_TRUE(collector.ItemImage->Owner().ActiveSelf());
    step(0.2f);
    EXPECT_EQ(harvests, 1);
    // 0.1 s is left of the 0.3 and the step takes 0.2, so the time runs out inside this frame. The
    // remainder is held at 0 and does not go negative.
    step(0.2f);
    EXPECT_EQ(harvests, 1) << "the frame that uses up the time collects nothing";
    EXPECT_EQ(left.Value(), 0);
    EXPECT_FALSE(collector.ItemImage->Owner().ActiveSelf());
    step(1);
    EXPECT_EQ(harvests, 1);
}

} // namespace
} // namespace DungeonTest

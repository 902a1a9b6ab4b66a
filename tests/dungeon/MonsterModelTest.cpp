// Monster choice and strength over a small hand-made table, and the gold a touch pays.
#include <set>

#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/tables/Characteristics.h"
#include "dungeon/MonsterModel.h"
#include "tests/dungeon/DungeonFixture.h"
#include "tests/support/TableBytes.h"
#include "town/CitizenModel.h"

using namespace Model;
using DungeonTest::DungeonFixture;
using TestSupport::TableBytes;

namespace {

// Feeds MonsterModel a table small enough to work out by hand and checks the level, strength,
// resistance and choice of monsters that come out of it. The fixture swaps the tables of the
// shared model in its constructor and loads the regular ones again in its destructor, so later
// tests do not inherit the small ones. The gold and fame tests at the end use the plain dungeon
// fixture and therefore run on the regular tables.
struct Kind {
    int damageBonus;
    int speedBonus;
    int hpBonus;
    int attackType;
    int minimumLevel;
};

// Three levels, then two normal kinds (from floors 1 and 5) and one boss.
class MonsterModelTables : public DungeonFixture {
protected:
    MonsterModelTables()
    {
        TableBytes levels(3);
        // Each row holds the level, the damage and the HP, so level 2 has 100 damage and 10000 HP
        // before any bonus.
        levels.Ints({0, 10, 1000}).Ints({1, 20, 2000}).Ints({2, 100, 10000});
        TableBytes kinds(3);
        int index = 0;
        // The bonuses are percentages: 150 raises a damage of 100 to 150. A minimum level of -1
        // marks the boss.
        for (const Kind& kind : {Kind{100, 300, 100, 1, 1}, Kind{150, 100, 200, 0, 5}, Kind{120, 300, 300, 0, -1}}) {
            kinds.Int(index++).Int(kind.damageBonus).Int(kind.speedBonus).Int(kind.hpBonus);
            kinds.String("MonsterName0").String("slime").String("default").String("missile_hit");
            // Columns are written by position and not in the order of Kind: the minimum level
            // follows the attack type and four zeros. A value added or dropped here would shift
            // the ones after it.
            kinds.Int(kind.attackType).Int(0).Int(0).Int(0).Int(0).Int(kind.minimumLevel).Int(80);
        }
        // The loader is asked by path: the level table has its own, and any other path gets the
        // kinds. Both builders are captured by copy, so the callback does not depend on the
        // constructor's locals.
        model.LoadTables([levels, kinds](const std::string& path) {
            return path == "Data/Monster" ? levels.Get() : kinds.Get();
        });
    }
    // The model is a singleton and outlives this fixture.
    ~MonsterModelTables() override { model.loadDataFile(); }

    MonsterModel& model = MonsterModel::Instance();
};

} // namespace

TEST_F(MonsterModelTables, HPAndDamageMatchHandComputedFloors)
{
    struct Case {
        const char* what;
        int mode;
        int normalFloor;
        int modeFloor;
        int type;
        bool boss;
        std::int32_t level;
        std::int64_t damage;
        std::int64_t hp;
    };
    // The level column shows the rule for each mode. A hell floor is worth ten levels, so floor 3
    // gives 99999 + 3 * 10 = 100029. A boss keeps to the normal floor: at level 2 it has 10008 HP
    // times 300 percent, which is 30024, and 100 damage times 120 percent, which is 120. The last
    // case has to stop at the model's maximum values.
    const Case cases[] = {
        {"first floor", 0, 0, 0, 0, false, 0, 10, 1000},
        {"last table row", 0, 2, 2, 0, false, 2, 100, 10008},
        {"past the table, bonuses", 0, 100, 100, 1, false, 100, 192, 23200},
        {"hard floor 0: doubled damage", 1, 0, 0, 0, false, 49999, 31692, 959696},
        {"hell floor 0: first high-level step, damage x4", 2, 0, 0, 0, false, 99999, 127644, 1947889},
        {"hell floor 3", 2, 0, 3, 1, false, 100029, 248420, 6189747},
        {"boss in hell: normal level, no x4", 2, 2, 3, 2, true, 2, 120, 30024},
        {"far past every threshold", 2, 0, 100000000, 0, false, 1000099999, MonsterModel::MAX_DAMAGE,
            MonsterModel::MAX_HP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommonStatus::Instance().Level.SetValue(c.normalFloor);
        SetFloor(c.mode, c.modeFloor);
        // Asked before the monster is set, so the level depends on the floor, the mode and the
        // boss flag alone.
        EXPECT_EQ(model.GetTargetLevelForCurrentDungeon(c.boss), c.level);
        model.setMonster(c.type, c.boss);
        EXPECT_EQ(model.Damage.Value(), c.damage);
        EXPECT_EQ(model.MaxHP.Value(), c.hp);
    }
}

TEST_F(MonsterModelTables, ResistanceAndTraitsFollowTheModeAndTheKind)
{
    // The resistance is drawn at random, so the draw is repeated to give a value outside the range
    // a chance to show up. Hard draws from 1 to 4 and hell from 5 to 8, while a boss has none even
    // in hell.
    for (int i = 0; i < 50; ++i) {
        SetFloor(1, 0);
        model.setMonster(0, false);
        const int hard = static_cast<int>(model.CurResistance);
        EXPECT_TRUE(hard >= 1 && hard <= 4) << hard;
        SetFloor(2, 0);
        model.setMonster(1, false);
        const int hell = static_cast<int>(model.CurResistance);
        EXPECT_TRUE(hell >= 5 && hell <= 8) << hell;
        model.setMonster(2, true);
        EXPECT_EQ(model.CurResistance, MonsterResistance::None);
    }
    SetFloor(0, 0);
    model.setMonster(0, false);
    EXPECT_EQ(model.CurResistance, MonsterResistance::None);
    // The speed bonus is a percentage of 333: 300 gives 333 * 300 / 100 = 999, and the 100 of the
    // second kind gives 333.
    EXPECT_EQ(model.AttackSpeed.Value(), 999);
    // Attack type 1 in the table becomes a single-target monster, type 0 a group one.
    EXPECT_NE(model.MonsterCharacteristics.Value() & Characteristics::ATT_ONE, 0);
    model.setMonster(1, false);
    EXPECT_EQ(model.AttackSpeed.Value(), 333);
    EXPECT_NE(model.MonsterCharacteristics.Value() & Characteristics::ATT_AOE, 0);
}

TEST_F(MonsterModelTables, TheFloorDecidesWhichKindsComeAndBossesComeOnlyAsBosses)
{
    struct Case {
        int normalFloor;
        std::set<int> kinds;
    };
    // The counter starts at 0 while the minimum level counts from 1. The second kind, with minimum
    // level 5, therefore stays away at counter 3 and first appears at 4.
    for (const Case& c : {Case{0, {0}}, Case{3, {0}}, Case{4, {0, 1}}, Case{90, {0, 1}}}) {
        CommonStatus::Instance().Level.SetValue(c.normalFloor);
        // In hard the normal floor still decides.
        SetFloor(1, 50);
        std::set<int> seen;
        // The choice is random; a hundred draws make it practically certain that each allowed kind
        // turns up, and a forbidden one would make the set too large.
        for (int i = 0; i < 100; ++i) {
            seen.insert(model.ChooseMonster());
        }
        EXPECT_EQ(seen, c.kinds) << c.normalFloor;
    }
    EXPECT_EQ(model.chooseBoss(), 2);
}

TEST_F(DungeonFixture, GoldPerTouchGrowsWithTheFloorAndTriplesWithTheBuff)
{
    MonsterModel& model = MonsterModel::Instance();
    CommonStatus::Instance().Level.SetValue(0);
    model.setMonster(0, false);
    // Every rescued citizen adds a coin.
    const auto citizens = [] { return static_cast<float>(CitizenModel::Instance().NumberOfRescuedCitizen()); };
    EXPECT_FLOAT_EQ(model.GoldPerTouch(), 80.0f + citizens());
    CommonStatus::Instance().BossRewardTouchGold.SetValue(2);
    // The boss reward is added as plain coins: 80 and 2 make 82 before the citizens.
    EXPECT_FLOAT_EQ(model.GoldPerTouchPure(), 82.0f + citizens());
    CommonStatus::Instance().BossRewardTouchGold.SetValue(0);

    // Despite the 2X in its name this buff pays three times the gold, citizens' coins included.
    // After a pulse of 1 out of 60 it is still running.
    BuffStatus::Instance().ApplyBuff(BuffStatus::Type::TOUCH_GOLD_2X, 60);
    BuffStatus::Instance().Pulse(1);
    EXPECT_FLOAT_EQ(model.GoldPerTouch(), 3 * (80.0f + citizens()));

    CommonStatus::Instance().Level.SetValue(10);
    model.setMonster(0, false);
    // Ten floors add 4 coins. The buff has not ended, yet the pure value shows no tripling.
    EXPECT_FLOAT_EQ(model.GoldPerTouchPure(), 84.0f + citizens());
}

TEST_F(DungeonFixture, TheKillFameGrowsPastLevelNinetyNine)
{
    struct Case {
        int floor;
        std::int64_t fame;
    };
    // The values fit a tenth of the floor counted from 1, rounded down and never below 10: 110 /
    // 10 = 11 at counter 109, and 101 / 10 is still 10 at counter 100.
    for (const Case c : {Case{0, 10}, Case{99, 10}, Case{100, 10}, Case{109, 11}, Case{1099, 110}}) {
        CommonStatus::Instance().Level.SetValue(c.floor);
        EXPECT_EQ(MonsterModel::Instance().KillFame(false), c.fame) << c.floor;
    }
}

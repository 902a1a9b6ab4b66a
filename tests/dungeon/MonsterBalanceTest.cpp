// The monster curves of the packaged tables (assets/tables/README.md, "Dungeon pace"), played through the monster
// and captain models.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/tables/MonsterDataFile.h"
#include "data/tables/MonsterTypeDataFile.h"
#include "dungeon/MonsterModel.h"
#include "heroes/SuperHeroModel.h"
#include "tests/dungeon/DungeonFixture.h"

using namespace Model;
using DungeonTest::DungeonFixture;

namespace {

class MonsterBalance : public DungeonFixture {
protected:
    // Seconds the captain alone, at its first level, needs for the hardest kind met at a normal floor counter.
    double captainKillSeconds(int floor)
    {
        CommonStatus::Instance().Level.SetValue(floor);
        SuperHeroModel& captainModel = SuperHeroModel::Instance();
        const double damage = static_cast<double>(captainModel.Damage()->Value());
        const double interval = captainModel.AttackSpeed();
        double worst = 0;
        for (int kind = 0; kind < model.Count(); ++kind) {
            kinds.gotoRow(kind);
            if (kinds.MinimumLevel == -1 || kinds.MinimumLevel > floor + 1) {
                continue;
            }
            model.setMonster(kind, false);
            worst = std::max(worst, std::ceil(static_cast<double>(model.MaxHP.Value()) / damage) * interval);
        }
        return worst;
    }

    MonsterModel& model = MonsterModel::Instance();
    MonsterTypeDataFile kinds;
};

} // namespace

TEST_F(MonsterBalance, TheFirstFloorsFallQuicklyToTheCaptainAlone)
{
    EXPECT_LE(captainKillSeconds(0), 10.0);
    for (int floor = 1; floor < 10; ++floor) {
        EXPECT_LE(captainKillSeconds(floor), 30.0) << floor;
    }
}

TEST_F(MonsterBalance, TheClimbSlowsSmoothly)
{
    MonsterDataFile levels;
    double lastHPGrowth = 1.2;
    double lastDamageGrowth = 1.2;
    for (int level = 1; level < levels.Length(); ++level) {
        const MonsterData before = levels.getData(level - 1);
        const MonsterData& row = levels.getData(level);
        const double hpGrowth = static_cast<double>(row.HP) / before.HP;
        const double damageGrowth = static_cast<double>(row.Damage) / before.Damage;
        SCOPED_TRACE(level);
        // Every floor a little harder, never a wall; and each step no steeper than the last (to rounding).
        ASSERT_GE(hpGrowth, 1.0);
        ASSERT_LE(hpGrowth, 1.12);
        ASSERT_LE(hpGrowth, lastHPGrowth + 0.005);
        ASSERT_GE(damageGrowth, 1.0);
        // Damage rounds to whole points, so on the first floors it may step up by one and only large values show
        // their curve exactly.
        ASSERT_TRUE(row.Damage - before.Damage <= 1 || damageGrowth <= 1.12) << damageGrowth;
        if (before.Damage >= 1000) {
            ASSERT_LE(damageGrowth, lastDamageGrowth + 0.005);
        }
        lastHPGrowth = hpGrowth;
        lastDamageGrowth = damageGrowth;
    }
}

TEST_F(MonsterBalance, KindsStayNearTheFloorsStrengthAndBossesStandOut)
{
    for (int kind = 0; kind < kinds.Length(); ++kind) {
        kinds.gotoRow(kind);
        SCOPED_TRACE(kind);
        const bool boss = kinds.MinimumLevel == -1;
        EXPECT_GE(kinds.HPBonus, boss ? 250 : 80);
        EXPECT_LE(kinds.HPBonus, boss ? 350 : 140);
        EXPECT_GE(kinds.DamageBonus, boss ? 120 : 80);
        EXPECT_LE(kinds.DamageBonus, boss ? 150 : 130);
        // 0.8 .. 1.2 s between attacks.
        EXPECT_GE(kinds.AttackSpeedBonus * 333 / 100, boss ? 800 : 800);
        EXPECT_LE(kinds.AttackSpeedBonus * 333 / 100, 1200);
    }
}

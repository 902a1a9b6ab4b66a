// The monster's attacks on heroes and captain, the group help of skills and items, and hits that land inside
// another loop over the same heroes.
#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/StatisticsStatus.h"
#include "data/StoreType.h"
#include "data/tables/Characteristics.h"
#include "dungeon/BattleModel.h"
#include "tests/dungeon/DungeonFixture.h"

using namespace Model;
using DungeonTest::DungeonFixture;
using DungeonTest::FakeHero;

namespace {

// Drives BattleModel with fake heroes, a fake captain and a fake monster, and reads the results
// from the hit counters, the field and the kill statistics. Each test picks single or group attack
// through the monster's characteristics before it attacks. Several heroes carry an onHit callback
// that throws or kills the monster while BattleModel is still working through its attack, so the
// tests also fix what happens when the list of heroes changes underneath it. The battle and the
// statistics are singletons that the assertions share.
class MonsterAttack : public DungeonFixture {
protected:
    MonsterAttack() { Prepare(); }
    void Single() { monster.characteristics = Characteristics::ATT_ONE; }
    void Group() { monster.characteristics = Characteristics::ATT_AOE; }
    BattleModel& battle = BattleModel::Instance();
};

} // namespace

TEST_F(MonsterAttack, ASingleTargetMonsterKeepsItsTargetUntilItDies)
{
    Single();
    FakeHero& first = AddFighter(1);
    battle.AttackHero(30);
    // Joins after the first hit, so a target chosen anew for each attack could fall on this hero;
    // its count of 0 shows that the first choice is kept.
    FakeHero& late = AddFighter(2);
    for (int i = 0; i < 3; ++i) {
        battle.AttackHero(30);
    }
    EXPECT_EQ(first.hits, 4);
    EXPECT_EQ(late.hits, 0);
    EXPECT_FALSE(battle.IsInField(first));
    EXPECT_EQ(StatisticsStatus::Instance().HowManyKillsHero.Value(), 1);
    EXPECT_EQ(StatisticsStatus::Instance().Current().HowManyKillsMonster->Value(), 1);

    // With the old target gone, this attack has to choose again, and the newcomer is both marked
    // and hit by the same call.
    battle.AttackHero(30);
    EXPECT_EQ(late.hits, 1);
    EXPECT_TRUE(late.marked);
}

TEST_F(MonsterAttack, AGroupMonsterWithOneTargetHitsOnlyTheCaptainInTheField)
{
    Group();
    captain.inField = true;
    FakeHero& hero = AddFighter(1);
    battle.AttackHero(10);
    // The captain takes a place in the group: with room for one target, nothing is left for the
    // hero.
    EXPECT_EQ(captain.hits, 1);
    EXPECT_EQ(hero.hits, 0);
}

TEST_F(MonsterAttack, AGroupAttackCountsItsDeadAndTellsTheNecromancers)
{
    Group();
    // Four places for three heroes, so each of them is hit and the outcome does not depend on who
    // is chosen.
    CommonStatus::Instance().Level.SetValue(200); // four targets
    FakeHero& weak = AddFighter(1);
    weak.state.hp = 5;
    FakeHero& necromancer = AddFighter(2);
    necromancer.state.heroClass = HeroClass::Necromancer;
    necromancer.state.hp = 1000;
    FakeHero& failing = AddFighter(3);
    failing.onHit = [] { throw std::runtime_error("broken hero"); };
    // With 5 HP against a hit of 10 this hero would die like the weak one, were it not for the
    // exception. The attack must also carry on after it.
    failing.state.hp = 5;

    battle.AttackHero(10);

    EXPECT_FALSE(battle.IsInField(weak));
    // A hero whose hit throws counts as alive.
    EXPECT_TRUE(battle.IsInField(failing));
    // One entry means that the necromancer is told once for the whole group attack, and the
    // throwing hero adds nothing to it.
    EXPECT_EQ(necromancer.state.friendsDead, std::vector<int>{1});
    EXPECT_EQ(StatisticsStatus::Instance().HowManyKillsHero.Value(), 1);
}

TEST_F(MonsterAttack, AKillDuringAnAreaAttackSkipsTheHeroesThatWentHome)
{
    // The first hero's hit kills the monster from inside the loop of AttackAllHero. That kill
    // sends the heroes home and empties the field, so the loop must notice that the remaining
    // heroes are no longer there.
    AddFighter(1).onHit = [this] { battle.AttackMonster(monster.hp, BattleModel::NoClass, true); };
    FakeHero& second = AddFighter(2);
    FakeHero& third = AddFighter(3);
    // A hit of 50 would surely kill this hero, so the zero kill count below proves that it was
    // skipped and not merely lucky.
    second.state.hp = 1;

    battle.AttackAllHero(50);

    EXPECT_EQ(second.hits, 0);
    EXPECT_EQ(third.hits, 0);
    EXPECT_EQ(second.wentHome, 1);
    EXPECT_EQ(StatisticsStatus::Instance().HowManyKillsHero.Value(), 0);
    EXPECT_TRUE(battle.InFieldHeros().empty());
    EXPECT_EQ(StatisticsStatus::Instance().HistoryCount(), 1);
}

TEST_F(MonsterAttack, AKillByTheTargetItselfLeavesNothingToRemove)
{
    Single();
    FakeHero& hero = AddFighter(1);
    hero.state.hp = 1;
    // The hit of 10 is deadly for a hero with 1 HP, but the callback ends the battle first. The
    // hero goes home once and is not counted as killed when control returns to the attack.
    hero.onHit = [this] { battle.AttackMonster(monster.hp, BattleModel::NoClass, true); };
    battle.AttackHero(10);
    EXPECT_EQ(hero.wentHome, 1);
    EXPECT_EQ(StatisticsStatus::Instance().HowManyKillsHero.Value(), 0);
}

TEST_F(MonsterAttack, ThunderAndWindCutEveryHerosCurrentHPButSpareTheCaptain)
{
    captain.inField = true;
    FakeHero& hero = AddFighter(1);
    hero.state.hp = 1000;
    battle.DecreaseAllHeroHP(20);
    EXPECT_EQ(hero.state.hp, 800);
    // The percentage is taken from what is left: half of 800 leaves 400, where half of the
    // original 1000 would have left 300.
    battle.DecreaseAllHeroHP(50);
    EXPECT_EQ(hero.state.hp, 400);
    EXPECT_EQ(captain.hits, 0);
}

TEST_F(MonsterAttack, RescueGoesToTheWeakestHeroOrToNobodyAtFullHealth)
{
    FakeHero& full = AddFighter(1);
    FakeHero& hurt = AddFighter(2);
    FakeHero& hurtToo = AddFighter(3);
    // With nobody hurt, the single rescue is not spent at all.
    battle.RescueHero(false);
    EXPECT_EQ(full.state.rescued + hurt.state.rescued + hurtToo.state.rescued, 0);

    hurt.state.hp = 50;
    hurtToo.state.hp = 50;
    battle.RescueHero(false);
    // Both hurt heroes stand at 50 HP; the tie goes to the one that was added first.
    EXPECT_EQ(hurt.state.rescued, 1);
    EXPECT_EQ(hurtToo.state.rescued, 0);

    // With true the rescue reaches the whole field, the hero at full health included.
    battle.RescueHero(true);
    EXPECT_EQ(full.state.rescued, 1);
    EXPECT_EQ(hurtToo.state.rescued, 1);
}

TEST_F(MonsterAttack, BarriersGoToOneHeroAtLeast)
{
    // An empty field gives 0: the promise of at least one needs a hero to receive it.
    EXPECT_EQ(battle.AddBarrierProbabilityAtLeastOne(100), 0);
    FakeHero& a = AddFighter(1);
    FakeHero& b = AddFighter(2);
    EXPECT_EQ(battle.AddBarrierProbabilityAtLeastOne(100), 2);
    EXPECT_EQ(a.barriers + b.barriers, 2);
    battle.AddBarrierCountToHero(3);
    // Two barriers from the certain roll and three from the fixed count make 5. Only the sum is
    // checked, so how the three are spread over the heroes stays open.
    EXPECT_EQ(a.barriers + b.barriers, 5);
}

TEST_F(MonsterAttack, TheGroupSizeFollowsTheNormalFloor)
{
    struct Case {
        int floor;
        int targets;
    };
    // The pairs 49/50, 4999/5000 and 27999/28000 sit on both sides of a step, which catches a
    // comparison that is off by one. The last case shows that the size stays at 23 however high
    // the floor gets.
    for (const Case c : {Case{0, 1}, Case{49, 1}, Case{50, 2}, Case{1599, 10}, Case{4999, 11}, Case{5000, 12},
             Case{27999, 22}, Case{28000, 23}, Case{2000000000, 23}}) {
        CommonStatus::Instance().Level.SetValue(c.floor);
        EXPECT_EQ(battle.MonsterAttackCount(), c.targets) << c.floor;
    }
}

TEST_F(MonsterAttack, TheDamageSumSkipsHeroesWithoutAFightingStateOrAnAttackInterval)
{
    FakeHero& steady = AddFighter(1);
    steady.state.damage = 300;
    steady.state.attackSpeed = 1.5f;
    // An interval of 0 would mean a division by zero, so this hero must be left out of the sum.
    AddFighter(2).state.attackSpeed = 0;
    AddFighter(3).hasState = false;
    // 300 damage every 1.5 seconds makes 200 per second, all of it from the first hero.
    EXPECT_EQ(battle.TotalDamagePerSecondWithoutCaptain(), 200);

    steady.state.damage = INT64_MAX;
    // Dividing the largest damage by so tiny an interval goes far beyond 64 bits; the sum must
    // stop at the maximum instead of wrapping.
    steady.state.attackSpeed = 1e-30f;
    EXPECT_EQ(battle.TotalDamagePerSecondWithoutCaptain(), INT64_MAX);
}

TEST_F(MonsterAttack, ResistancesHalveAndImmunitiesCancelTheirAttackKind)
{
    struct Case {
        MonsterResistance resistance;
        int who;
        std::int64_t taken;
    };
    // A resistance halves 100 to 50 and an immunity leaves 0, but only for a matching attacker:
    // the same magical immunity stops class 1 and lets class 0 through. A hit without a class
    // passes even a physical immunity.
    for (const Case c : {Case{MonsterResistance::PhysicalResistance, 0, 50},
             Case{MonsterResistance::MagicalImmune, 1, 0}, Case{MonsterResistance::MagicalImmune, 0, 101},
             Case{MonsterResistance::RangeResistance, 3, 50}, Case{MonsterResistance::MilliImmune, 2, 0},
             Case{MonsterResistance::PhysicalImmune, BattleModel::NoClass, 101}}) {
        SCOPED_TRACE(static_cast<int>(c.resistance));
        monster.resistance = c.resistance;
        // Refilled for each case, so no hit can kill the monster and end the battle midway.
        monster.hp = 1'000'000;
        const std::int64_t before = monster.hp;
        // The value 101 does double duty: it marks the cases that expect no reduction and is also
        // the size of their hit. The other cases strike with 100.
        battle.AttackMonster(c.taken == 101 ? 101 : 100, c.who, true);
        EXPECT_EQ(before - monster.hp, c.taken);
    }
}

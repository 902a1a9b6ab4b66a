/*
 * Plays fights frame by frame and checks what single fighters do: reach, evasion, shots, revived
 * lives, bursts, stuns and the captain's swing. Most tests call Duel, which builds one ally beside
 * the captain, stuns the enemies and turns on the driver, so the battle runs whenever a test runs
 * frames. The tests then move fighters with PutAt, wait with RunUntil for a state to appear, and
 * read HP, state objects and animation names. A fighter's state object is looked up afresh,
 * because GetState answers null while the fighter is in a different state.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/BattleTowerInfoDataFile.h"
#include "dungeon/HeroAttackEffect.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "heroes/HeroModel.h"
#include "tests/tower/TowerFixture.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerFighting.h"
#include "tower/state/HeroStateBattleTowerFindTarget.h"
#include "tower/state/SuperHeroStateBattleTowerFighting.h"
#include "town/LandStoreModel.h"

namespace TowerTest {
namespace {

namespace HeroClass = Model::HeroClass;

using Model::BattleTowerModel;
using View::HeroStateBattleTowerFighting;
using View::HeroStateBattleTowerFindTarget;

// Far above any HP in these fights, so a hit that lands ends the life.
constexpr std::int64_t Huge = 1'000'000'000'000;

// One ally of a class against enemies that stand still (stunned for the test's length), the captain waiting
// unless a test lets it go. Each skeleton reports the animation it plays, which the tests read.
class TowerStatesTest : public TowerFixture {
protected:
    // Returns void because ASSERT macros need that. A failed one leaves only this method, and the
    // test that called it goes on.
    void Duel(int type, const Model::BattleTowerData& floor)
    {
        PutFinishedStore(type);
        // Prepare gets a pointer to the limit, so the fixture keeps the object for as long as the
        // test lasts. A list of one class leaves the captain and a single ally.
        m_limit = std::make_unique<Model::BattleTowerInfo>(1, std::vector<std::int32_t>{type});
        Prepare(floor, m_limit.get());
        ASSERT_EQ(Tower().AlliesCount(), 2);
        for (View::HeroObject* enemy : Heroes(true)) {
            // 10,000 seconds outlast the simulated time of every test here, so the enemies neither
            // walk nor strike unless a test frees them.
            StateOf(*enemy).Stun(10'000, false);
        }
        driver->fighting = true;
    }
    // Index 0 is the captain, so the one ally of a duel is at index 1.
    View::HeroObject& Ally() const { return Hero(*Tower().Allies()[1]); }
    View::HeroObject& Enemy(std::size_t i = 0) const { return Hero(*Tower().Enemies().at(i)); }
    static std::string Playing(View::HeroObjectBase& fighter)
    {
        Skeletal::SkeletonAnimation* skeleton = fighter.HeroAnimation();
        return skeleton != nullptr ? skeleton->CurrentAnimation() : "";
    }
    // Effects that are in the pool but not idle are the ones still flying.
    static std::size_t ShotsInFlight()
    {
        return Model::HeroAttackEffect::PoolSize() - Model::HeroAttackEffect::IdleCount();
    }
    // The reach that the tower states are expected to use: distance 1 gives 30, distance 3 gives
    // 80 * 2 + 30 = 190.
    static float Reach(int distance) { return static_cast<float>(80 * (distance - 1) + 30); }
    // A Warrior's duel whose ally is out of the way, with the captain's middle-lane enemy within the captain's
    // reach; the captain still waits.
    View::HeroObject& CaptainBesideMiddleEnemy()
    {
        // Enemies are dealt to lanes in turn, so the third of three, index 2, stands in the middle
        // lane, where the captain looks first.
        Duel(HeroClass::Warrior, PlainFloor(3, 10));
        PutAt(Ally(), -900, 400);
        // Far away and stunned, the ally cannot touch the target, so any HP the target loses was
        // taken by the captain.
        StateOf(Ally()).Stun(10'000, false);
        View::HeroObject& target = Enemy(2);
        const Engine::Vector3 at = Tower().Captain()->GetTransform().LocalPosition();
        PutAt(target, at.x + 20, at.y);
        return target;
    }
    View::SuperHeroStateBattleTowerFighting* CaptainFighting() const
    {
        // Null as long as the captain is not in its fighting state, which callers test before they
        // use it.
        return Tower().Captain()->GetState<View::SuperHeroStateBattleTowerFighting>();
    }

private:
    std::unique_ptr<Model::BattleTowerInfo> m_limit;
};

TEST_F(TowerStatesTest, AHeroReachesEightyPerStepOfAttackDistancePlusThirty)
{
    Duel(HeroClass::Archer, PlainFloor(1, 10));
    // One frame lets the archer choose its target, which TargetIsClose measures against.
    Run(1);
    View::HeroStateBattleTowerBase& archer = StateOf(Ally());
    ASSERT_EQ(archer.Target(), &Enemy());
    const Engine::Vector3 at = Ally().GetTransform().LocalPosition();
    const float reach = Reach(archer.AttackDistance());
    // Exactly at the reach still counts as close.
    PutAt(Enemy(), at.x + reach, at.y);
    EXPECT_TRUE(archer.TargetIsClose());
    // The offset is vertical this time and one unit too long, so the distance is not measured
    // along the lane alone.
    PutAt(Enemy(), at.x, at.y + reach + 1);
    EXPECT_FALSE(archer.TargetIsClose());
}

TEST_F(TowerStatesTest, ATargetThatLeftTheRangeEvadesAndTheHeroLooksAgain)
{
    Duel(HeroClass::Warrior, PlainFloor(1, 10));
    ASSERT_TRUE(RunUntil([this] { return Ally().GetState<HeroStateBattleTowerFighting>() != nullptr; }, 20));
    Run(1);
    ASSERT_TRUE(StateOf(Ally()).Target() == &Enemy());
    // The attack must be under way before the enemy moves, otherwise the test would only show a
    // hero that never struck.
    ASSERT_TRUE(Ally().GetState<HeroStateBattleTowerFighting>()->IsAttacking());
    const std::int64_t full = StateOf(Enemy()).HP();
    const Engine::Vector3 at = Ally().GetTransform().LocalPosition();
    // 300 units are past the Warrior's reach, and the stunned enemy does not come back by itself.
    PutAt(Enemy(), at.x + 300, at.y);

    ASSERT_TRUE(RunUntil([this] { return Ally().GetState<HeroStateBattleTowerFindTarget>() != nullptr; }, 5));
    // The attack that had begun took nothing, neither from the enemy nor from the side's total.
    EXPECT_EQ(StateOf(Enemy()).HP(), full);
    EXPECT_EQ(Tower().TotalEnemiesRemainHP(), Tower().TotalEnemiesMaxHP());
}

TEST_F(TowerStatesTest, AShotAimedAtALifeThatEndedIsLost)
{
    // One enemy with an enhanced life to come.
    Duel(HeroClass::Archer, Floor({0, 10, 10, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2000, 0, 20000, 1, 3}));
    View::HeroObject& first = Enemy();
    // The serial number is noted now to tell this life from the next one, which gets a different
    // number.
    const std::int64_t aimedAt = first.Number();
    // Short frames of 0.02 seconds let the test stop while the shot is still on its way.
    ASSERT_TRUE(RunUntil([] { return ShotsInFlight() > 0; }, 20, 0.02));
    // The archer shoots no more: what lands is the shot aimed at the first life.
    StateOf(Ally()).Stun(10'000, false);
    for (int hit = 0; hit < 50 && Tower().AttackTarget(first, Huge); ++hit) { }
    ASSERT_FALSE(first.IsAlive());
    // The enhanced life exists already but waits. It joins in a battle step during the frames that
    // follow, while the shot is still in flight.
    ASSERT_EQ(Tower().ClonedHeroCount(), 1u);
    ASSERT_TRUE(RunUntil([] { return ShotsInFlight() == 0; }, 5, 0.02));

    // The next life joined in the same lane, with a serial number of its own and every HP it has.
    ASSERT_EQ(Tower().EnemiesCount(), 1);
    View::HeroObject& next = Enemy();
    EXPECT_NE(&next, &first);
    EXPECT_NE(next.Number(), aimedAt);
    EXPECT_EQ(next.Owner().Name(), "Clone Hero");
    EXPECT_TRUE(StateOf(next).IsEnhanced());
    // The fallen fighter's object can still be read here, because the dead are kept until the
    // fight is finished.
    EXPECT_EQ(StateOf(next).Currentline(), StateOf(first).Currentline());
    // Full HP shows that the old shot did not strike the new life, although it stands in the same
    // lane.
    EXPECT_EQ(StateOf(next).HP(), StateOf(next).MaxHP());
    EXPECT_EQ(Tower().TotalEnemiesRemainHP(), StateOf(next).MaxHP());
}

TEST_F(TowerStatesTest, ABossDiesThreeTimesAndEachLifeIsNewAndBossSized)
{
    // One enemy, the boss, enhanced and unique.
    Duel(HeroClass::Warrior, Floor({0, 10, 10, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 2000, 0, 20000, 1, 3}));
    // A set drops duplicates, so a size of 3 at the end proves three different serial numbers.
    std::set<std::int64_t> numbers;
    std::vector<View::HeroObject*> lives;
    for (int life = 0; life < 3; ++life) {
        ASSERT_EQ(Tower().EnemiesCount(), 1) << life;
        View::HeroObject& boss = Enemy();
        const View::HeroStateBattleTowerBase& state = StateOf(boss);
        EXPECT_TRUE(state.IsBoss());
        // The lives come in a fixed order: plain, then enhanced, then unique.
        EXPECT_EQ(state.IsEnhanced(), life == 1);
        EXPECT_EQ(state.IsUnique(), life == 2);
        Skeletal::SkeletonAnimation* figure = boss.HeroAnimation();
        ASSERT_NE(figure, nullptr);
        // A boss is drawn at 1.3 times the usual 0.5, which is 0.65. The sign of x is dropped,
        // since only the size matters.
        EXPECT_NEAR(std::abs(figure->GetTransform().LocalScale().x), 0.5f * 1.3f, 1e-4) << life;
        numbers.insert(boss.Number());
        lives.push_back(&boss);
        for (int hit = 0; hit < 50 && Tower().AttackTarget(boss, Huge); ++hit) { }
        ASSERT_FALSE(boss.IsAlive());
        // A step taken by hand brings in the waiting life for the next pass. After the third life
        // none is left, and the answer is false.
        driver->fighting = Tower().UpdateBattle();
    }
    EXPECT_EQ(numbers.size(), 3u);
    EXPECT_EQ(Tower().TotalEnemiesRemainHP(), 0);
    EXPECT_FALSE(driver->fighting);
    EXPECT_TRUE(Tower().Win());
}

TEST_F(TowerStatesTest, ATowerUniqueLifeLeavesTheTownsUniqueHeroMarkAlone)
{
    // One enemy, the boss, with a unique life; a unique hero of its class walks the town's field meanwhile.
    Duel(HeroClass::Warrior, Floor({0, 10, 10, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 2000, 0, 20000, 1, 3}));
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    // The floor fixes only the grade, so the class is read from the enemy that was built.
    const std::int32_t type = StateOf(Enemy()).Class();
    heroes.SetUniqueHero(type, true);
    for (int life = 0; life < 2; ++life) {
        View::HeroObject& boss = Enemy();
        // Without an enhanced cell there are two lives, and the second is already the unique one.
        ASSERT_EQ(StateOf(boss).IsUnique(), life == 1);
        for (int hit = 0; hit < 50 && Tower().AttackTarget(boss, Huge); ++hit) { }
        ASSERT_FALSE(boss.IsAlive());
        driver->fighting = Tower().UpdateBattle();
    }
    ASSERT_TRUE(Tower().Win());
    // The mark was set for the town's hero. The death of a tower enemy of the same class must not
    // remove it.
    EXPECT_TRUE(heroes.IsExistUniqueHero(type));
}

TEST_F(TowerStatesTest, AHitMarkShowsInTheArenaWhereTheFighterStands)
{
    Duel(HeroClass::Warrior, PlainFloor(1, 10));
    // Counts the arena's direct children by name, so a mark placed under another parent would not
    // be found.
    const auto marks = [this] {
        return std::count_if(arena->GetTransform().Children().begin(), arena->GetTransform().Children().end(),
            [](const Engine::Transform* child) {
                return child->Owner().Name().find("MonsterHit") != std::string::npos;
            });
    };
    // Comparing with the count before the hit keeps marks that were already there out of the
    // result.
    const auto before = marks();
    ASSERT_TRUE(Tower().AttackTarget(Enemy(), 1));
    EXPECT_EQ(marks(), before + 1);
}

TEST_F(TowerStatesTest, AGunnerBurstsFiveHitsAtThreeTimesThePaceThenWaits)
{
    Model::ZadaradeveStatus::Instance().getStatus(HeroClass::Gunner).SetStoreGrade(1);
    // The pace of 3 and then 1 checked below is meant at normal battle speed.
    Tower().CurrentTimeScale = 1;
    Duel(HeroClass::Gunner, Floor({0, 10, 100000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2000, 0, 20000, 1, 3}));
    // Asked anew at each use, because the state can be gone after any frame and a kept pointer
    // would be stale.
    auto fighting = [this] { return Ally().GetState<HeroStateBattleTowerFighting>(); };
    // A burst comes at 3 % of the attacks; the enemy lasts for hundreds of them.
    ASSERT_TRUE(RunUntil([&] { return fighting() != nullptr && fighting()->IsFastAttacking(); }, 600, 0.05));
    Skeletal::SkeletonAnimation* figure = Ally().HeroAnimation();
    ASSERT_NE(figure, nullptr);
    EXPECT_FLOAT_EQ(figure->TimeScale(), 3);
    EXPECT_EQ(figure->CurrentAnimation(), "attack");
    EXPECT_TRUE(figure->Loop());
    EXPECT_EQ(fighting()->FastAttackRemainCount(), 5);

    const std::size_t shotsBefore = Model::HeroAttackEffect::PoolSize();
    double spent = 0;
    int hits = 0;
    int remaining = 5;
    // Frames of 0.01 seconds make the measured length of the burst fine enough for the tolerance
    // of 0.05 below. The cap of 10 seconds ends the loop if the burst does not.
    while (fighting() != nullptr && fighting()->IsFastAttacking() && spent < 10) {
        Run(1, 0.01);
        spent += 0.01;
        if (fighting() != nullptr && fighting()->FastAttackRemainCount() < remaining) {
            hits += remaining - fighting()->FastAttackRemainCount();
            remaining = fighting()->FastAttackRemainCount();
        }
    }
    ASSERT_NE(fighting(), nullptr);
    // The hero is still in its fighting state; only the burst is over, and the figure goes back to
    // its normal pace and waits.
    EXPECT_FALSE(fighting()->IsFastAttacking());
    EXPECT_EQ(hits + remaining, 5);
    // Five hit timings at three times the pace.
    EXPECT_NEAR(spent, 5 * Model::HeroAttackEffect::EffectTiming(HeroClass::Gunner) / 3, 0.05);
    EXPECT_FLOAT_EQ(figure->TimeScale(), 1);
    EXPECT_EQ(figure->CurrentAnimation(), "waiting");
    EXPECT_GE(Model::HeroAttackEffect::PoolSize(), shotsBefore);
}

TEST_F(TowerStatesTest, TheCaptainSwingsAtOnceAndHitsWhenTheSwingEnds)
{
    View::HeroObject& target = CaptainBesideMiddleEnemy();
    const std::int64_t full = StateOf(target).HP();
    // The captain is released only after the target's full HP was noted, so nothing can be missing
    // from it.
    Tower().SetCaptainWaiting(false);

    ASSERT_TRUE(RunUntil([&] { return CaptainFighting() != nullptr && CaptainFighting()->IsInitialized(); }, 5, 0.02));
    EXPECT_TRUE(CaptainFighting()->IsAttackAnimating());
    // The swing plays already while no attack is counted yet. The count rises when the swing ends,
    // and until then the target keeps its HP.
    EXPECT_EQ(CaptainFighting()->AttackCount(), 0);
    const std::string swing = Playing(*Tower().Captain());
    EXPECT_TRUE(swing == "attack1" || swing == "attack2") << swing;
    EXPECT_EQ(StateOf(target).HP(), full);
    ASSERT_TRUE(
        RunUntil([&] { return CaptainFighting() == nullptr || CaptainFighting()->AttackCount() == 1; }, 5, 0.02));
    // The wait above also stops when the fighting state is lost, so that case shows up here and
    // not as a timeout.
    ASSERT_NE(CaptainFighting(), nullptr);
    EXPECT_EQ(Playing(*Tower().Captain()), "waiting");
}

TEST_F(TowerStatesTest, AStunSkillStunsAHeroTargetAndIsSpentOnACaptainTarget)
{
    Duel(HeroClass::Warrior, PlainFloor(1, 10));
    Run(1);
    ASSERT_EQ(StateOf(Ally()).Target(), &Enemy());
    EXPECT_TRUE(Model::DungeonTowerLink->TowerStunTarget(Ally(), 1, false));
    // The enemy was stunned for 10,000 seconds by Duel, so a value of 1 shows that the new stun
    // replaces the old one, even a longer one.
    EXPECT_FLOAT_EQ(StateOf(Enemy()).StunSeconds(), 1);

    // With the ally down, the enemy, free again, takes the captain for its target; a stun it deals is spent there,
    // so the skill does not fall back on the dungeon's monster.
    for (int hit = 0; hit < 50 && Tower().AttackTarget(Ally(), Huge); ++hit) { }
    // A stun of 0 seconds frees the enemy. This comes after the ally's fall, so the captain is the
    // only target left to choose.
    StateOf(Enemy()).Stun(0, false);
    Run(1);
    ASSERT_EQ(StateOf(Enemy()).Target(), Tower().Captain());
    // True tells the caller that the tower has dealt with the stun, although the captain is not a
    // hero that could be stunned.
    EXPECT_TRUE(Model::DungeonTowerLink->TowerStunTarget(Enemy(), 1, false));
    EXPECT_TRUE(Tower().Captain()->IsAlive());
}

TEST_F(TowerStatesTest, AnEnemyDevilsBombHitsTheCaptainItTargets)
{
    // Every epic enemy of the Devil's grade, against the captain alone (the floor allows a class the town lacks).
    int grade = 0;
    // Searches the grades in order for the one whose stores include the Devil. It stops at 2
    // without a check, and the assertion on devil below catches a wrong grade.
    while (grade < 2
        && !std::ranges::count(Model::LandStoreModel::Instance().StoresFilteredByGrade(grade), HeroClass::Devil)) {
        ++grade;
    }
    // As many enemies as the grade has stores, so that each class of it, the Devil included, can
    // take part.
    const auto count = static_cast<std::int32_t>(Model::LandStoreModel::Instance().StoresFilteredByGrade(grade).size());
    Cells cells{0, 10, 100000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, grade + 1, 2000, 0, 20000, 1, 3};
    // Cells 4 to 6 are the counts of C, B and A, and cells 10 to 12 their epic counts. Grade 1
    // would fill cells 5 and 11. The boss grade counts from 1, hence grade + 1 above.
    cells[static_cast<std::size_t>(4 + grade)] = count;
    cells[static_cast<std::size_t>(10 + grade)] = count;
    // No Archer store was built, so this limit leaves the captain without company.
    const Model::BattleTowerInfo alone(1, std::vector<std::int32_t>{HeroClass::Archer});
    Prepare(Floor(cells), &alone);
    ASSERT_EQ(Tower().AlliesCount(), 1);
    driver->fighting = true;
    Run(1);
    View::HeroObject* devil = nullptr;
    for (View::HeroObject* enemy : Heroes(true)) {
        // The stun comes after the frame in which the enemies chose their target. Stunned earlier,
        // the Devil might have none.
        StateOf(*enemy).Stun(10'000, false);
        devil = StateOf(*enemy).Class() == HeroClass::Devil ? enemy : devil;
    }
    ASSERT_NE(devil, nullptr);
    ASSERT_EQ(StateOf(*devil).Target(), Tower().Captain());

    const std::int64_t full = Tower().TotalAlliesRemainHP();
    // The skill comes by chance, so it is tried up to 100 times. No frame runs in between, so a
    // loss of HP can only come from the skill.
    for (int roll = 0; roll < 100 && Tower().TotalAlliesRemainHP() == full; ++roll) {
        devil->TrySkill();
    }
    EXPECT_LT(Tower().TotalAlliesRemainHP(), full);
}

TEST_F(TowerStatesTest, AFallenCaptainStrikesNoMore)
{
    View::HeroObject& target = CaptainBesideMiddleEnemy();
    const std::int64_t full = StateOf(target).HP();
    Tower().SetCaptainWaiting(false);
    // Waits only until the swing has begun. The blow is still to come, as the hit is dealt at the
    // swing's end.
    ASSERT_TRUE(
        RunUntil([&] { return CaptainFighting() != nullptr && CaptainFighting()->IsAttackAnimating(); }, 5, 0.02));

    // It falls in the middle of its swing.
    for (int hit = 0; hit < 50 && Tower().AttackTarget(*Tower().Captain(), Huge); ++hit) { }
    ASSERT_FALSE(Tower().IsCaptainAlive());
    // 100 frames of 0.05 seconds are five seconds, ample time for the broken swing to have ended.
    Run(100, 0.05);
    EXPECT_EQ(StateOf(target).HP(), full);
    Skeletal::SkeletonAnimation* figure = Tower().Captain()->HeroAnimation();
    ASSERT_NE(figure, nullptr);
    // The figure still exists after the fall, but its object is switched off and no longer shown.
    EXPECT_FALSE(figure->Owner().ActiveSelf());
}

} // namespace
} // namespace TowerTest

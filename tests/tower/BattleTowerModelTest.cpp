/*
 * Drives the tower model directly through whole fights and checks what it builds, whom it targets
 * and what it pays. A test puts the town and the saved records into a known state, hands a floor's
 * cells to Prepare, and then either strikes fighters with AttackTarget or takes one battle step.
 * UpdateBattle answers false once the fight is over, and the result, the gold and the records are
 * read after that. The model and the status objects are reached through shared instances, so the
 * records have to be set before the fight that depends on them.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/BattleTowerInfoDataFile.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/Transform.h"
#include "heroes/HeroStatHolder.h"
#include "platform/config/Settings.h"
#include "platform/time/ManualClock.h"
#include "services/DailyMissionModel.h"
#include "tests/tower/TowerFixture.h"
#include "tests/tower/WebhookSink.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerBase.h"
#include "tower/state/SuperHeroStateBattleTowerBase.h"
#include "town/Slack.h"

namespace TowerTest {
namespace {

namespace HeroClass = Model::HeroClass;

using Model::BattleTowerModel;
using Model::BattleTowerStatus;
using Model::CommonStatus;

class BattleTowerModelTest : public TowerFixture {
protected:
    // A floor without enemies: the first step wins it, unless the captain fell first.
    const Model::BattleTowerData& EmptyFloor(std::int32_t floor, std::int32_t rewardType = 0, std::int32_t reward = 0)
    {
        // The twelve zeros are the C/B/A cells for counts, enhanced, epic and unique enemies. What
        // remains is levels of 10, a base reward of 2000 gold and one to three runes.
        return Floor({floor, 10, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2000, rewardType, reward, 1, 3});
    }
    // Prepares and wins a floor without enemies, within one frame.
    void WinEmpty(const Model::BattleTowerData& floor)
    {
        Prepare(floor);
        // With no enemy to beat, the first step already ends the fight, hence false. FinishBattle
        // then clears the fight so that the next one can be prepared.
        EXPECT_FALSE(Tower().UpdateBattle());
        EXPECT_TRUE(Tower().Win());
        Tower().FinishBattle();
    }
    static void OpenSSClass(int type) { Model::ZadaradeveStatus::Instance().getSSClassStatus(type)->Open(); }
};

TEST_F(BattleTowerModelTest, EnemyLevelsStayWithinTenPercentOfTheTable)
{
    struct Case {
        std::int32_t base;
        float draw;
        std::int32_t level;
    };
    // The draw runs from 0 to 20 and stands for 90 to 110 percent. The result is cut down to a
    // whole level and is at least 1: 19 drawn at 3 is 19 * 0.93 = 17.67, so 17, and 2 drawn at 0
    // is 1.8, so 1.
    for (const Case c : {Case{50, 0, 45}, Case{50, 20, 55}, Case{50, 10, 50}, Case{1, 20, 1}, Case{2, 0, 1},
             Case{0, 10, 1}, Case{19, 3, 17}}) {
        EXPECT_EQ(BattleTowerModel::genLevel(c.base, c.draw), c.level) << c.base << " drawn at " << c.draw;
    }
    // The one-argument form makes its own draw, so only the bounds can be checked: 1000 gives 900
    // to 1100.
    for (int i = 0; i < 200; ++i) {
        const std::int32_t level = Tower().genLevel(1000);
        EXPECT_GE(level, 900);
        EXPECT_LE(level, 1100);
    }
}

TEST_F(BattleTowerModelTest, BothTeamsOfAFloorAreBuilt)
{
    PutFinishedStore(HeroClass::Warrior);
    PutFinishedStore(HeroClass::Archer);
    OpenSSClass(HeroClass::FirstSSClass);
    // Three C enemies (two enhanced, one epic, one unique), two B (one unique, the boss grade), one A.
    const Model::BattleTowerData& floor
        = Floor({0, 20, 20, 1, 3, 2, 1, 2, 0, 0, 1, 0, 0, 1, 1, 0, 2, 2000, 0, 20000, 1, 3});
    Prepare(floor);

    // The captain comes first, then the two finished stores, then the opened SS class.
    ASSERT_EQ(Tower().AlliesCount(), 4);
    EXPECT_EQ(Tower().Allies()[0], Tower().Captain());
    EXPECT_EQ(Tower().AlliesPlace()[BattleTowerModel::CaptainPositionLine].front(), Tower().Captain());
    EXPECT_EQ(StateOf(*Tower().Allies()[1]).Class(), HeroClass::Warrior);
    EXPECT_EQ(StateOf(*Tower().Allies()[2]).Class(), HeroClass::Archer);
    EXPECT_EQ(StateOf(*Tower().Allies()[3]).Class(), HeroClass::FirstSSClass);
    // The SS hero starts with one attack already counted, which matters to FindTarget: it does not
    // look in its own lane first.
    EXPECT_EQ(StateOf(*Tower().Allies()[3]).AttackCount(), 1);

    // Three C, two B and one A make six; the enhanced, epic and unique cells mark some of these
    // and add no fighters.
    ASSERT_EQ(Tower().EnemiesCount(), 6);
    int bosses = 0;
    int enhanced = 0;
    int unique = 0;
    std::int64_t enemyHP = 0;
    for (View::HeroObjectBase* enemy : Tower().Enemies()) {
        const View::HeroStateBattleTowerBase& state = StateOf(*enemy);
        EXPECT_TRUE(state.IsEnemy());
        // Every enemy fights its plain life first.
        EXPECT_FALSE(state.IsEnhanced());
        EXPECT_FALSE(state.IsUnique());
        bosses += state.IsBoss() ? 1 : 0;
        enhanced += state.WillReviveToEnhanced ? 1 : 0;
        unique += state.WillReviveToUnique ? 1 : 0;
        enemyHP += state.AccumMaxHP();
        if (state.IsBoss()) {
            // The boss is the first of its grade's unique picks, at twice the ATT and HP levels.
            EXPECT_TRUE(state.WillReviveToUnique);
            // The table's HP level of 20 can be drawn as low as 18, which doubles to 36. The bound
            // of 35 leaves one level for rounding.
            EXPECT_GE(state.StatHolder().HPLevel(), 2 * 18 - 1);
        }
    }
    EXPECT_EQ(bosses, 1);
    EXPECT_EQ(enhanced, 2);
    EXPECT_EQ(unique, 2);
    // Nobody has been hit yet, so the remaining HP of the side equals its maximum, and both equal
    // the sum over its fighters.
    EXPECT_EQ(Tower().TotalEnemiesMaxHP(), enemyHP);
    EXPECT_EQ(Tower().TotalEnemiesRemainHP(), enemyHP);
    // Two revivals to an enhanced life and two to a unique one are still to come.
    EXPECT_EQ(Tower().TotalHasReviveHeros(true), 4);
    EXPECT_EQ(Tower().TotalAlliesRemainHP(), Tower().TotalAlliesMaxHP());
}

TEST_F(BattleTowerModelTest, AnUnmetClassLimitLeavesTheCaptainAlone)
{
    PutFinishedStore(HeroClass::Warrior);
    OpenSSClass(HeroClass::FirstSSClass);
    // The floor lets a Thief (not built) and the SS class (which has no land) fight.
    const Model::BattleTowerInfo limit(1, {HeroClass::Thief, HeroClass::FirstSSClass});
    // The Warrior has a finished store but is not on the floor's list, so it stays out as well.
    // Nobody is left to join the captain.
    Prepare(PlainFloor(1, 10), &limit);
    ASSERT_EQ(Tower().AlliesCount(), 1);
    EXPECT_EQ(Tower().Allies().front(), Tower().Captain());
    EXPECT_EQ(Tower().TotalAlliesMaxHP(), Tower().Captain()->CurrentState()->MaxHP());
}

TEST_F(BattleTowerModelTest, HolyPowerAbsorbsFiveHitsOnHeroesButNeverGuardsTheCaptain)
{
    PutFinishedStore(HeroClass::Warrior);
    Prepare(PlainFloor(1, 10));
    View::HeroObjectBase& warrior = *Tower().Allies()[1];
    const std::int64_t full = StateOf(warrior).HP();
    Tower().SetHolyPower(false);
    ASSERT_EQ(Tower().AlliesHolyPower(), 5);

    // A hit on the captain takes none of the five guards, so they are all there for the Warrior.
    Tower().AttackTarget(*Tower().Captain(), 1);
    EXPECT_EQ(Tower().AlliesHolyPower(), 5);
    for (int hit = 0; hit < 5; ++hit) {
        // AttackTarget answers true while the target still stands. A hit this large would kill, so
        // unchanged HP shows that the guard took it.
        EXPECT_TRUE(Tower().AttackTarget(warrior, 1'000'000'000));
        EXPECT_EQ(StateOf(warrior).HP(), full);
    }
    EXPECT_EQ(Tower().AlliesHolyPower(), 0);
    // The sixth hit lands (or is evaded by the hero's own roll, which a huge hit on every try cannot always be).
    bool landed = false;
    // An evaded hit also answers true, so the test strikes again until one lands. The limit of 20
    // keeps a failure from looping forever.
    for (int hit = 0; hit < 20 && !landed; ++hit) {
        landed = !Tower().AttackTarget(warrior, 1'000'000'000);
    }
    EXPECT_TRUE(landed);
    EXPECT_FALSE(StateOf(warrior).IsAlive());
}

TEST_F(BattleTowerModelTest, BothTeamsEmptyIsALossThatPaysTheBaseReward)
{
    Prepare(EmptyFloor(0));
    // The new game's free store fights beside the captain; both fall.
    ASSERT_EQ(Tower().AlliesCount(), 2);
    // One huge hit can be evaded, so each member is struck until AttackTarget answers false, with
    // 50 tries at most.
    for (View::HeroObjectBase* member : Tower().Allies()) {
        for (int hit = 0; hit < 50 && Tower().AttackTarget(*member, 1'000'000'000); ++hit) { }
    }
    EXPECT_FALSE(Tower().IsCaptainAlive());
    EXPECT_EQ(Tower().TotalAlliesRemainHP(), 0);
    const std::int64_t gold = CommonStatus::Instance().Gold.Value();
    const int clears = Model::DailyMissionModel::Progress(Model::DailyMissionType::TowerClear);

    // This step finds both sides empty. The captain's fall decides it: the fight is lost although
    // no enemy is left.
    EXPECT_FALSE(Tower().UpdateBattle());
    EXPECT_EQ(Tower().AlliesCount(), 0);
    EXPECT_FALSE(Tower().Win());
    EXPECT_FALSE(Tower().IsFighting());
    // Only the base reward cell of 2000 is paid. The daily mission and the clear record stay as
    // they were.
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), gold + 2000);
    EXPECT_EQ(Model::DailyMissionModel::Progress(Model::DailyMissionType::TowerClear), clears);
    // Floors count from 0, so -1 is the record of a game that has cleared nothing.
    EXPECT_EQ(BattleTowerStatus::Instance().MaxClearFloor(), -1);
    EXPECT_FALSE(Tower().WasClear());
    // A step after the end changes nothing and pays nothing again.
    EXPECT_FALSE(Tower().UpdateBattle());
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), gold + 2000);
}

TEST_F(BattleTowerModelTest, OnlyTheFirstClearOfTheLastFloorIsReported)
{
    WebhookSink sink("/services/log");
    Platform::Settings& settings = Platform::Settings::Instance();
    // Reports go to the test's own sink while this setting holds its address.
    settings.Set(Model::Slack::LogSetting, sink.Url());
    // With 1798 as the last cleared floor, winning 1799 counts as a first clear. Floors count from
    // 0, which is why the report speaks of floor 1800.
    BattleTowerStatus::Instance().LastClearFloor.SetValue(1798);
    const std::int64_t gold = CommonStatus::Instance().Gold.Value();

    WinEmpty(EmptyFloor(1799, 0, 5000));
    EXPECT_TRUE(Tower().WasClear());
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), gold + 2000 + 5000);
    WinEmpty(EmptyFloor(1799, 0, 5000));
    EXPECT_FALSE(Tower().WasClear());
    // The first win paid 2000 + 5000 and the second only the base 2000, which makes 9000 in all.
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), gold + 2 * 2000 + 5000);
    EXPECT_EQ(BattleTowerStatus::Instance().MaxClearFloor(), 1799);

    // A moment more after the first, in which a second report would arrive.
    const std::vector<std::string> titles = sink.Wait(1, std::chrono::seconds(5), std::chrono::milliseconds(300));
    // The setting is emptied before the assertion below, because a failed ASSERT leaves the test
    // at once and the sink's address would stay behind.
    settings.Set(Model::Slack::LogSetting, "");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_NE(titles[0].find("Tower 1800f Clear"), std::string::npos);
}

TEST_F(BattleTowerModelTest, GemsComeAtMostOnceInTenMinutesOfWallClock)
{
    // The harness's clock is the game's wall clock.
    Platform::ManualClock& clock = ui->Clock();
    const Model::BattleTowerData& floor = EmptyFloor(0);
    // Wins the floor up to limit times and returns the number of the fight that paid gems, or 0 if
    // none did. The clock moves 10 ms after each rune fight, but not after the one that paid gems.
    auto fightsUntilGems = [&](int limit) {
        for (int fight = 1; fight <= limit; ++fight) {
            const std::int64_t gems = CommonStatus::Instance().MagicStone.Value();
            const std::int64_t runes = CommonStatus::Instance().Rune.Value();
            WinEmpty(floor);
            // LastRuneReward holds the amount for either currency; WasGemReward tells which one
            // was paid. The balances are checked to show that only that one grew.
            const std::int64_t paid = Tower().LastRuneReward();
            EXPECT_GE(paid, 1);
            if (Tower().WasGemReward()) {
                EXPECT_LE(paid, 10);
                EXPECT_EQ(CommonStatus::Instance().MagicStone.Value(), gems + paid);
                EXPECT_EQ(CommonStatus::Instance().Rune.Value(), runes);
                return fight;
            }
            // The floor's last two cells, 1 and 3, bound the rune payment.
            EXPECT_LE(paid, 3);
            EXPECT_EQ(CommonStatus::Instance().Rune.Value(), runes + paid);
            clock.AdvanceMilliseconds(10);
        }
        return 0;
    };
    ASSERT_GT(fightsUntilGems(100), 0);
    // Within 599,999 ms of the payment only runes come.
    clock.AdvanceMilliseconds(599'999 - 100 * 10);
    // The clock stands 598,999 ms after the gem payment here, and the thirtieth fight comes 290 ms
    // later, still inside the ten minutes.
    EXPECT_EQ(fightsUntilGems(30), 0);
    clock.AdvanceMilliseconds(600'000);
    // By now 598,999 + 300 + 600,000 ms have passed since the payment, so gems may come again.
    EXPECT_GT(fightsUntilGems(100), 0);
}

TEST_F(BattleTowerModelTest, TheTouchGoldBonusSumsTheClearedTouchGoldFloors)
{
    EXPECT_EQ(Tower().TouchGoldBonus(), 0);
    std::int32_t touchFloor = -1;
    std::int32_t expected = 0;
    // The first floor that rewards touch gold is looked up in the loaded table, so the test does
    // not depend on where the table places it.
    for (std::int32_t floor = 0; floor < Tower().MaxFloor() && touchFloor < 0; ++floor) {
        const Model::BattleTowerData& row = Tower().GetData(floor);
        if (row.RewardType() == Model::BattleTowerRewardType::TouchGold) {
            touchFloor = floor;
            expected = row.Reward.Value();
        }
    }
    ASSERT_GE(touchFloor, 0);
    // The record ends just below that floor. The reload then finds no cleared touch gold floor,
    // and the win below counts as a first clear.
    BattleTowerStatus::Instance().LastClearFloor.SetValue(touchFloor - 1);
    Tower().loadDataFile();
    EXPECT_EQ(Tower().TouchGoldBonus(), 0);
    // Clearing it (without a fight's enemies) raises the bonus by its reward.
    WinEmpty(EmptyFloor(touchFloor, static_cast<std::int32_t>(Model::BattleTowerRewardType::TouchGold), expected));
    EXPECT_TRUE(Tower().WasClear());
    EXPECT_EQ(Tower().TouchGoldBonus(), expected);
    // Summing again from the record must give the value that the win added, otherwise the bonus
    // would change at the next load.
    Tower().loadDataFile();
    EXPECT_EQ(Tower().TouchGoldBonus(), expected);
}

TEST_F(BattleTowerModelTest, AFighterThatHasNotAttackedLooksInItsOwnLaneFirst)
{
    PutFinishedStore(HeroClass::Warrior);
    OpenSSClass(HeroClass::FirstSSClass);
    Prepare(PlainFloor(3, 10));
    View::HeroObjectBase& warrior = *Tower().Allies()[1];
    View::HeroObjectBase& ssHero = *Tower().Allies()[2];
    ASSERT_EQ(StateOf(warrior).AttackCount(), 0);
    ASSERT_EQ(StateOf(ssHero).AttackCount(), 1);
    const std::vector<View::HeroObjectBase*> enemies = Tower().Enemies();
    PutAt(warrior, 0, 0);
    PutAt(ssHero, 0, 0);
    // The warrior stands in lane 0 with enemy 0, which stands far; enemy 1 (lane 1) stands near.
    ASSERT_EQ(StateOf(warrior).Currentline(), 0);
    ASSERT_EQ(StateOf(*enemies[0]).Currentline(), 0);
    PutAt(*enemies[0], 500, 0);
    PutAt(*enemies[1], 50, 0);
    PutAt(*enemies[2], 400, 0);
    // The warrior has not attacked yet, so enemy 0 in its own lane wins at distance 500 over enemy
    // 1 at 50. The SS hero already counts one attack and takes the nearest.
    EXPECT_EQ(Tower().FindTarget(warrior), enemies[0]);
    EXPECT_EQ(Tower().FindTarget(ssHero), enemies[1]);
    // Ties keep the earlier fighter.
    PutAt(*enemies[2], -50, 0);
    EXPECT_EQ(Tower().FindTarget(ssHero), enemies[1]);
    // The captain looks in the middle lane (enemy 2's) first.
    PutAt(*Tower().Captain(), 0, 0);
    // Enemies 1 and 2 are both 50 away, and a tie would go to enemy 1. Enemy 2 is chosen because
    // its lane comes first for the captain.
    EXPECT_EQ(Tower().FindTarget(*Tower().Captain()), enemies[2]);
    // An own lane without a living enemy: the nearest of the whole side.
    for (int hit = 0; hit < 50 && Tower().AttackTarget(*enemies[0], 1'000'000'000); ++hit) { }
    EXPECT_EQ(Tower().FindTarget(warrior), enemies[1]);
}

TEST_F(BattleTowerModelTest, ADungeonKillDropsAKeyAfterFiftySecondsBelowTheCapacityOfTheKeyLevel)
{
    Tower::TowerRecordsLink keys;
    // Declared after keys, so it is destroyed first and does not outlive the link object it refers
    // to.
    const QMModel::LinkUse<Model::ITowerRecordsLink, Model::NullTowerRecordsLink> use{Model::TowerRecordsLink, keys};
    BattleTowerStatus& record = BattleTowerStatus::Instance();
    const std::int32_t capacity = Tower().MaxKeyQuantity();
    ASSERT_GT(capacity, 0);
    // One key below the capacity leaves only the time to decide: 49.9 seconds are too few and 50
    // are enough.
    record.KeyQuantity.SetValue(capacity - 1);
    record.LastKeyGetTime.SetValue(49.9f);
    EXPECT_FALSE(record.CanGetKey());
    record.LastKeyGetTime.SetValue(50);
    EXPECT_TRUE(record.CanGetKey());
    // At full capacity the time no longer helps.
    record.KeyQuantity.SetValue(capacity);
    EXPECT_FALSE(record.CanGetKey());
    // A bigger inventory bought takes more keys.
    CommonStatus::Instance().MaxTowerKeyLevel.Add(1);
    EXPECT_GT(Tower().MaxKeyQuantity(), capacity);
    EXPECT_TRUE(record.CanGetKey());
    // Takes back the level added above, since CommonStatus is a shared instance.
    CommonStatus::Instance().MaxTowerKeyLevel.Sub(1);
}

} // namespace
} // namespace TowerTest

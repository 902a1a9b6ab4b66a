// The kill sequence and the floor clock: what a killing hit sets off, in which order, and when a floor rises.
#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "data/StatisticsStatus.h"
#include "dungeon/BattleModel.h"
#include "dungeon/BossBooking.h"
#include "dungeon/DungeonHooks.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/dungeon/DungeonFixture.h"

using namespace Model;
using DungeonTest::CallLog;
using DungeonTest::DungeonFixture;

namespace {

// Each test sets the floor, prepares a battle and kills the monster after a chosen number of
// seconds. The fixture's hooks write every step into `calls`, so the order of a kill can be
// compared as a list. Prepare comes after SetFloor because the battle is built from the floor, and
// `calls` is cleared just before the kill to leave out what the preparation logged.
class KillSequence : public DungeonFixture { };

CommonStatus& status()
{
    return CommonStatus::Instance();
}

} // namespace

TEST_F(KillSequence, AFastKillRunsEveryStepInOrder)
{
    auto random = std::make_unique<Platform::ScriptedRandom>();
    // Taken before the pointer is moved away; the object lives on inside Random, so draws can
    // still be pushed.
    Platform::ScriptedRandom& draws = *random;
    Platform::Random::SetInstance(std::move(random));
    SetFloor(0, 19);
    // The draws are used up in the order pushed: this one by Prepare, the three below by the kill.
    // One roll more, fewer or in another place would shift the rest.
    draws.PushInt(0); // the first monster
    Prepare();
    draws.PushInt(0); // the tower key's 50 % roll succeeds
    draws.PushInt(0); // the raid ticket's roll succeeds
    draws.PushInt(0); // the next monster
    const std::int32_t keys = BattleTowerStatus::Instance().KeyQuantity.Value();
    const std::int64_t gems = status().MagicStone.Value();
    calls.clear();

    KillMonster(10.0f);

    // The level counts from 0: it goes from 19 to 20, so the floor just cleared is shown as 20 and
    // the leaderboard gets 21, the floor now reached.
    const CallLog expected{"monster dies", "mission monster kill", "key effect", "raid ticket 1", "ticket effect",
        "review", "ceremony 20 +1", "cage", "packages", "leaderboard 21", "captain wins", "indicator"};
    EXPECT_EQ(calls, expected);
    // Shows that no expected roll was left out.
    EXPECT_TRUE(draws.Exhausted());
    EXPECT_EQ(status().Level.Value(), 20);
    EXPECT_EQ(status().MagicStone.Value(), gems + 1);
    EXPECT_EQ(BattleTowerStatus::Instance().KeyQuantity.Value(), keys + 1);
    EXPECT_EQ(StatisticsStatus::Instance().HistoryCount(), 1);
    // The record of the next battle points at the floor reached, and the next monster is chosen.
    EXPECT_EQ(StatisticsStatus::Instance().Current().Level->Value(), 20);
}

// Half a second over the 60 s limit: no ceremony, leaderboard or gem, and a shop suggestion in
// their place.
TEST_F(KillSequence, ASlowKillKeepsTheFloorAndSuggestsTheShop)
{
    SetFloor(0, 5);
    Prepare();
    // With no room for keys and no raid ticket to win, the two chance rewards stay out of the log.
    tower.maxKeys = 0;
    DungeonHooks::CanGetRaidTicket = [] { return false; };
    calls.clear();

    KillMonster(60.5f);

    const CallLog expected{"monster dies", "mission monster kill", "shop suggestion", "captain wins", "indicator"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(status().Level.Value(), 5);
}

TEST_F(KillSequence, ABossKillCountsItsMissionAndOpensTheRewardsOnly)
{
    SetFloor(0, 60);
    BossBooking& booking = BossBooking::Instance();
    // Time has to pass before the entrance button can book a boss. The booking alone starts
    // nothing; the boss becomes the current monster with Prepare.
    booking.Update(600.0f, false);
    booking.BossMonsterEntranceButton();
    ASSERT_TRUE(booking.IsBossBooked());
    Prepare();
    ASSERT_TRUE(booking.IsBossNow());
    const std::int64_t gems = status().MagicStone.Value();
    const std::int32_t keys = BattleTowerStatus::Instance().KeyQuantity.Value();
    calls.clear();

    // One second would be fast enough to raise a normal floor, so the unchanged level below is due
    // to the boss and not to the clock.
    KillMonster(1.0f);

    const CallLog expected{
        "monster dies", "boss rewards", "normal look", "mission boss kill", "captain wins", "indicator"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(booking.IsBossNow());
    EXPECT_EQ(status().BossClearCount.Value(), 1);
    EXPECT_EQ(status().Level.Value(), 60);
    EXPECT_EQ(status().MagicStone.Value(), gems);
    EXPECT_EQ(BattleTowerStatus::Instance().KeyQuantity.Value(), keys);
}

// The limits are 60, 50 and 40 seconds for modes 0, 1 and 2, and the limit itself still counts:
// 60.0 raises the floor, 60.01 does not.
TEST_F(KillSequence, FloorsRiseOnlyWithinTheModesTimeLimit)
{
    struct Case {
        int mode;
        float seconds;
        bool rises;
    };
    for (const Case c : {Case{0, 60.0f, true}, Case{0, 60.01f, false}, Case{1, 50.0f, true}, Case{1, 50.01f, false},
             Case{2, 40.0f, true}, Case{2, 40.01f, false}, Case{2, 0.0f, true}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.seconds << " s");
        SetFloor(c.mode, 7);
        Prepare();
        KillMonster(c.seconds);
        // Each mode keeps its own floor, so the one that was played is read.
        EXPECT_EQ(CommonStatus::DungeonFloor(c.mode)->Value(), c.rises ? 8 : 7);
    }
}

// Gems go by the floor reached. In mode 0, going from 99998 to 99999 still pays 1. Reaching 100000
// pays 2000 in place of it, if ClearBonusRecieved is 0, and nothing when it is 1. Modes 1 and 2
// pay 1 and 2 gems up to 9999 and nothing from 10000 on, with no clear reward.
TEST_F(KillSequence, GemsArePaidBelowEachModesClearFloorAndTheClearRewardOnce)
{
    struct Case {
        int mode;
        int floorBefore;
        int clearBonusBefore;
        std::int64_t gems;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {0, 0, 0, 1, {"ceremony 1 +1"}},
        {0, 99998, 0, 1, {"ceremony 99999 +1"}},
        {0, 99999, 0, 2000, {"clear popup", "cleared look", "ceremony 100000 +0"}},
        {0, 99999, 1, 0, {"cleared look", "ceremony 100000 +0"}},
        {0, 100000, 1, 0, {"ceremony 100001 +0"}},
        {1, 9998, 0, 1, {"ceremony 9999 +1"}},
        {1, 9999, 0, 0, {"ceremony 10000 +0"}},
        {2, 9998, 0, 2, {"ceremony 9999 +2"}},
        {2, 9999, 0, 0, {"ceremony 10000 +0"}},
    };
    gameServices.signedIn = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " from floor " << c.floorBefore);
        SetFloor(c.mode, c.floorBefore);
        status().ClearBonusRecieved.SetValue(c.clearBonusBefore);
        Prepare();
        // Read after Prepare, so the difference holds what the kill paid and nothing before it.
        const std::int64_t gems = status().MagicStone.Value();
        calls.clear();
        KillMonster();
        EXPECT_EQ(status().MagicStone.Value() - gems, c.gems);
        std::vector<std::string> shown;
        for (const std::string& call : calls) {
            // Keeps the steps this table is about and their order; the rest of the sequence would
            // differ with chance rewards.
            if (call.starts_with("ceremony") || call.ends_with("look") || call == "clear popup") {
                shown.push_back(call);
            }
        }
        EXPECT_EQ(shown, c.shown);
        // 2000 gems mark the case that pays the clear reward, the one case in which the flag may
        // change.
        EXPECT_EQ(status().ClearBonusRecieved.Value(), c.gems == 2000 ? 1 : c.clearBonusBefore);
    }
}

TEST_F(KillSequence, TheRankingAndReviewFollowTheNormalFloorOnly)
{
    struct Case {
        int mode;
        int floorBefore;
        bool ranking;
        bool review;
    };
    // In mode 0, the ranking follows the step from 98 to 99, and the review those to 30 and 40,
    // but not the one to 21. The same step from 98 in modes 1 and 2, and from 19 in mode 1, sets
    // off neither.
    for (const Case c :
        {Case{0, 98, true, false}, Case{1, 98, false, false}, Case{2, 98, false, false}, Case{0, 29, false, true},
            Case{0, 39, false, true}, Case{0, 20, false, false}, Case{1, 19, false, false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " from floor " << c.floorBefore);
        SetFloor(c.mode, c.floorBefore);
        Prepare();
        calls.clear();
        KillMonster();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ranking"), c.ranking ? 1 : 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "review"), c.review ? 1 : 0);
    }
}

TEST_F(KillSequence, EveryHeroGoesHomeAndTheNextBattleStartsFromTheRecord)
{
    DungeonTest::FakeHero& first = AddFighter(1);
    DungeonTest::FakeHero& second = AddFighter(2);
    Prepare();
    KillMonster();
    EXPECT_EQ(first.wentHome, 1);
    EXPECT_EQ(second.wentHome, 1);
    EXPECT_TRUE(BattleModel::Instance().InFieldHeros().empty());
    EXPECT_FALSE(BattleModel::Instance().isFighting());

    // The kill has already chosen the next monster and written it into the current record; Prepare
    // must take that one and not draw again.
    const int next = StatisticsStatus::Instance().Current().Monster->Value();
    Prepare();
    EXPECT_EQ(monster.typeHolder->Value(), next);
    // The same holder, not just an equal value: the monster and the record share it, so a change
    // to one is seen in the other.
    EXPECT_EQ(StatisticsStatus::Instance().Current().Monster.get(), monster.typeHolder.get());
}

TEST_F(KillSequence, HitsAfterTheKillAndOnADeadMonsterDoNothing)
{
    Prepare();
    KillMonster();
    calls.clear();
    // Both directions are tried, as a late hit may come from a hero or from the dead monster. A
    // second kill would also add to the history.
    BattleModel::Instance().AttackMonster(1000, 0, false);
    BattleModel::Instance().AttackHero(1000);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(StatisticsStatus::Instance().HistoryCount(), 1);
}

TEST_F(KillSequence, TheKillPaysGoldAndFameOnlyAfterTheTutorial)
{
    SetFloor(0, 0);
    Prepare();
    status().Gold.SetValue(0);
    status().Fame.SetValue(0);
    KillMonster();
    // 80 gold a touch on the first floor, 150 touches' worth; fame 10 below level 100.
    EXPECT_EQ(status().Gold.Value(), 12000);
    EXPECT_EQ(status().Fame.Value(), 10);

    // From here on the tutorial state holds the payment back, so a second kill leaves the gold at
    // 12000.
    status().SetTutorialState(3);
    Prepare();
    KillMonster();
    EXPECT_EQ(status().Gold.Value(), 12000);
}

TEST_F(KillSequence, ChangingTheDifficultyRetiresTheMonsterWithoutReward)
{
    SetFloor(0, 3);
    Prepare();
    DungeonTest::FakeHero& hero = AddFighter(1);
    calls.clear();
    // Choosing the mode already played changes nothing and returns false, so the monster stays.
    EXPECT_FALSE(BattleModel::Instance().ChangeDungeonDifficulty(DungeonMode::Normal));
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(BattleModel::Instance().ChangeDungeonDifficulty(DungeonMode::Hard));
    EXPECT_EQ(status().CurrentDungeonMode(), 1);
    // The monster retires and does not die: no kill step runs, no battle enters the history, and
    // the heroes are still sent home.
    EXPECT_EQ(calls, (CallLog{"monster retires", "indicator"}));
    EXPECT_EQ(hero.wentHome, 1);
    EXPECT_EQ(StatisticsStatus::Instance().HistoryCount(), 0);
}

/*
 * Tests the result panel of a raid fight: the order and text of its score rows, and what a
 * finished run does to labels, tickets, coins, the daily mission and the save. The row tests call
 * static helpers and need no scene. The others build the raid screen, apply a status that ranks
 * the player 120th, and let Finish script the upload's answer and start the result. The answer
 * arrives only as frames run, so they wait for a visible sign of it before checking the rest.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "heroes/HeroStatHolder.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/view/WorldRaid.h"
#include "raid/view/WorldRaidBattle.h"
#include "raid/view/WorldRaidBattleResult.h"
#include "raid/view/WorldRaidEntrace.h"
#include "services/DailyMissionModel.h"
#include "tests/raid/RaidViewFixture.h"

using View::WorldRaidBattleResult;

namespace {

std::shared_ptr<const Model::HeroStatHolder> hero(int type)
{
    return std::make_shared<Model::HeroStatHolder>(type);
}

// Turns the rows into short strings so that a whole order compares at once. The shares worked out
// from the total of 2000 are not part of them.
std::vector<std::string> order(const std::vector<WorldRaidBattleResult::ScoreEntry>& sorted, std::int64_t captain)
{
    std::vector<std::string> rows;
    for (const auto& row : WorldRaidBattleResult::Rows(sorted, captain, 2000)) {
        rows.push_back((row->IsCaptain() ? "captain " : "hero ") + std::to_string(row->Score()));
    }
    return rows;
}

// The raid screen in a bare scene (no fade), its result driven by hand after a fight of the kind given.
class RaidResultTest : public RaidTest::RaidViewFixture {
protected:
    RaidResultTest()
    {
        // Started before any run, so that the spend of a counted run reaches a journal that
        // LoadLastSave can read back.
        StartSaveManager();
        screen = Engine::Resources::LoadPrefab(View::WorldRaid::TemplatePath)
                     ->Instantiate(&Ui().Object("Screen").GetTransform())
                     .GetComponent<View::WorldRaid>();
        Frames(2);
        ApplyStatus();
    }

    // The result of a run of that kind, with the upload answered by `reply` (none: it fails).
    void Finish(Model::WorldRaidRepeatModel::Type type, bool repeat, std::optional<std::string> reply)
    {
        // The answer and the repeat model are both set before FinishBattle, which starts the
        // upload and works from the kind of run and its repeat flag.
        Answer("battle", std::move(reply));
        Model::WorldRaidBattleModel::Instance().RepeatModel() = Model::WorldRaidRepeatModel(type, repeat);
        // As the screen stands once a fight has run.
        screen->Owner().SetActive(true);
        screen->Battle->Owner().SetActive(true);
        result().FinishBattle();
    }
    WorldRaidBattleResult& result() const { return *screen->Battle->Result; }
    std::string Label(const char* name) { return Text(result().Owner(), name); }

    View::WorldRaid* screen = nullptr;
};

// Rank 80 against the 120 of the applied status gives the growth of 40 that the label shows.
constexpr const char* Counted = R"({"result":0,"record":{"score":9000,"ranking":80,"trycount":11},)"
                                R"("btreward":{"gold":1,"fame":1,"coin":7}})";

} // namespace

// The captain goes before the first hero whose score is not above the captain's. With 500 against
// 900, 500, 100 the first hero is passed and the tie stops the search, so the captain comes
// second. With 50 no hero qualifies and the captain is last; with no heroes the captain stands
// alone.
TEST(RaidResultRowsTest, TheCaptainStandsBeforeTheFirstHeroNotAboveItOrLast)
{
    const std::vector<WorldRaidBattleResult::ScoreEntry> three = {{hero(0), 900}, {hero(1), 500}, {hero(3), 100}};
    EXPECT_EQ(order(three, 500), (std::vector<std::string>{"hero 900", "captain 500", "hero 500", "hero 100"}));
    EXPECT_EQ(
        order({{hero(0), 900}, {hero(1), 500}}, 50), (std::vector<std::string>{"hero 900", "hero 500", "captain 50"}));
    EXPECT_EQ(order({}, 0), (std::vector<std::string>{"captain 0"}));
}

TEST(RaidResultRowsTest, ARowReadsItsScoreAndShareAndAZeroTotalGivesNoShare)
{
    struct Case {
        std::int64_t score;
        std::int64_t total;
        const char* text;
    };
    // 500 of 2000 is 25.00%. The last case has a total of zero, where a plain division would not
    // give a number, and must read 0.00%.
    for (const Case& c : {Case{500, 2000, "*[FF0000]Score : 500 (25.00%)[-]"},
             Case{1234567, 1234567, "*[FF0000]Score : 1,234,567 (100.00%)[-]"},
             Case{0, 0, "*[FF0000]Score : 0 (0.00%)[-]"}}) {
        EXPECT_EQ(View::WorldRaidBattleResultRecordCellData(nullptr, c.score, c.total).Record(), c.text);
    }
    // A smaller rank is a better one, so moving from 120 to 80 is a rise of 40. A previous rank of
    // -1 means there was none and leaves the text empty.
    EXPECT_EQ(WorldRaidBattleResult::RankingGrowText(120, 80), "(▲40)");
    EXPECT_EQ(WorldRaidBattleResult::RankingGrowText(-1, 80), "") << "no ranking before";
}

TEST_F(RaidResultTest, ACountedRunShowsTheNewRecordPaysSpendsItsTicketsAndSavesTheSpend)
{
    SetTickets(150);
    const int steps = Model::DailyMissionModel::Progress(Model::DailyMissionType::RaidClear);
    Finish(Model::WorldRaidRepeatModel::Type::X10, false, Counted);
    // No frame has run since Finish, so the answer cannot have been handled yet; a spend at this
    // point would come from the client alone.
    EXPECT_EQ(Tickets(), 150) << "nothing spent before the service counted the run";
    ASSERT_TRUE(Until([&] { return !Label("Score").empty(); }));
    Frames(2);
    EXPECT_EQ(Label("Score"), "9,000");
    EXPECT_EQ(Label("Ranking"), "80");
    EXPECT_EQ(Label("TryCount"), "11");
    EXPECT_EQ(Label("RankingGrow"), "(▲40)");
    // The answer's 7 coins read as 700 for this tenfold run, which also takes 100 of the 150
    // tickets, while the daily mission moves by a single step.
    EXPECT_EQ(Label("RewardCoin"), "700");
    EXPECT_EQ(Tickets(), 50);
    EXPECT_EQ(Model::DailyMissionModel::Progress(Model::DailyMissionType::RaidClear), steps + 1);
    // A value that no run leads to, so that finding 50 afterwards proves it was read from the save
    // and not left in memory.
    Model::CommonStatus::Instance().WorldRaidTicket.SetValue(999);
    LoadLastSave();
    EXPECT_EQ(Tickets(), 50) << "the last save holds the spend";
}

TEST_F(RaidResultTest, AFailedUploadShowsDashesPaysNothingAndKeepsTheTickets)
{
    SetTickets(150);
    const std::int64_t coins = Model::CommonStatus::Instance().Coin.Value();
    const int steps = Model::DailyMissionModel::Progress(Model::DailyMissionType::RaidClear);
    Finish(Model::WorldRaidRepeatModel::Type::X1, false, std::nullopt);
    // The dash is the sign to wait for: the score label stays empty after a failure, so it could
    // not tell a failed upload from one still in flight.
    ASSERT_TRUE(Until([&] { return Label("Ranking") == "-"; }));
    EXPECT_EQ(Label("TryCount"), "-");
    EXPECT_EQ(Label("Score"), "");
    EXPECT_EQ(Label("RankingGrow"), "");
    EXPECT_EQ(Label("RewardGold"), "0");
    EXPECT_EQ(Label("RewardCoin"), "0");
    EXPECT_EQ(Tickets(), 150);
    EXPECT_EQ(Model::CommonStatus::Instance().Coin.Value(), coins);
    EXPECT_EQ(Model::DailyMissionModel::Progress(Model::DailyMissionType::RaidClear), steps);
}

TEST_F(RaidResultTest, ARepeatedRunClosesItselfThreeSecondsAfterItsRecordsAndWithTooFewTicketsGoesBack)
{
    SetTickets(150);
    Finish(Model::WorldRaidRepeatModel::Type::X10, true, Counted);
    // The spend marks the moment the records are in, from which the three seconds are measured.
    ASSERT_TRUE(Until([&] { return Tickets() == 50; }));
    Frames(2);
    EXPECT_TRUE(result().Owner().ActiveInHierarchy());
    // At 60 frames a second this is 168 frames, about 2.83 seconds with the two above. The 30
    // frames that follow bring it to about 3.33, past the three-second mark.
    Ui().RunFrames(static_cast<int>(2.8 * 60));
    EXPECT_FALSE(screen->Entrance->Owner().ActiveSelf()) << "still waiting";
    Ui().RunFrames(30);
    EXPECT_TRUE(screen->Entrance->Owner().ActiveSelf()) << "50 tickets do not pay another tenfold run";
    EXPECT_FALSE(screen->Battle->Owner().ActiveSelf());
}

/*
 * Runs the achievement model on a small table built in memory and checks levels, goals, rewards
 * and platform reports. A saved level is the number of levels already taken in a kind, so it also
 * picks the row whose goal and reward come next. The counters, the currencies and the saved levels
 * live in shared singletons: a test writes them, calls the model and reads them back. The table
 * has to be loaded before a kind is asked for, because loading also pads the saved levels to the
 * number of kinds.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AchievementStatus.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/StatisticsStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "services/achievement/AchievementModel.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableBytes.h"

using Model::AchievementModel;
using Model::AchievementStatus;
using Model::CommonStatus;

namespace {

// One table row, which is one level of the kind given by index. In these tests reward type 0 pays
// gold and 1 pays gems, and an id of "-" means the level is not reported.
struct Row {
    int index;
    int rewardType;
    int rewardValue;
    int goal;
    std::string id;
};

// Four kinds: battle records done at once (goal 0), stores in two levels, fallen heroes with a goal below 0, and
// play time in three levels of which the top one is known to the game services.
const std::vector<Row> Rows = {{0, 0, 10, 0, "-"}, {1, 0, 20, 1, "-"}, {1, 1, 2, 2, "-"}, {2, 1, 3, -5, "-"},
    {3, 0, 100, 3600, "-"}, {3, 1, 5, 7200, "-"}, {3, 0, 300, 10800, "feat_time"}};

// Fields are written in the order in which the loader reads them, so a value moved here shifts all
// that follow it in the row. The first number is the row's own position; the kind comes second and
// may repeat.
std::vector<std::uint8_t> table()
{
    TestSupport::TableBytes bytes(static_cast<std::int32_t>(Rows.size()));
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        const Row& r = Rows[row];
        const std::string kind = std::to_string(r.index);
        bytes.Int(static_cast<std::int32_t>(row)).Int(r.index).Int(0).Int(r.rewardType).Int(r.rewardValue);
        bytes.String("AchievementName" + kind).String("AchievementDesc" + kind).String("AchievementCondition" + kind);
        bytes.Int(r.goal).String(r.id);
    }
    return bytes.Get();
}

class AchievementModelTest : public ::testing::Test {
protected:
    // The singletons outlive a test, so what an earlier one left is wiped here. Gold and gems are
    // set to 0 because the tests compare whole amounts, and English is chosen because they compare
    // texts.
    AchievementModelTest()
    {
        CommonStatus::Instance().Reset();
        CommonStatus::Instance().Gold.SetValue(0);
        CommonStatus::Instance().MagicStone.SetValue(0);
        Model::StatisticsStatus::Instance().Reset();
        Model::LandStatus::Instance().Reset();
        AchievementStatus::Instance().Initialize();
        Model::TextManager::Reset();
        Model::TextManager::Instance().LoadScript(1);
        Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
    }
    ~AchievementModelTest() override
    {
        Model::LocaleManager::Reset();
        Model::TextManager::Reset();
    }

    static std::vector<int> Levels()
    {
        std::vector<int> levels;
        for (const auto& level : AchievementStatus::Instance().AchievementsLevel) {
            levels.push_back(level.Value());
        }
        return levels;
    }
    // Replaces the whole list, so it can be shorter or longer than the number of kinds.
    static void SaveLevels(const std::vector<int>& levels)
    {
        AchievementStatus::Instance().AchievementsLevel.clear();
        for (const int level : levels) {
            AchievementStatus::Instance().AchievementsLevel.emplace_back(level);
        }
    }
    static void PlayFor(double seconds) { CommonStatus::Instance().TotalPlayTimeInSecond.SetValue(seconds); }

    TestSupport::EngineHarness engine;
    // The loader ignores the name it is asked for and hands back the bytes above. The table is
    // read when a test calls loadDataFile.
    AchievementModel model{[](const std::string&) { return table(); }};
    static constexpr int PlayTime = 3;
};

} // namespace

TEST_F(AchievementModelTest, RowsOfOneIndexAreTheLevelsOfOneKindAndTheSavedLevelsArePaddedToTheKinds)
{
    // One saved level against four kinds: the 1 is kept and three zeros are added behind it.
    SaveLevels({1});
    model.loadDataFile();
    ASSERT_EQ(model.Types(), 4);
    EXPECT_EQ((std::vector<int>{model.MaxLevel(0), model.MaxLevel(1), model.MaxLevel(2), model.MaxLevel(3)}),
        (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0, 0}));

    // More levels saved than the table has kinds: told, and kept as they are.
    const TestSupport::LogCapture log;
    SaveLevels({1, 2, 0, 1, 4});
    model.loadDataFile();
    EXPECT_TRUE(log.Contains("Something Wrong"));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 2, 0, 1, 4}));
}

TEST_F(AchievementModelTest, ATakenLevelPaysMovesToTheNextGoalAndReportsOnlyAKnownLevelToASignedInPlayer)
{
    model.loadDataFile();
    TestSupport::FakeGameServices services;
    // 5400 s lies between the first two goals: 5400 / 3600 is cut to a full bar of 1, and after
    // the first reward 5400 / 7200 gives 0.75.
    PlayFor(5400);
    EXPECT_TRUE(model.checkAchievement(PlayTime));
    EXPECT_EQ(model.Ratio(PlayTime), 1);
    EXPECT_EQ(model.RewardString(PlayTime), "Reward 100");
    ASSERT_TRUE(model.tryGetReward(PlayTime));
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 100);
    EXPECT_EQ(model.getLevel(PlayTime), 1);
    EXPECT_EQ(model.getCondition(PlayTime).second, 7200);
    EXPECT_EQ(model.Ratio(PlayTime), 0.75);
    EXPECT_FALSE(model.tryGetReward(PlayTime)) << "5400 s of 7200";
    EXPECT_TRUE(services.achievements.empty()) << "the level has no platform id";

    struct Case {
        bool signedIn;
        std::vector<std::string> reported;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {"feat_time"}}}) {
        SCOPED_TRACE(c.signedIn ? "signed in" : "not signed in");
        services.signedIn = c.signedIn;
        // The same fake serves both cases, so a report from one would otherwise be counted in the
        // next.
        services.achievements.clear();
        // Two levels are taken, so the third row is next: goal 10800, 300 gold and the id
        // feat_time. The gold is paid whether or not the player is signed in.
        SaveLevels({0, 0, 0, 2});
        CommonStatus::Instance().Gold.SetValue(0);
        PlayFor(20000);
        ASSERT_TRUE(model.tryGetReward(PlayTime));
        EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 300);
        EXPECT_EQ(services.achievements, c.reported);
    }
}

TEST_F(AchievementModelTest, AKindWithEveryLevelTakenShowsItsLastRowFullAndPaysNothingMore)
{
    model.loadDataFile();
    // Level 3 equals the kind's number of levels, so no row is left to take. Texts then fall back
    // to the last row, whose 10800 s read as 180 minutes, and -1 stands for no reward type.
    SaveLevels({0, 0, 0, 3});
    PlayFor(20000);
    EXPECT_FALSE(model.checkAchievement(PlayTime));
    EXPECT_FALSE(model.tryGetReward(PlayTime));
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 0);
    EXPECT_EQ(model.getLevel(PlayTime), 3);
    EXPECT_EQ(model.RewardString(PlayTime), "All done");
    EXPECT_EQ(model.getRewardType(PlayTime), -1);
    EXPECT_EQ(model.AchievementConditionDescString(PlayTime), "Play for 180 minutes");
    EXPECT_EQ(model.Ratio(PlayTime), 1);
}

TEST_F(AchievementModelTest, AGoalOfZeroOrLessIsMetAtOnceWithAFullBar)
{
    model.loadDataFile();
    // Kind 0 has the goal 0 and kind 2 the goal -5. Dividing progress by either would give no
    // usable ratio, so the bar must be full without it.
    for (const int kind : {0, 2}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_EQ(model.Ratio(kind), 1);
        EXPECT_TRUE(model.checkAchievement(kind));
        EXPECT_TRUE(model.tryGetReward(kind));
        EXPECT_FALSE(model.checkAchievement(kind)) << "its only level is taken";
    }
    // Kind 0 paid its 10 in gold and kind 2 its 3 in gems, one time for each.
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), 10);
    EXPECT_EQ(CommonStatus::Instance().MagicStone.Value(), 3);
}

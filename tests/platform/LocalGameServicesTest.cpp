/*
 * Checks game services that keep a player's profile in a file: sign-in, best scores, achievements
 * and the lists made from them. Sign-in has to come first, since what is reported before it is
 * dropped. Persistence is tested by opening a second object on the same directory, and failure by
 * a constructor setting or by a profile that cannot be parsed.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gameservices/LocalGameServices.h"
#include "tests/support/TempDir.h"

using Platform::GameServicesAccount;
using Platform::LocalGameServices;

namespace {

std::optional<GameServicesAccount::SignIn> signIn(LocalGameServices& services)
{
    // The callback refers to this local, so it must run before Authenticate returns. If it did
    // not, the optional would stay empty and the callers' checks would fail.
    std::optional<GameServicesAccount::SignIn> answer;
    services.Authenticate([&](const GameServicesAccount::SignIn& signedIn) { answer = signedIn; });
    return answer;
}

std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(LocalGameServicesTest, TheProfileIsMadeAtTheFirstSignInAndKeepsItsIdBestScoresAndAchievements)
{
    const TestSupport::TempDir dir;
    std::string id;
    {
        // The inner scope destroys this object before the next one is built, so what the second
        // knows must come from the directory.
        LocalGameServices services(dir.Path(), false);
        // Nothing is recorded for a player who has not signed in.
        services.ReportScore("dungeon_floor", 7);
        services.CompleteAchievement("first_store");
        EXPECT_TRUE(services.Scores().empty());

        const auto answer = signIn(services);
        ASSERT_TRUE(answer && answer->succeeded);
        id = answer->playerId;
        EXPECT_EQ(id.size(), 32u);
        services.ReportScore("dungeon_floor", 21);
        // A lower score must not replace the best: after 21 and then 12, 21 is kept.
        services.ReportScore("dungeon_floor", 12);
        services.CompleteAchievement("first_store");
        // Completing the same achievement twice must list it once.
        services.CompleteAchievement("first_store");
    }
    LocalGameServices again(dir.Path(), false);
    const auto answer = signIn(again);
    ASSERT_TRUE(answer && answer->succeeded);
    EXPECT_EQ(answer->playerId, id);
    EXPECT_EQ(again.Scores(), (std::map<std::string, std::int64_t>{{"dungeon_floor", 21}}));
    EXPECT_EQ(again.Achievements(), std::vector<std::string>{"first_store"});
}

TEST(LocalGameServicesTest, TheSettingOrADamagedProfileFailsTheSignInAndNoIdIsMadeInItsPlace)
{
    const TestSupport::TempDir dir;
    LocalGameServices refusing(dir.Path(), true);
    const auto refused = signIn(refusing);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->succeeded);
    EXPECT_TRUE(refused->playerId.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / LocalGameServices::ProfileFile));

    // A new id would open another player's cloud save.
    std::ofstream(dir.Path() / LocalGameServices::ProfileFile) << R"({"playerId": 12)";
    // The text just written lacks its closing brace, so it is not valid JSON. The temporary stream
    // closes at the end of its statement, which puts the text on disk before this object looks for
    // it.
    LocalGameServices damaged(dir.Path(), false);
    const auto failed = signIn(damaged);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->succeeded);
    // The failed sign-in must leave the damaged file exactly as it was.
    EXPECT_EQ(fileText(dir.Path() / LocalGameServices::ProfileFile), R"({"playerId": 12)");
}

TEST(LocalGameServicesTest, TheListsShowTheKnownAchievementsDoneOrNotAndTheBestScoresOfTheSignedInPlayer)
{
    const TestSupport::TempDir dir;
    // These are the ids the services know. The first test passes no such list, and there an
    // unlisted id is accepted.
    LocalGameServices services(dir.Path(), false, {"feat_a", "feat_b"});
    services.ReportScore("dungeon_floor", 9);
    EXPECT_TRUE(services.AchievementList().empty()) << "nothing shows before the sign-in";

    ASSERT_TRUE(signIn(services));
    services.CompleteAchievement("feat_b");
    services.CompleteAchievement("feat_unknown");
    services.ReportScore("dungeon_floor", 9);
    EXPECT_EQ(services.Achievements(), std::vector<std::string>{"feat_b"}) << "an id the platform does not know";
    // Both known ids appear in the order given to the constructor, whether completed or not, while
    // the unknown one is left out.
    const auto achievements = services.AchievementList();
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0].id, "feat_a");
    EXPECT_FALSE(achievements[0].completed);
    EXPECT_EQ(achievements[1].id, "feat_b");
    EXPECT_TRUE(achievements[1].completed);
    const auto boards = services.LeaderboardList();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].id, "dungeon_floor");
    EXPECT_EQ(boards[0].value, "9");
}

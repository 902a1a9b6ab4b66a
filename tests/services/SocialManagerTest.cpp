/*
 * Runs the social manager against a local game-services account in a temporary directory, once
 * with a sign-in that works and once with one that fails, and reads the outcome from the account's
 * scores and the captured log.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/gameservices/LocalGameServices.h"
#include "services/SocialManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class SocialManagerTest : public ::testing::Test {
protected:
    void Install(bool failSignIn)
    {
        auto services = std::make_unique<Platform::LocalGameServices>(m_dir.Path(), failSignIn);
        // Taken before the move: the account slot owns the services afterwards, and the tests
        // still read their scores.
        account = services.get();
        Platform::GameServicesAccount::SetInstance(std::move(services));
    }
    // Runs before the members are destroyed, so the services are dropped while their directory
    // still exists.
    ~SocialManagerTest() override { Platform::GameServicesAccount::SetInstance(nullptr); }

    TestSupport::TempDir m_dir;
    Platform::LocalGameServices* account = nullptr;
    TestSupport::LogCapture log;
};

} // namespace

TEST_F(SocialManagerTest, ASignInKeepsThePlayerIdAndReportsFloorsButLogsTheIdShortened)
{
    Install(false);
    Model::SocialManager social;
    // Reported before Connect, so floor 3 must not reach the scores.
    social.ReportDungeonFloor(3);
    EXPECT_TRUE(account->Scores().empty());

    social.Connect();
    ASSERT_TRUE(social.IsConnected());
    const std::string id = social.PlayerId();
    ASSERT_EQ(id.size(), 32u);
    social.ReportDungeonFloor(21);
    EXPECT_EQ(account->Scores().at("dungeon_floor"), 21);
    // The id makes the cloud access id, which reads and overwrites the player's cloud save.
    EXPECT_TRUE(log.Contains("SocialManager : Succeed = True, id = " + id.substr(0, 4) + "..."));
    EXPECT_FALSE(log.Contains(id));
}

TEST_F(SocialManagerTest, AFailedSignInLeavesNoPlayerIdAndReportsNothing)
{
    Install(true);
    Model::SocialManager social;
    social.Connect();
    EXPECT_FALSE(social.IsConnected());
    EXPECT_TRUE(social.PlayerId().empty());
    social.ReportDungeonFloor(21);
    EXPECT_TRUE(account->Scores().empty());
    EXPECT_TRUE(log.Contains("SocialManager : Succeed = False"));
}

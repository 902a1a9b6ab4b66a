/*
 * Runs the advert manager over the desktop rewarded video and checks when an advert can be shown
 * and what its callback hears. Start puts the video source in place, builds the manager and lets
 * the first video load; from there the tests move time on by running frames. Show gathers the
 * answers in one list, so a test sees both their values and how many came.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "platform/ads/DesktopRewardedVideo.h"
#include "shop/AdsManager.h"
#include "shop/ads/AdvertScreen.h"
#include "shop/link/AdsManagerShopLink.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/UiHarness.h"

using Mode = Platform::DesktopRewardedVideo::Mode;
using Model::ADProducts;
using View::AdsManager;

namespace {

class AdsTest : public ::testing::Test {
protected:
    AdsTest() { Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>()); }
    ~AdsTest() override
    {
        // This body runs before the members are destroyed, so the video and the device are dropped
        // while ui and results still exist.
        Platform::RewardedVideo::SetInstance(nullptr);
        Platform::Device::SetInstance(nullptr);
    }

    void Start(Mode mode)
    {
        Platform::RewardedVideo::SetInstance(std::make_unique<Platform::DesktopRewardedVideo>(mode));
        View::AdvertScreen::Register();
        AdsManager::Build(Engine::SceneManager::GetActiveScene());
        Seconds(Platform::DesktopRewardedVideo::LoadSeconds + 0.1);
    }
    // Counts 64 frames to a second and drops any part of a frame: 0.1 seconds gives 6 frames, not
    // 6.4.
    void Seconds(double seconds) { ui.RunFrames(static_cast<int>(seconds * 64)); }
    bool Show()
    {
        return AdsManager::ShowAd(ADProducts::DontCare, [this](bool rewarded) { results.push_back(rewarded); });
    }
    static bool Playing() { return AdsManager::Instance()->PlayingSecondsLeft().has_value(); }

    TestSupport::UiHarness ui;
    std::vector<bool> results;
};

TEST_F(AdsTest, NoFillShowsNothingAndNeverCallsBack)
{
    Start(Mode::NoFill);
    EXPECT_FALSE(AdsManager::CanShowAd());
    EXPECT_FALSE(Show());
    Seconds(AdsManager::UpkeepSeconds + 1);
    EXPECT_FALSE(Show());
    EXPECT_TRUE(results.empty());
}

TEST_F(AdsTest, RewardThenCloseCallsBackOnceWithTrueAFrameLater)
{
    Start(Mode::Fill);
    ASSERT_TRUE(AdsManager::CanShowAd());
    ASSERT_TRUE(Show());
    EXPECT_FALSE(AdsManager::CanShowAd()) << "the one video is playing";
    // One frame at a time, so the loop stops at the first frame without a playing video; a longer
    // step could run past the frame in which the result is still held back.
    while (Playing()) {
        ui.RunFrames(1);
    }
    EXPECT_TRUE(results.empty()) << "the result waits a frame";
    ui.RunFrames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    Seconds(2);
    EXPECT_EQ(results, std::vector<bool>{true}) << "the close after the reward is not heard";
    // Called for its effect, not its answer: asking is what starts the next load, and the second
    // that follows gives it time to finish.
    AdsManager::CanShowAd();
    Seconds(1);
    EXPECT_TRUE(AdsManager::CanShowAd()) << "asking loaded the next video";
}

TEST_F(AdsTest, SkippedVideoGivesFalse)
{
    Start(Mode::Skip);
    ASSERT_TRUE(Show());
    Seconds(Platform::DesktopRewardedVideo::SkipAfterSeconds + 0.5);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// The shop popup's dust ad goes through its link to the manager, and hears the watched answer.
TEST_F(AdsTest, TheShopsDustAdPlaysThroughTheManager)
{
    Start(Mode::Fill);
    View::AdsManagerShopLink shopAds;
    ASSERT_TRUE(shopAds.ShowAd(Model::IShopAdsLink::MagicDust, [this](bool watched) { results.push_back(watched); }));
    EXPECT_TRUE(Playing());
    Seconds(Platform::DesktopRewardedVideo::AdvertSeconds + 0.5);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// A source whose video is always ready and plays at once, counting its plays.
class ReadySource final : public Model::AdsWrapper {
public:
    ReadySource(std::string name, std::vector<std::string>& plays)
        : m_name(std::move(name))
        , m_plays(plays)
    {
    }
    void InitAds(const std::string&) override { }
    bool IsAvailable(ADProducts) override { return true; }
    bool TryShow(ADProducts) override
    {
        m_plays.push_back(m_name);
        return true;
    }
    void onPause() override { }
    void onResume() override { }
    std::string getName() const override { return m_name; }
    void Poll() override { }
    std::optional<double> SecondsLeft() const override { return std::nullopt; }

private:
    const std::string m_name;
    // Both sources write to the test's one list, so it shows the order between them and not just a
    // count for each.
    std::vector<std::string>& m_plays;
};

TEST_F(AdsTest, TwoSourcesTakeTurns)
{
    Start(Mode::Fill);
    std::vector<std::string> plays;
    std::vector<std::unique_ptr<Model::AdsWrapper>> sources;
    sources.push_back(std::make_unique<ReadySource>("first", plays));
    sources.push_back(std::make_unique<ReadySource>("second", plays));
    AdsManager::Instance()->SetSources(std::move(sources));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Show());
        // A ReadySource never reports an end, so the test ends the advert itself; the frames after
        // it let the callback run before the next Show.
        AdsManager::Instance()->Finish(true);
        ui.RunFrames(2);
    }
    // The third show goes back to the first source, so the turns wrap around.
    EXPECT_EQ(plays, (std::vector<std::string>{"first", "second", "first"}));
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
}

} // namespace

/*
 * Checks the town's timed advert offer: when it appears, which reward it draws, what its countdown
 * reads and what it pays. The tests control both the total play time and the random draws, so each
 * offer comes at a known second with a known reward. A draw is pushed before the time moves to the
 * second that uses it, and the video's end is given by calling AdFinished directly instead of
 * playing one.
 */
#include <memory>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/ScriptedRandom.h"
#include "shop/AdsManager.h"
#include "shop/ads/ActiveAds.h"
#include "shop/ads/AdvertScreen.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/UiHarness.h"

using View::ActiveAds;

namespace {

// The town's timed offer over the desktop adverts, with the play time set by the test.
class AdOffer : public ShopTest::ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        Model::TextManager::Instance().LoadScript(1.0f);
        ui = &UseWidgets();
        Platform::RewardedVideo::SetInstance(
            std::make_unique<Platform::DesktopRewardedVideo>(Platform::DesktopRewardedVideo::Mode::Fill));
        auto random = std::make_unique<Platform::ScriptedRandom>();
        // The plain pointer is taken before the move gives the object away; it must not be used
        // once TearDown has replaced the instance.
        draws = random.get();
        Platform::Random::SetInstance(std::move(random));
        View::AdvertScreen::Register();
        View::AdsManager::Build(Engine::SceneManager::GetActiveScene());
        ActiveAds::RegisterTemplate();
        ActiveAds::Build(ui->Object("Town").GetTransform());
        // A second into the run, while the first video loads.
        Model::CommonStatus::Instance().TotalPlayTimeInSecond.SetValue(1);
        ui->RunFrames(64);
        offer = Engine::FindObjectOfType<ActiveAds>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use offer
        // without a check of their own.
        ASSERT_NE(offer, nullptr);
    }
    void TearDown() override
    {
        Platform::Random::SetInstance(nullptr);
        Platform::RewardedVideo::SetInstance(nullptr);
        ShopFixture::TearDown();
    }
    // The play time, then one physics step.
    void At(double seconds)
    {
        Model::CommonStatus::Instance().TotalPlayTimeInSecond.SetValue(seconds);
        ui->RunFrames(1, 0.02);
    }

    TestSupport::UiHarness* ui = nullptr;
    Platform::ScriptedRandom* draws = nullptr;
    ActiveAds* offer = nullptr;
};

TEST_F(AdOffer, ComesAtEachTenMinutesAndAfterAWatchedOneAtTheNext)
{
    At(599);
    EXPECT_FALSE(offer->IsShowing()) << "the first offer of a run waits for a whole ten minutes";
    draws->PushInt(10);
    At(600);
    ASSERT_TRUE(offer->IsShowing());
    EXPECT_EQ(ActiveAds::RewardType(), static_cast<int>(ActiveAds::Reward::Gem)) << "a draw of 10 offers gems";
    At(1199);
    EXPECT_EQ(offer->RemainText(), "00:01");
    draws->PushInt(50);
    // The offer was not taken, so the next multiple of 600 seconds draws a new kind and the
    // countdown starts over from 600 seconds, "10:00".
    At(1200);
    EXPECT_EQ(ActiveAds::RewardType(), static_cast<int>(ActiveAds::Reward::Gold)) << "set again";
    EXPECT_EQ(offer->RemainText(), "10:00");

    // Watching at 1250 does not start a fresh ten minutes: the next offer comes at 1800, not at
    // 1850.
    At(1250);
    const std::int64_t gold = Model::CommonStatus::Instance().Gold.Value();
    offer->AdFinished(true);
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_EQ(Model::CommonStatus::Instance().Gold.Value(), gold + offer->GoldReward());
    At(1799);
    EXPECT_FALSE(offer->IsShowing());
    draws->PushInt(0);
    At(1800);
    EXPECT_TRUE(offer->IsShowing());
    EXPECT_EQ(ActiveAds::RewardType(), static_cast<int>(ActiveAds::Reward::Soul));
}

TEST_F(AdOffer, AnUnwatchedVideoPaysNothingAndTheStoredKindComesFirstAfterARestart)
{
    Platform::Preferences::Instance().SetInt(ActiveAds::RewardTypeKey, 1);
    At(600);
    ASSERT_TRUE(offer->IsShowing());
    EXPECT_TRUE(draws->Exhausted()) << "the stored kind is offered without a draw";
    const std::int64_t gems = Model::CommonStatus::Instance().MagicStone.Value();
    // An unwatched video leaves the offer up, which is why the same offer can be finished again
    // below, this time with pay.
    offer->AdFinished(false);
    EXPECT_TRUE(offer->IsShowing());
    EXPECT_EQ(Model::CommonStatus::Instance().MagicStone.Value(), gems);
    offer->AdFinished(true);
    EXPECT_EQ(Model::CommonStatus::Instance().MagicStone.Value(), gems + 20);
}

} // namespace

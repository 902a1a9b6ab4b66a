/*
 * Opens the package offer and result popups on a town and checks in which order the back key
 * closes them, what the "not today" choice stores, and when no offer opens at all. A test calls
 * the static Show, runs harness frames and then reads Instance(), which is null once the popup is
 * closed. Popups and stored keys are reached through singletons, so the fixture sets up the town,
 * the widgets and both templates before a test.
 */
#include <memory>

#include <gtest/gtest.h>

#include "data/PackageStatus.h"
#include "data/text/TextManager.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/Clock.h"
#include "shop/PackageViewRules.h"
#include "shop/link/PackageViewsLink.h"
#include "shop/package/PackagePopup.h"
#include "shop/package/PackageResultPopup.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/UiHarness.h"

using Model::PackagePopupType;
using View::PackagePopup;
using View::PackageResultPopup;

namespace {

// The package popups on a fresh town, with the widgets they need.
class PackagePopups : public ShopTest::ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        Model::TextManager::Instance().LoadScript(1.0f);
        ui = &UseWidgets();
        PackagePopup::RegisterTemplate();
        PackageResultPopup::RegisterTemplate();
    }
    void TearDown() override { ShopFixture::TearDown(); }

    TestSupport::UiHarness* ui = nullptr;
};

TEST_F(PackagePopups, TheBackKeyClosesTheResultFirstThenTheOffer)
{
    PackagePopup::Show(PackagePopupType::SingleCoin);
    PackageResultPopup::Show(PackagePopupType::SingleCoin);
    ui->RunFrames(2);
    ASSERT_NE(PackagePopup::Instance(), nullptr);
    ASSERT_NE(PackageResultPopup::Instance(), nullptr);
    // BackKey closes one popup per call and returns true if it did; Instance() is already null on
    // return, with no frame run in between.
    EXPECT_TRUE(View::PackageViewsLink::BackKey());
    EXPECT_EQ(PackageResultPopup::Instance(), nullptr);
    EXPECT_NE(PackagePopup::Instance(), nullptr);
    EXPECT_TRUE(View::PackageViewsLink::BackKey());
    EXPECT_EQ(PackagePopup::Instance(), nullptr);
    EXPECT_FALSE(View::PackageViewsLink::BackKey()) << "nothing left to close";
    ui->RunFrames(60);
    EXPECT_FALSE(View::PackageViewsLink{}.IsPackageViewOpen());
}

TEST_F(PackagePopups, NotTodayStoresTodaysTicksForThatPackOnly)
{
    PackagePopup::Show(PackagePopupType::SingleWorldRaidTicket);
    ui->RunFrames(2);
    ASSERT_NE(PackagePopup::Instance(), nullptr);
    PackagePopup::Instance()->DoNotShowToday();
    const Platform::Preferences& preferences = Platform::Preferences::Instance();
    // DayTicks rounds down to the local day, so the time stored and the time read here need only
    // share a day, not a millisecond.
    EXPECT_EQ(preferences.GetString(PackagePopup::TicketShownKey),
        Model::PackageViewRules::DayTicks(Platform::Clock::Instance().LocalWallMilliseconds()));
    EXPECT_FALSE(preferences.HasKey(PackagePopup::CoinShownKey));
    EXPECT_EQ(PackagePopup::Instance(), nullptr) << "closed";
}

TEST_F(PackagePopups, TheLastStepOwnedLeavesNoStepOffer)
{
    for (const Model::PackageItem step :
        {Model::PackageItem::Step1, Model::PackageItem::Step2, Model::PackageItem::Step3, Model::PackageItem::Step4}) {
        Model::PackageStatus::Instance().Set(step);
    }
    // With all four steps owned Show returns false; the frames after it show that no popup appears
    // late either.
    EXPECT_FALSE(PackagePopup::Show(Model::PackageModel::StepLadder));
    ui->RunFrames(2);
    EXPECT_EQ(PackagePopup::Instance(), nullptr);
}

} // namespace

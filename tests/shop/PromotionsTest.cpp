/*
 * Runs the town's banner manager through scripted time and random draws and checks which promotion
 * it picks and when. Start builds the manager and subscribes to Shown, Play advances the harness
 * by frames, and the picks gather in `shown` in the order made. Random choices come from a
 * ScriptedRandom, so a test queues its numbers with PushInt before the call that draws them. The
 * last two tests leave the manager out and check the popup's title list and the banner strip by
 * language.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/PackageStatus.h"
#include "data/text/LocaleManager.h"
#include "engine/SceneManager.h"
#include "framework/link/IFrameworkTowerLink.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/ScriptedRandom.h"
#include "shell/link/IShellPromotionLink.h"
#include "shell/popup/PopupPrefabs.h"
#include "shop/promotion/AdsBannerManager.h"
#include "shop/promotion/Banner.h"
#include "shop/promotion/InterstitialPopup.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/FakeShellLinks.h"
#include "tests/support/UiHarness.h"

using View::AdsBannerManager;
using Kind = AdsBannerManager::BannerType;

namespace {

// Reports the tower as showing through the framework's tower link; m_use is a member, so its hold
// on the link ends with the object.
class TowerScreen final : public QMModel::IFrameworkTowerLink {
public:
    bool IsTowerShowing() const override { return true; }

private:
    QMModel::LinkUse<QMModel::IFrameworkTowerLink, QMModel::NullFrameworkTowerLink> m_use{
        QMModel::FrameworkTowerLink, *this};
};

// The town's promotion manager on a fresh town, its picks heard; the package views stay "open", so the package
// offer draws nothing of its own.
class Promotions : public ShopTest::ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        ui = &UseWidgets();
        auto random = std::make_unique<Platform::ScriptedRandom>();
        // Kept as a bare pointer before ownership moves to Random; it must not be used once
        // TearDown has taken the instance out.
        draws = random.get();
        Platform::Random::SetInstance(std::move(random));
        views.packageViewOpen = true;
        View::PopupPrefabs::Register();
        View::InterstitialPopup::RegisterTemplate();
    }
    void TearDown() override
    {
        Platform::Random::SetInstance(nullptr);
        ShopFixture::TearDown();
    }
    AdsBannerManager& Start()
    {
        // Built and connected before the test plays a frame, so the start-up pick is heard as
        // well.
        AdsBannerManager::Build(Engine::SceneManager::GetActiveScene());
        AdsBannerManager& manager = *AdsBannerManager::Instance();
        m_heard = manager.Shown.Connect([this](Kind kind) { shown.push_back(kind); });
        return manager;
    }
    // Seconds of play, in whole physics steps.
    void Play(double seconds) { ui->RunFrames(static_cast<int>(seconds * 10), 0.1); }

    TestSupport::UiHarness* ui = nullptr;
    Platform::ScriptedRandom* draws = nullptr;
    std::vector<Kind> shown;

private:
    QMModel::Connection m_heard;
};

TEST_F(Promotions, AFreePlayerGetsOneOfTheKindsOnlyOnceTheLargestIntervalHasPassed)
{
    Model::CommonStatus::Instance().SetTutorialState(0);
    AdsBannerManager& manager = Start();
    // The larger of the two intervals rules: at 599 s the 300 s one has long passed and still
    // nothing shows.
    manager.SetTimings({.BigBannerTimeInGame = 300, .PackageTimeInGame = 600});
    Play(599);
    manager.ShowInGameBannerIfNeeded();
    EXPECT_TRUE(shown.empty()) << "before 600 s";
    Play(1.1);
    // 0 picks the first kind, the big banner; the 1 queued later picks the package offer.
    draws->PushInt(0);
    manager.ShowInGameBannerIfNeeded();
    Play(600.1);
    draws->PushInt(1);
    manager.ShowInGameBannerIfNeeded();
    manager.ShowInGameBannerIfNeeded();
    EXPECT_EQ(shown, (std::vector<Kind>{Kind::BigBanner, Kind::PackagePopup})) << "the clock restarts after each";
    EXPECT_EQ(View::InterstitialPopup::Instance(), nullptr) << "the tutorial is not over";
}

TEST_F(Promotions, ABuyerGetsThePackageOfferAfterAnHourWhateverTheServerSends)
{
    Model::CommonStatus::Instance().SetTutorialState(0);
    Model::PackageStatus::Instance().Set(Model::PackageItem::PKG_No1_Piece);
    AdsBannerManager& manager = Start();
    // A buyer's wait ignores both 60 s settings: 3599 s bring nothing, 3600.1 s the package offer.
    manager.SetTimings({.AdmobTimeInGame = 60, .BigBannerTimeInGame = 60});
    Play(3599);
    manager.ShowInGameBannerIfNeeded();
    EXPECT_TRUE(shown.empty());
    Play(1.1);
    // The draw that gave a free player the big banner gives a buyer the package offer.
    draws->PushInt(0);
    manager.ShowInGameBannerIfNeeded();
    EXPECT_EQ(shown, std::vector<Kind>{Kind::PackagePopup});
    EXPECT_TRUE(Model::CommonStatus::Instance().IsPurchasedUser()) << "the piece package makes a buyer for good";
}

TEST_F(Promotions, TheFirstRunStoresTheCrossPromotionSwitchOnlyAndStartsWithOneOfTwo)
{
    AdsBannerManager& manager = Start();
    ui->RunFrames(1);
    const Platform::Preferences& preferences = Platform::Preferences::Instance();
    // The default of -1 tells a missing key from a stored value.
    EXPECT_EQ(preferences.GetInt(AdsBannerManager::BigBannerStartUpKey, -1), 1);
    EXPECT_FALSE(preferences.HasKey(AdsBannerManager::AdmobStartUpKey));
    EXPECT_FALSE(manager.AdmobStartUp());
    // Two draws are used in order: the first picks the kind, the second the popup's title.
    draws->PushInt(0);
    // The popup's banner: title 1 of the list.
    draws->PushInt(2);
    Play(AdsBannerManager::StartUpDelaySeconds + 0.5);
    EXPECT_EQ(shown, std::vector<Kind>{Kind::BigBanner}) << "the cross-promotion popup or the package offer";
    ASSERT_NE(View::InterstitialPopup::Instance(), nullptr);
    EXPECT_EQ(View::InterstitialPopup::Instance()->CurrentTitle(), 1);
}

TEST_F(Promotions, NoneAtStartUpOverTheTowerScreen)
{
    const TowerScreen tower;
    Start();
    Play(AdsBannerManager::StartUpDelaySeconds + 0.5);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(draws->Exhausted());
}

TEST_F(Promotions, ThePopupListsSevenTitlesInKoreanAndEnglishAndFourElsewhere)
{
    using Lang = Model::SupportedLanguages;
    for (const auto& [lang, count] :
        {std::pair{Lang::Korean, 7u}, {Lang::English, 7u}, {Lang::Germany, 4u}, {Lang::Japanese, 4u}}) {
        Model::LocaleManager::ChangeLanguage(lang);
        EXPECT_EQ(View::InterstitialPopup::ListedTitles().size(), count) << static_cast<int>(lang);
    }
    // The language is set by a static call, so the test ends on English instead of leaving
    // Japanese in force.
    Model::LocaleManager::ChangeLanguage(Lang::English);
}

TEST_F(Promotions, TheStripShowsOneOfThreeTitlesInKoreanAndHidesTheRankBadgeWhileIn)
{
    TestSupport::FakeShellRankings rankings;
    View::Banner::RegisterTemplate();
    View::Banner::Build(ui->Object("Town").GetTransform());
    ui->RunFrames(1);
    Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::Korean);
    draws->PushInt(2);
    View::Banner::Show();
    ASSERT_NE(View::Banner::Instance(), nullptr);
    EXPECT_EQ(View::Banner::Instance()->Current(), 2) << "the third title only in Korean";
    Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
    draws->PushInt(2);
    EXPECT_ANY_THROW(View::Banner::Show()) << "two titles elsewhere: a draw of 2 is out of range";
    View::Banner::Hide();
    // The first Show hides the badge and Hide brings it back; the Show that threw adds no entry.
    EXPECT_EQ(rankings.badge, (std::vector<bool>{false, true}));
}

} // namespace

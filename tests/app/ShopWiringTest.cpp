#include <filesystem>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "dungeon/BossMonsterModel.h"
#include "engine/Find.h"
#include "engine/ui/Label.h"
#include "framework/model/SaveFiles.h"
#include "platform/config/Settings.h"
#include "platform/store/DesktopStore.h"
#include "services/CouponManager.h"
#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupManager.h"
#include "shop/PackageModel.h"
#include "shop/StoreCheckout.h"
#include "tests/app/RealTown.h"
#include "town/AutoRewardsModel.h"

using Model::CommonStatus;

namespace {

// The new town as the game composes it, with the desktop store its setting names.
class ShopWiring : public AppTest::RealTown {
protected:
    ~ShopWiring() override { Platform::Store::SetInstance(nullptr); }

    static void UseStore(const std::string& mode)
    {
        Platform::Settings::Instance().Set("store.mode", mode);
        Platform::Store::SetInstance(std::make_unique<Platform::DesktopStore>(
            Platform::DesktopStore::ModeFromSettings(Platform::Settings::Instance())));
    }
};

} // namespace

// The new town's Warrior store: a novice pays 100 gold and 1 fame every 8 to 12 s, so the town earns 10 gold and
// 0.1 fame a second. Two hours away pay four seconds of that a minute; a boss pays 180 s of gold or 600 s of fame.
TEST_F(ShopWiring, TheTimeAwayAndTheBossRewardsPayTheTownsIncome)
{
    CommonStatus& common = CommonStatus::Instance();
    common.Gold.SetValue(0);
    common.Fame.SetValue(0);
    common.OfflineSpendTime.SetValue(120);
    Model::AutoRewardsModel::Instance().ApplyOfflineReward();
    EXPECT_EQ(common.Gold.Value(), 4800);
    EXPECT_EQ(common.Fame.Value(), 48);

    const Model::BossMonsterModel& boss = Model::BossMonsterModel::Instance();
    EXPECT_EQ(boss.GetQuantity(Model::BossRewardType::Gold_Small), 1800);
    EXPECT_EQ(boss.GetQuantity(Model::BossRewardType::Fame_Large), 60);
}

// In test mode a bought product is granted and saved at once; cancelled, nothing is.
TEST_F(ShopWiring, InTestModeABoughtProductIsGrantedAndSaved)
{
    const std::filesystem::path saveFile = DataDir() / QMModel::SaveFiles::SaveFileName;
    CommonStatus& common = CommonStatus::Instance();
    common.MagicStone.SetValue(0);

    UseStore("cancel");
    std::filesystem::remove(saveFile);
    Model::StoreCheckout::Buy(Model::IAPProduct::GEM_3);
    EXPECT_EQ(common.MagicStone.Value(), 0);
    EXPECT_FALSE(std::filesystem::exists(saveFile));

    UseStore("approve");
    Model::StoreCheckout::Buy(Model::IAPProduct::GEM_3);
    EXPECT_EQ(common.MagicStone.Value(), 2425);
    EXPECT_TRUE(std::filesystem::exists(saveFile));
}

// With no store the player is told so, in the current language, and nothing is granted or saved.
TEST_F(ShopWiring, WithoutAStoreThePlayerIsToldAndNothingIsGranted)
{
    const std::filesystem::path saveFile = DataDir() / QMModel::SaveFiles::SaveFileName;
    CommonStatus& common = CommonStatus::Instance();
    common.MagicStone.SetValue(0);
    UseStore("unavailable");
    std::filesystem::remove(saveFile);
    const int open = View::PopupManager::instance().PopupOpenCount();

    Model::StoreCheckout::Buy(Model::IAPProduct::PACKAGE_NO1);
    Ui().RunFrames(3);
    EXPECT_EQ(common.MagicStone.Value(), 0);
    EXPECT_FALSE(std::filesystem::exists(saveFile));
    EXPECT_EQ(View::PopupManager::instance().PopupOpenCount(), open + 1);
    const auto* popup = Engine::FindObjectOfType<View::ConfirmPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Message, nullptr);
    EXPECT_EQ(popup->Message->Text(), Model::TextManager::Instance().Get("PurchaseNotAvailable"));
}

TEST_F(ShopWiring, AStoreModeOtherThanTheThreeIsRefusedByName)
{
    Platform::Settings::Instance().Set("store.mode", "free");
    try {
        Platform::DesktopStore::ModeFromSettings(Platform::Settings::Instance());
        ADD_FAILURE() << "a store mode of free was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("store.mode"));
    }
}

// A reward key's package reaches the package model as the game composes it, and is granted once.
TEST_F(ShopWiring, ARewardKeysPackageIsGrantedByThePackageModelOnce)
{
    const auto redeem = [] {
        Model::CouponManager coupon;
        ASSERT_TRUE(coupon.Parse(R"({"package_touchgold.1": 1})"));
        coupon.Apply(true);
    };
    const std::int32_t before = Model::PackageModel::Instance().TouchGoldBonus();
    redeem();
    const std::int32_t granted = Model::PackageModel::Instance().TouchGoldBonus();
    EXPECT_GT(granted, before);
    redeem();
    EXPECT_EQ(Model::PackageModel::Instance().TouchGoldBonus(), granted) << "an owned package is not granted again";
}

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "dungeon/DungeonMode.h"
#include "shop/PackageCatalogue.h"
#include "shop/PackageModel.h"
#include "shop/StoreCheckout.h"
#include "tests/shop/ShopFixture.h"

using namespace Model;
using I = PackageItem;

namespace {

class Packages : public ShopTest::ShopFixture {
protected:
    static void SetNormalFloor(int floor)
    {
        CommonStatus::DungeonFloor(static_cast<int>(DungeonMode::Normal))->SetValue(floor);
    }
    static std::int64_t Gems() { return CommonStatus::Instance().MagicStone.Value(); }
    static bool Owned(I item) { return PackageStatus::Instance().IsSet(item); }

    PackageModel& model = PackageModel::Instance();
};

} // namespace

// The 33 packages each have a product of their own and back; nothing else converts.
TEST_F(Packages, ProductsAndItemsConvertBothWays)
{
    std::set<IAPProduct> products;
    for (int n = 0; n < static_cast<int>(I::NumberOfApplyStatus); ++n) {
        const auto item = static_cast<I>(n);
        const bool part = (n >= 7 && n <= 10) || (n >= 24 && n <= 27) || (n >= 29 && n <= 32);
        if (part) {
            EXPECT_THROW(PackageModel::GetIAProductId(item), std::invalid_argument) << n;
            continue;
        }
        const IAPProduct product = PackageModel::GetIAProductId(item);
        EXPECT_EQ(PackageModel::GetPackageItem(product), item) << n;
        products.insert(product);
    }
    EXPECT_EQ(products.size(), 33u);
    EXPECT_EQ(PackageCatalogue::Entries().size(), 33u);
    for (const IAPProduct notPackage : {IAPProduct::GEM_1, IAPProduct::GEM_6, IAPProduct::PACKAGE_RAID_1,
             IAPProduct::PACKAGE_RAID_2, IAPProduct::EVENT_PACKAGE_GEM_1, IAPProduct::EVENT_PACKAGE_FAME}) {
        EXPECT_THROW(PackageModel::GetPackageItem(notPackage), std::invalid_argument);
    }
    EXPECT_THROW(PackageModel::GetIAProductId(I::NumberOfApplyStatus), std::invalid_argument);
    // The keys of the unique-hero packages carry the package's number after a point.
    const PackageModel::PackageDesc third = PackageModel::GetPackageDesc(I::PKG_No7_UniqueHero3);
    EXPECT_EQ(PackageCatalogue::Find(I::PKG_No7_UniqueHero3).nameKey, "PKG_No7.2_Unique_Name");
    EXPECT_EQ(third.Rewards[3].description.Key(), "PKG_No7.2_Unique_4");
    EXPECT_EQ(PackageModel::GetPackageDesc(I::PKG_Dungeon_Deco_1).Rewards[0].description.Key(), "PKG_DungeonDeco.1-1");
    EXPECT_EQ(PackageModel::GetPackageDesc(I::PKG_No1_Piece).Price, "$4.99");
}

// An owned package grants nothing again; the buff set, the decoration package and touch-gold package 5 are bought
// again and again, and each of the fifth's purchases adds 1500 gold a touch.
TEST_F(Packages, OwnedPackagesAreNotGrantedAgainAndTheRepeatablesAlwaysAre)
{
    model.ApplyReward(IAPProduct::PACKAGE_NO1);
    ASSERT_EQ(Gems(), 200);
    model.ApplyReward(IAPProduct::PACKAGE_NO1);
    EXPECT_EQ(Gems(), 200);

    for (int time = 0; time < 2; ++time) {
        model.ApplyReward(IAPProduct::PACKAGE_NO4);
        model.ApplyReward(IAPProduct::PACKAGE_DUNGEON_DECO_1);
    }
    EXPECT_EQ(BuffStatus::Instance().Get(BuffStatus::Type::AUTO_TOUCH).Value(), 7200);
    EXPECT_EQ(BuffStatus::Instance().Get(BuffStatus::Type::SAFE_STORE).Value(), 2 * 864000);
    EXPECT_FALSE(Owned(I::PKG_No4_BuffSet));
    EXPECT_FALSE(Owned(I::PKG_Dungeon_Deco_1));

    for (const IAPProduct product :
        {IAPProduct::PACKAGE_TOUCHGOLD_1, IAPProduct::PACKAGE_TOUCHGOLD_2, IAPProduct::PACKAGE_TOUCHGOLD_3,
            IAPProduct::PACKAGE_TOUCHGOLD_4, IAPProduct::PACKAGE_TOUCHGOLD_5, IAPProduct::PACKAGE_TOUCHGOLD_5}) {
        model.ApplyReward(product);
    }
    EXPECT_EQ(model.TouchGoldBonus(), 20 + 90 + 240 + 600 + 3000);
    // With the four owned, the touch-gold offer is the fifth every time.
    EXPECT_EQ(model.GetCurrentPackage(PackageModel::TouchGoldLadder)->Item, I::PKG_TouchGold5);
}

// A challenge bought at floor 150 pays its first two parts at once; floors 199 and 299 pay the others, each once,
// with a result that is not a new purchase.
TEST_F(Packages, AChallengePaysEachPartOnceAsItsFloorIsReached)
{
    SetNormalFloor(150);
    model.ApplyReward(IAPProduct::PACKAGE_NO3);
    EXPECT_EQ(Gems(), 200 + 200);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"result 2 new", "set redraw"}));
    struct Climb {
        int floor;
        std::int64_t gems;
        std::vector<std::string> shown;
    };
    for (const Climb& climb : {Climb{198, 400, {}}, Climb{199, 1000, {"result 2"}}, Climb{250, 1000, {}},
             Climb{299, 3000, {"result 2"}}, Climb{299, 3000, {}}}) {
        views.calls.clear();
        SetNormalFloor(climb.floor);
        model.CheckOnGoingPackage(false);
        EXPECT_EQ(Gems(), climb.gems) << climb.floor;
        EXPECT_EQ(views.calls, climb.shown) << climb.floor;
    }
    // Paid in full, the set's line moves on to the next challenge.
    EXPECT_EQ(model.GetPackageSetDescLine(2).Item, I::PKG_No3_Challenge_2);

    // Bought at floor 1000, the second challenge pays all four parts at once.
    SetNormalFloor(1000);
    model.ApplyReward(IAPProduct::PACKAGE_NO3_2);
    EXPECT_EQ(Gems(), 3000 + 400 + 400 + 1200 + 4000);
}

TEST_F(Packages, TheStepOfferSkipsTheStepsTheFloorHasOutgrown)
{
    SetNormalFloor(400);
    EXPECT_EQ(model.GetCurrentPackage(PackageModel::StepLadder)->Item, I::Step3);
    EXPECT_TRUE(Owned(I::Step1));
    EXPECT_TRUE(Owned(I::Step2));
    EXPECT_FALSE(Owned(I::Step3));
    model.ApplyReward(IAPProduct::PACKAGE_HEROPIECE_3);
    model.ApplyReward(IAPProduct::PACKAGE_HEROPIECE_4);
    EXPECT_FALSE(model.GetCurrentPackage(PackageModel::StepLadder).has_value());
    EXPECT_FALSE(model.GetCurrentPackage(2).has_value());
}

// The first pulse marks the packages whose goods the player already holds, so they are not offered; later pulses
// leave the marks alone.
TEST_F(Packages, TheFirstPulseMarksThePackagesWhoseGoodsAreHeld)
{
    ZadaradeveStatus::Instance().getStatus(StoreType::Warrior).SetStoreLV(1);
    ZadaradeveStatus::Instance().getStatus(StoreType::Archer).UniqueOpen();
    PutFinishedStore(static_cast<int>(StoreType::Merchant));
    PackageStatus::Instance().Reset();
    PackageStatus::Instance().Set(I::PKG_TouchGold1);

    PackageModel fresh;
    EXPECT_EQ(fresh.TouchGoldBonus(), 0);
    fresh.Pulse(0.02f);
    EXPECT_EQ(fresh.TouchGoldBonus(), 20);
    EXPECT_TRUE(Owned(I::PKG_No2_WarriorOfHP));
    EXPECT_TRUE(Owned(I::PKG_No6_Merchant));
    EXPECT_TRUE(Owned(I::PKG_No7_UniqueHero2));
    EXPECT_FALSE(Owned(I::PKG_No2_HighMagician));
    EXPECT_FALSE(Owned(I::PKG_No7_UniqueHero1));
    EXPECT_EQ(fresh.GetPackageSetDescLine(1).Item, I::PKG_No2_HighMagician);

    ZadaradeveStatus::Instance().getStatus(StoreType::Magician).SetStoreLV(1);
    fresh.Pulse(0.02f);
    EXPECT_FALSE(Owned(I::PKG_No2_HighMagician));
}

// With the collector's time bought up and every unique-hero package owned, the random offer always goes to the
// second list: the set, the touch-gold and the step offers; and nothing opens over an open package view.
TEST_F(Packages, TheRandomOfferDrawsFromWhatIsLeftToOffer)
{
    views.packageViewOpen = true;
    model.showRandomPackage();
    EXPECT_TRUE(views.calls.empty());
    views.packageViewOpen = false;

    DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime.SetValue(720000);
    for (int n = static_cast<int>(I::PKG_No7_UniqueHero1); n <= static_cast<int>(I::PKG_No7_UniqueHero11); ++n) {
        PackageStatus::Instance().Set(static_cast<I>(n));
    }
    std::set<std::string> shown;
    for (int i = 0; i < 200; ++i) {
        views.calls.clear();
        model.showRandomPackage();
        ASSERT_EQ(views.calls.size(), 1u);
        shown.insert(views.calls.front());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"set 0", "offer 0", "set 1", "offer 1"}));
}

// Every package's name and four reward lines, and the purchase that no store takes, read in every language.
TEST_F(Packages, EveryPackageTextReadsInEveryLanguage)
{
    TextManager::Instance().LoadScript(1.0f);
    for (int language = 0; language < static_cast<int>(SupportedLanguages::NumberOfLanguages); ++language) {
        LocaleManager::ChangeLanguage(static_cast<SupportedLanguages>(language));
        for (const PackageCatalogue::Entry& entry : PackageCatalogue::Entries()) {
            const PackageModel::PackageDesc desc = PackageModel::GetPackageDesc(entry.item);
            EXPECT_NO_THROW(EXPECT_FALSE(desc.Name().empty())) << entry.nameKey << " in " << language;
            for (const PackageModel::Reward& reward : desc.Rewards) {
                EXPECT_NO_THROW(EXPECT_FALSE(reward.Desc().empty())) << reward.description.Key() << " in " << language;
            }
        }
        EXPECT_FALSE(TextManager::Instance().Get(StoreCheckout::NotAvailableKey).empty());
    }
    LocaleManager::ChangeLanguage(SupportedLanguages::English);
    EXPECT_EQ(PackageModel::GetPackageDesc(I::PKG_No7_UniqueHero11).Name(), "Unique Pack: Merchant & Alchemist");
    EXPECT_EQ(PackageModel::GetPackageDesc(I::PKG_No3_Challenge).Rewards[1].Desc(), "Gems ×200 on reaching floor 100");
}

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "shop/EventPackageModel.h"
#include "shop/PurchaseModel.h"
#include "tests/shop/ShopFixture.h"

using namespace Model;
using Items = EventPackageModel::Items;

namespace {

class EventPackages : public ShopTest::ShopFixture {
protected:
    EventPackageModel& model = EventPackageModel::Instance();
};

} // namespace

TEST_F(EventPackages, OnlyTheEightBoxesAreTheirs)
{
    for (int n = 0; n < NUMBER_OF_PRODUCTS; ++n) {
        EXPECT_EQ(model.IsConcernItem(static_cast<IAPProduct>(n)), n >= 41) << n;
    }
    EXPECT_THROW(model.ApplyProduct(IAPProduct::GEM_1), std::out_of_range);
    EXPECT_THROW(model.OriginAmount(Items::GoldAs600Gem), std::out_of_range);
    EXPECT_EQ(model.OriginAmount(Items::Soulstone3), 654);
}

// The gem boxes are bought once each, in order; then the row is gone. A box bought with the shop closed still
// counts.
TEST_F(EventPackages, EachGemBoxIsBoughtOnceUntilNoneRemains)
{
    for (const Items box : {Items::Gem1, Items::Gem2, Items::Gem3}) {
        EXPECT_TRUE(model.RemainGems());
        EXPECT_FALSE(model.IsPurchased(box));
        model.ApplyProduct(model.GetCode(box));
        EXPECT_TRUE(model.IsPurchased(box));
    }
    EXPECT_FALSE(model.RemainGems());
    EXPECT_TRUE(model.RemainSoulstones());
    EXPECT_EQ(CommonStatus::Instance().MagicStone.Value(), 50000 + 25000 + 12500);
}

// The gold box is bought again and again, each time worth what 600 gems buy in the town as it stands.
TEST_F(EventPackages, TheGoldBoxGrowsWithTheTown)
{
    const std::int64_t small = model.Amount(Items::GoldAs600Gem);
    ASSERT_GT(small, 0);
    model.ApplyProduct(IAPProduct::EVENT_PACKAGE_GOLD);
    ZadaradeveStatus::Instance().getStatus(StoreType::Warrior).WeaponLV.Add(50);
    const std::int64_t large = model.Amount(Items::GoldAs600Gem);
    EXPECT_GT(large, small);
    model.ApplyProduct(IAPProduct::EVENT_PACKAGE_GOLD);
    EXPECT_EQ(CommonStatus::Instance().Gold.Value(), small + large);
    EXPECT_FALSE(model.IsPurchased(Items::GoldAs600Gem));
    EXPECT_EQ(large, PurchaseModel::Instance().GemToGold(2));
}

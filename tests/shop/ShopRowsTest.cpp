/*
 * Checks the rows that fill the shop's tabs: what stands at each index, how it is labelled and
 * priced, and what buying it changes. A row is built from an index and the current purchases, so
 * the tests buy event boxes and then build the rows again to see the list shift. Labels are
 * compared with literal English text, which the fixture loads before each test. The ad rest is
 * computed from its arguments alone and needs no fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "shop/EventPackageModel.h"
#include "shop/PurchaseModel.h"
#include "shop/ShopRows.h"
#include "tests/shop/ShopFixture.h"

using namespace Model;
using Items = EventPackageModel::Items;

namespace {

class ShopRowsTest : public ShopTest::ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        TextManager::Instance().LoadScript(1.0f);
        LocaleManager::ChangeLanguage(SupportedLanguages::English);
    }

    // Builds every gem row in order and keeps its product, so one comparison checks both the
    // number of rows and their order.
    static std::vector<IAPProduct> gemProducts()
    {
        std::vector<IAPProduct> products;
        for (int i = 0; i < ShopRows::GemRow::NumberOfItems(); ++i) {
            products.push_back(ShopRows::GemRow(i).Product());
        }
        return products;
    }
};

using P = IAPProduct;

} // namespace

// The event gem row leads while a box is unbought and shows the first unbought one; its refresh cycles to the
// next unbought box.
TEST_F(ShopRowsTest, GemTabWithZeroToThreeEventBoxesBought)
{
    const std::vector<P> regular = {P::GEM_1, P::GEM_2, P::GEM_3, P::GEM_4, P::GEM_5, P::GEM_6};
    // With Gem1 and Gem2 bought, Gem3 is the only box left and a refresh lands on it again. With
    // all three bought, row 0 is the regular GEM_1 and a refresh leaves it as it is.
    const struct {
        std::vector<Items> bought;
        std::vector<P> first; // the event row's product, none once all are bought
        P afterRefresh;
    } cases[] = {
        {{}, {P::EVENT_PACKAGE_GEM_1}, P::EVENT_PACKAGE_GEM_2},
        {{Items::Gem1}, {P::EVENT_PACKAGE_GEM_2}, P::EVENT_PACKAGE_GEM_3},
        {{Items::Gem1, Items::Gem2}, {P::EVENT_PACKAGE_GEM_3}, P::EVENT_PACKAGE_GEM_3},
        {{Items::Gem1, Items::Gem2, Items::Gem3}, {}, P::GEM_1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought.size());
        // Purchases sit in shared state that outlives a pass of the loop, so each case begins with
        // a new town and then buys its own list.
        StartNewTown();
        for (const Items item : c.bought) {
            EventPackageModel::Instance().SetPurchased(item);
        }
        std::vector<P> expected = c.first;
        // Gives seven rows while a box is unbought and six once all are bought.
        expected.insert(expected.end(), regular.begin(), regular.end());
        EXPECT_EQ(gemProducts(), expected);
        ShopRows::GemRow row(0);
        EXPECT_EQ(row.IsEventItem(), !c.first.empty());
        row.RefreshEventPackage();
        EXPECT_EQ(row.Product(), c.afterRefresh);
        EXPECT_FALSE(row.ItemPrice().empty());
    }
}

TEST_F(ShopRowsTest, GoodsTabHasTheEventSoulStoneRowOnlyWhileOneIsUnbought)
{
    using Type = ShopRows::GemGoodsRow::GoodsType;
    // Three event rows come first, so the first buff is at index 3, and the last of the 24 rows is
    // soul stone 2 at index 23.
    EXPECT_EQ(ShopRows::GemGoodsRow::NumberOfItems(), 24);
    EXPECT_EQ(ShopRows::GemGoodsRow(0).ItemType, (ShopRows::GemGoodsRow::Item{Type::EventSoulStone, 0}));
    EXPECT_EQ(ShopRows::GemGoodsRow(3).ItemType, (ShopRows::GemGoodsRow::Item{Type::Buff, 0}));
    EXPECT_EQ(ShopRows::GemGoodsRow(23).ItemType, (ShopRows::GemGoodsRow::Item{Type::SoulStone, 2}));
    for (const Items item : {Items::Soulstone1, Items::Soulstone2, Items::Soulstone3}) {
        EventPackageModel::Instance().SetPurchased(item);
    }
    // Buying all three soul stone boxes removes one row, not three, and the rest move up by one:
    // the first buff from 3 to 2, the last soul stone from 23 to 22.
    EXPECT_EQ(ShopRows::GemGoodsRow::NumberOfItems(), 23);
    EXPECT_EQ(ShopRows::GemGoodsRow(0).ItemType, (ShopRows::GemGoodsRow::Item{Type::EventGold, 0}));
    EXPECT_EQ(ShopRows::GemGoodsRow(2).ItemType, (ShopRows::GemGoodsRow::Item{Type::Buff, 0}));
    EXPECT_EQ(ShopRows::GemGoodsRow(22).ItemType, (ShopRows::GemGoodsRow::Item{Type::SoulStone, 2}));
    // Index 23 was valid before the purchases; now it equals the row count and is refused.
    EXPECT_THROW(ShopRows::GemGoodsRow(23), std::invalid_argument);
    for (int i = 0; i < ShopRows::GemGoodsRow::NumberOfItems(); ++i) {
        EXPECT_NO_THROW(ShopRows::GemGoodsRow(i).ItemName()) << i;
    }
}

TEST_F(ShopRowsTest, LabelsCarryTheirMarkup)
{
    EXPECT_EQ(ShopRows::GemRow(1).ItemName(), "[000000]Handful of Gems[-]\n[FF0000]×160[-]");
    EXPECT_EQ(ShopRows::GemRow(2).ItemName(), "[000000]Pouch of Gems[-]\n[FF0000]×810[-]");
    EXPECT_EQ(ShopRows::GemRow(2).EventTitle(), "+30% bonus");
    // The event quantity is the whole amount, not the extra: 30% on 810 comes to about 1,053, and
    // the row shows 1,055 with a thousands separator.
    EXPECT_EQ(ShopRows::GemRow(2).EventQuantity(), "×1,055");
    // A row without a bonus gives an empty title.
    EXPECT_EQ(ShopRows::GemRow(1).EventTitle(), "");
    EXPECT_EQ(ShopRows::GemGoodsRow(3).ItemName(), "[000000]Double Touch Gold[-]\n[FF0000]20 min[-]");
    EXPECT_EQ(ShopRows::GemGoodsRow(3).ItemPrice(), "60");
    EXPECT_EQ(ShopRows::DustGoodsRow(0).ItemName(), "[000000]Double Touch Gold[-]\n[FF0000]2 min[-]");
    EXPECT_EQ(ShopRows::DustGoodsRow(0).ItemPrice(), "1");
    EXPECT_EQ(ShopRows::DustGoodsRow(6).ItemSkin(), "ui_store_20");
    // The sprite's number is not the row's index: row 0 shows costume 7, while row 9 shows costume
    // 9.
    EXPECT_EQ(ShopRows::CostumeRow(0).SpriteName(), "ui_costume_7");
    EXPECT_EQ(ShopRows::CostumeRow(9).SpriteName(), "ui_costume_9");
    EXPECT_THROW(ShopRows::CostumeRow(10), std::invalid_argument);
}

// A gem or dust row buys at its exact price and refuses one short, changing nothing.
TEST_F(ShopRowsTest, RowsBuyWithEnoughAndRefuseOneShort)
{
    CommonStatus& common = CommonStatus::Instance();
    // Counted from the end, so the event rows at the top don't matter: index 9 of 24 rows, or 8 of
    // 23. The last check shows that it sells gold amount 0.
    const ShopRows::GemGoodsRow gold(ShopRows::GemGoodsRow::NumberOfItems() - 15);
    const ShopRows::DustGoodsRow buff(0);
    // The wallet is set again on each pass, so what the first pass spends cannot cause the second
    // one's refusal.
    for (const std::int64_t shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        common.MagicStone.SetValue(gold.Price() - shortBy);
        common.MagicDust.SetValue(buff.Price() - shortBy);
        // Read on each pass, because the gold bought in the first is still held in the second.
        const std::int64_t goldBefore = common.Gold.Value();
        // Asked before buying, as the purchase itself spends the gems that this answer depends on.
        EXPECT_EQ(gold.CanPurchase(), shortBy == 0);
        EXPECT_EQ(gold.PurchaseGoods(), shortBy == 0);
        EXPECT_EQ(buff.CanPurchase(), shortBy == 0);
        EXPECT_EQ(buff.PurchaseGoods(), shortBy == 0);
        // An exact purchase leaves 0, while a refused one leaves the price less 1, just as it was
        // set.
        EXPECT_EQ(common.MagicStone.Value(), shortBy == 0 ? 0 : gold.Price() - 1);
        EXPECT_EQ(common.MagicDust.Value(), shortBy == 0 ? 0 : buff.Price() - 1);
        EXPECT_EQ(common.Gold.Value() - goldBefore, shortBy == 0 ? PurchaseModel::Instance().GemToGold(0) : 0);
    }
}

// After every second ad the button rests two minutes from that ad's end.
TEST(ShopAdRest, MinutesLeftAfterTheSecondAd)
{
    // Only an even count of at least two starts a rest, so 0, 1 and 3 ads give 0. Part minutes
    // round up: 30 s after the ad 90 s remain, shown as 2, and at 119.5 s the last half second
    // still shows 1.
    const struct {
        int seen;
        float after;
        int minutes;
    } cases[] = {{0, 0, 0}, {1, 30, 0}, {2, 30, 2}, {2, 90, 1}, {2, 121, 0}, {3, 30, 0}, {4, 119.5f, 1}};
    for (const auto& c : cases) {
        // The last ad ends at 1000 s and the current time is `after` seconds later, so the result
        // depends on the difference.
        EXPECT_EQ(ShopRows::AdRestMinutes(c.seen, 1000.0f, 1000.0f + c.after), c.minutes)
            << c.seen << " ads, " << c.after << " s";
    }
}

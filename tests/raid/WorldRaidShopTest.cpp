/*
 * Plays the raid ticket shop through its popup and compares three things after a tap: the saved
 * gems and tickets, the capacity level, and what the popup draws. Saved values are written before
 * the popup opens, since its texts are drawn from them. A tap goes through the button, and the
 * scene is then settled before anything is read. The two kinds of goods are checked apart: the
 * capacity step in the header and the ticket packs in the list below it.
 */
#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "engine/Transform.h"
#include "framework/view/UIReuseGrid.h"
#include "raid/view/WorldRaidShop.h"
#include "raid/view/WorldRaidShopPopup.h"
#include "tests/raid/RaidViewFixture.h"

using Model::WorldRaidShop;

namespace {

class WorldRaidShopTest : public RaidTest::RaidViewFixture {
protected:
    Engine::GameObject& Shop() { return Open(PopupEnums::PopupType::WorldRaidShopPopup); }
    static Engine::GameObject& Pack(Engine::GameObject& shop, int row)
    {
        return Find(shop, "WorldRaidShopPopupCell: " + std::to_string(row));
    }
    static std::int32_t Level() { return Model::CommonStatus::Instance().WorldRaidTicketInventoryLevel.Value(); }
};

} // namespace

TEST_F(WorldRaidShopTest, TheCapacityStepOffersItsGainForItsPriceAndTheLastOneDropsTheHeader)
{
    struct Case {
        int level;
        std::int64_t gems;
        const char* quantity;
        const char* price;
        int capacityAfter;
        bool headerAfter;
    };
    // Gems equal the price in both cases, so a purchase leaves 0. Level 0 gains 20 and goes from
    // 20 to 40; level 4 gains 320 and ends at 640 on the last level, 5.
    for (const Case& c : {Case{0, 100, "×20", "100", 40, true}, Case{4, 600, "×320", "600", 640, false}}) {
        SCOPED_TRACE(c.level);
        Model::CommonStatus::Instance().WorldRaidTicketInventoryLevel.SetValue(c.level);
        SetGems(c.gems);
        Engine::GameObject& shop = Shop();
        EXPECT_EQ(Text(shop, "MaxTicketQuantity"), c.quantity);
        EXPECT_EQ(Text(Find(shop, "Header"), "Price"), c.price);
        EXPECT_TRUE(Enabled(Find(shop, "Header"), "Button"));
        Tap(Find(Find(shop, "Header"), "Button"));
        Settle();
        EXPECT_EQ(WorldRaidShop::MaxTicket(), c.capacityAfter);
        EXPECT_EQ(Model::CommonStatus::Instance().MagicStone.Value(), 0);
        EXPECT_EQ(Text(shop, "RemainGems"), "0");
        EXPECT_EQ(Shown(shop, "Header"), c.headerAfter);
        const float list = Find(shop, "ScrollView").GetTransform().LocalPosition().y;
        EXPECT_EQ(list, c.headerAfter ? -113.0f : 11.0f) << "the packs move up";
        // The next case needs a popup opened anew on its own level and gems.
        View::WorldRaidShopPopup::Instance()->ClosePopup();
        Settle();
    }
    // The last case left the level at 5, so nothing remains to buy and a further purchase must
    // leave it there.
    EXPECT_EQ(WorldRaidShop::ItemQuantityString(WorldRaidShop::Type::TicketInventory), "Max");
    EXPECT_EQ(WorldRaidShop::ItemPrice(WorldRaidShop::Type::TicketInventory), "");
    EXPECT_FALSE(WorldRaidShop::Purchase(WorldRaidShop::Type::TicketInventory));
    EXPECT_EQ(Level(), 5);
}

TEST_F(WorldRaidShopTest, APackNeedsItsPriceInGemsAndIgnoresTheCapacity)
{
    // One gem short of the 60 that row 0 costs.
    SetGems(59);
    SetTickets(20);
    Engine::GameObject& shop = Shop();
    Engine::GameObject& first = Pack(shop, 0);
    EXPECT_EQ(Text(first, "ItemQuantity"), "×24");
    EXPECT_EQ(Text(first, "Price"), "60");
    EXPECT_FALSE(Enabled(first, "Button"));
    Tap(Find(first, "Button"));
    Settle();
    EXPECT_EQ(Model::CommonStatus::Instance().WorldRaidTicket.Value(), 20) << "too few gems: nothing changes";

    SetGems(320);
    auto* grid = shop.GetComponent<View::WorldRaidShopPopup>()->ItemGrid;
    // Setting the gems does not redraw the open rows; the button state changes with this call.
    grid->UpdateAllCellData();
    ASSERT_TRUE(Enabled(first, "Button"));
    // Row 1 takes 300 of the 320 gems and adds 140 tickets to the 20 held, without a clamp at the
    // capacity.
    Tap(Find(Pack(shop, 1), "Button"));
    Settle();
    EXPECT_EQ(Model::CommonStatus::Instance().WorldRaidTicket.Value(), 160) << "140 above the capacity of 20";
    EXPECT_EQ(Text(shop, "RemainGems"), "20");
    EXPECT_TRUE(Enabled(first, "Button")) << "the other rows keep their state until redrawn";
    grid->UpdateAllCellData();
    EXPECT_FALSE(Enabled(first, "Button"));
    EXPECT_THROW(WorldRaidShop::ItemSkin(WorldRaidShop::Type::TicketInventory), std::invalid_argument);
    EXPECT_THROW(WorldRaidShop::Price(WorldRaidShop::Type::NumberOfTypes), std::invalid_argument);
}

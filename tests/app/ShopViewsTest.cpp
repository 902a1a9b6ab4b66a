/*
 * Drives the shop's popups in the loaded town through the methods behind their buttons and reads
 * the results from the gem and gold records and from the popups' texts. A purchase goes from a
 * goods cell to a question, and from a yes either to a message or to the gem tab. Popups need
 * frames to open and close, so the tests run some after each step before they look.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "dungeon/link/IDungeonShopLink.h"
#include "engine/Find.h"
#include "engine/ui/Label.h"
#include "shell/popup/ConfirmPopup.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shop/PurchaseModel.h"
#include "shop/ShopRows.h"
#include "shop/view/ShopCells.h"
#include "shop/view/ShopPopup.h"
#include "tests/app/RealTown.h"

using Model::CommonStatus;

namespace {

class ShopViews : public AppTest::RealTown {
protected:
    static std::string text(const std::string& key) { return Model::TextManager::Instance().Get(key); }

    // The open goods tab's cell showing `row`, drawn.
    View::ShopBuffGemItemCell* goodsCell(int row)
    {
        // Cells without data are passed over. Null means that no cell shows the row at present,
        // not that the row doesn't exist.
        for (View::ShopBuffGemItemCell* cell : Engine::FindObjectsOfType<View::ShopBuffGemItemCell>()) {
            if (cell->Data() != nullptr && cell->Data()->Index() == row) {
                return cell;
            }
        }
        return nullptr;
    }
    static std::string question()
    {
        // Empty when no question is open, so a missing popup fails the comparison with the
        // expected text.
        const auto* popup = Engine::FindObjectOfType<View::YesOrNoPopup>();
        return popup != nullptr ? popup->m_curMessage : "";
    }
    static std::string message()
    {
        // Empty when no message is open, which is what the cases that buy nothing expect.
        const auto* popup = Engine::FindObjectOfType<View::ConfirmPopup>();
        return popup != nullptr ? popup->m_text : "";
    }
};

} // namespace

// The goods tab's 60-gem gold pack: asked first, bought on yes with exactly its price, nothing on no; short of
// gems the question leads to the gem tab.
TEST_F(ShopViews, BuyingForGemsAsksAndLeadsToTheGemTabWhenShort)
{
    CommonStatus& common = CommonStatus::Instance();
    const int goldRow = Model::ShopRows::GemGoodsRow::NumberOfItems() - 15;
    const Model::ShopRows::GemGoodsRow pack(goldRow);
    const std::int64_t price = pack.Price();
    View::ShopPopup::Show(View::ShopPopup::GoodsTab);
    Ui().RunFrames(30);
    ASSERT_NE(View::ShopPopup::Instance, nullptr);

    // At a price of 60 the cases start with 60, 60 and 59 gems and end with 60, 0 and 59: only the
    // second buys, and only it expects a message.
    const struct {
        std::int64_t gems;
        bool yes;
        std::string asked;
        std::int64_t gemsAfter;
        std::string told;
    } cases[] = {
        {price, false, text("ShopAskBuy"), price, ""},
        {price, true, text("ShopAskBuy"), 0,
            Model::TextManager::Instance().Get("ShopGemItemPurchased", pack.ItemQuantityString())},
        {price - 1, true, text("ShopNotEnoughGems"), price - 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked + (c.yes ? " yes" : " no"));
        // A yes when short of gems leads to the gem tab, so a case can't rely on the tab the one
        // before it left.
        View::ShopPopup::Instance->ChangeTab(View::ShopPopup::GoodsTab);
        Ui().RunFrames(5);
        common.MagicStone.SetValue(c.gems);
        const std::int64_t gold = common.Gold.Value();
        // The pack's row sits lower than the list shows at first: it is drawn once scrolled to.
        View::ShopBuffGemItemCell* cell = goodsCell(goldRow);
        if (cell == nullptr) {
            // Any drawn cell will do: it is given the pack's row in place of scrolling, and its
            // button then acts on that row.
            cell = Engine::FindObjectOfType<View::ShopBuffGemItemCell>();
            ASSERT_NE(cell, nullptr);
            cell->UpdateData(std::make_shared<View::ShopBuffGemItemCellData>(goldRow));
        }
        cell->btnPurchase();
        Ui().RunFrames(20);
        EXPECT_EQ(question(), c.asked);
        auto* popup = Engine::FindObjectOfType<View::YesOrNoPopup>();
        ASSERT_NE(popup, nullptr);
        c.yes ? popup->Confirm() : popup->Cancel();
        Ui().RunFrames(30);
        EXPECT_EQ(common.MagicStone.Value(), c.gemsAfter);
        // Only the purchase ends at zero gems, so that value picks the case in which the gold must
        // rise.
        EXPECT_EQ(common.Gold.Value() - gold, c.gemsAfter == 0 ? Model::PurchaseModel::Instance().GemToGold(0) : 0);
        EXPECT_EQ(message(), c.told);
        // The message has to be dismissed, or the next case would find it still open and read it
        // as its own.
        if (auto* told = Engine::FindObjectOfType<View::ConfirmPopup>()) {
            told->btnOk();
            Ui().RunFrames(30);
        }
        EXPECT_EQ(View::ShopPopup::InitialTab, c.gems < price ? View::ShopPopup::GemTab : View::ShopPopup::GoodsTab);
    }
}

// The slow kill's suggestion slides in once, not over an open popup (keeping its chance), and is gone after its
// six seconds.
TEST_F(ShopViews, TheShopSuggestionShowsOnceAndNotOverAPopup)
{
    // Looked up by name each time, as the object comes and goes during the test.
    const auto holder = [] { return Engine::FindObjectByName("Holder"); };
    View::ShopPopup::Show(View::ShopPopup::GemTab);
    Ui().RunFrames(30);
    Model::DungeonShopLink->ShowShopSuggest();
    Ui().RunFrames(2);
    EXPECT_EQ(holder(), nullptr);
    View::ShopPopup::Instance->ClosePopup();
    Ui().RunFrames(40);

    Model::DungeonShopLink->ShowShopSuggest();
    Ui().RunFrames(2);
    ASSERT_NE(holder(), nullptr);
    EXPECT_NE(Engine::FindObjectByName("ShopSuggest"), nullptr);
    // 480 frames, eight seconds at sixty a second, outlast the suggestion's stay.
    Ui().RunFrames(60 * 8);
    EXPECT_EQ(Engine::FindObjectByName("ShopSuggest"), nullptr);
    // The call that showed the suggestion used up its chance, so this one brings up nothing even
    // with no popup in the way.
    Model::DungeonShopLink->ShowShopSuggest();
    Ui().RunFrames(2);
    EXPECT_EQ(holder(), nullptr);
}

/*
 * Plays through the decoration shop as a player would, from the town's decoration button to the
 * placed, saved or upgraded item. The fixture builds a real town and registers the popup's
 * templates; the tests press the handlers of the popup and its cells, run frames so the views
 * catch up, and then read models, wallet and widgets. Models, wallet and popup manager are
 * singletons, and the shop's last tab and scroll positions are static, so SetUp puts back what an
 * earlier test may have changed. Town decorations are paid when placed on a slot, dungeon items
 * when a question is confirmed.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/DungeonDecoStatus.h"
#include "data/text/LocaleManager.h"
#include "dungeon/DungeonDecorationModel.h"
#include "dungeon/purchase/PurchaseDecoCell.h"
#include "dungeon/purchase/PurchaseDecoCellData.h"
#include "dungeon/purchase/PurchaseDecorationItemPopup.h"
#include "dungeon/purchase/PurchaseDecorationPrefabs.h"
#include "dungeon/purchase/PurchaseDungeonDecoCell.h"
#include "dungeon/purchase/PurchaseDungeonDecoCellData.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/model/MemoryStream.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"
#include "tests/heroes/HeroLinkFakes.h"
#include "tests/town/TownViewFixture.h"
#include "town/DecorationModel.h"
#include "town/RoadModel.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/ToggleButton.h"
#include "town/view/DecorationCell.h"
#include "town/view/DecorationCellData.h"
#include "town/view/DecorationPlane.h"
#include "town/view/DecorationViewController.h"

namespace {

using PopupEnums::PopupType;
using View::ControllPanel;
using View::PurchaseDecoCell;
using View::PurchaseDecorationItemPopup;
using View::PurchaseDungeonDecoCell;
using Items = Model::DungeonDecoStatus::Items;

// The town with its panels and the decoration shop's templates, opened from the town's decoration button.
class DecorationShopTest : public TownTests::TownViewFixture {
protected:
    void SetUp() override
    {
        TownViewFixture::SetUp();
        PutFinishedStore(1);
        BuildTown();
        View::PurchaseDecorationPrefabs::Register();
        Model::DungeonDecorationModel::Instance().loadDataFile();
        Model::DungeonDecoStatus::Instance().Reset();
        // The tab and scroll positions are static and outlive the popup, so a test that closed the
        // shop on the sky tab would otherwise decide where the next one opens.
        PurchaseDecorationItemPopup::InitialTab = PurchaseDecorationItemPopup::FrontTab;
        PurchaseDecorationItemPopup::m_lastScrollPosition0 = PurchaseDecorationItemPopup::m_lastScrollPosition2 = 0;
        Frames(2);
        panel = ControllPanel::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use panel
        // without checking it.
        ASSERT_NE(panel, nullptr);
    }
    static View::PopupManager& popups() { return View::PopupManager::instance(); }
    static Model::CommonStatus& wallet() { return Model::CommonStatus::Instance(); }

    // Waits at most 40 frames and then gives up silently, so a popup that stays open shows up in
    // the caller's next check. The extra frame gives views that react to the popup's absence a
    // turn to update.
    void untilNoPopup()
    {
        for (int i = 0; i < 40 && popups().TopPopup() != nullptr; ++i) {
            Frames(1);
        }
        Frames(1);
    }

    // Frames until `popup` is the top one again (a question over it has gone).
    void untilTop(const View::PopupBase& popup)
    {
        for (int i = 0; i < 40 && popups().TopPopup() != &popup; ++i) {
            Frames(1);
        }
    }

    // Through the town's decoration button, as a player opens it.
    PurchaseDecorationItemPopup& openShop()
    {
        Engine::FindObjectByName("DecorationViewController")
            ->GetComponent<View::DecorationViewController>()
            ->PurchaseDecorationButton();
        Frames(3);
        PurchaseDecorationItemPopup* shop = PurchaseDecorationItemPopup::Instance();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }

    // Finds a cell by the index in its data, not by its place in the grid, because reused cells
    // can show different rows. Inactive cells and cells without data are skipped. The result is
    // null when the row has no cell at the moment or the cell is of another type.
    template <class Cell> static Cell* shownCell(QMViewController::UIReuseGrid& grid, int index)
    {
        Cell* found = nullptr;
        grid.IterateAction([&](QMViewController::UIReuseScrollViewCell& cell) {
            if (cell.Owner().ActiveSelf() && cell.Data() != nullptr && cell.Data()->Index() == index) {
                found = dynamic_cast<Cell*>(&cell);
            }
        });
        return found;
    }

    // Goes by the slot number alone and does not look at whether something already stands there.
    // Null means that the lane shows no active cell for that slot.
    View::DecorationCell* freeCellOf(int lane, int slot)
    {
        for (QMViewController::FlexCell* cell : Plane(lane).Cells()) {
            if (cell->Owner().ActiveSelf() && cell->CurrentSlotIndex() == slot) {
                return dynamic_cast<View::DecorationCell*>(cell);
            }
        }
        return nullptr;
    }

    // Null both when no popup is open and when the top one is of another type.
    static View::YesOrNoPopup* question() { return dynamic_cast<View::YesOrNoPopup*>(popups().TopPopup()); }

    ControllPanel* panel = nullptr;
    HeroesTest::FakeHeroShop shop;
    // The tests name their popup `shop` too, which hides the member above, so the recorded tabs
    // are reached through this reference. It must stay declared after `shop`, since members are
    // initialised in that order.
    std::vector<int>& shopTabs = shop.tabs;
};

TEST_F(DecorationShopTest, ADecorationIsChosenInTheShopAndPaidOnceWhenPlaced)
{
    const Model::DecorationDataRow& row = *Model::DecorationModel::Instance().GetPlaneData(0).at(0);
    // The test compares the price with gold, so it stops here if the first row is sold another
    // way.
    ASSERT_EQ(row.SellType.Value(), 0);
    const std::int64_t price = row.Price.Value();

    // Too little gold: the button shows so and does nothing.
    SetWallet(price - 1, 0);
    PurchaseDecorationItemPopup& shop = openShop();
    PurchaseDecoCell* cell = shownCell<PurchaseDecoCell>(*shop.FrontGrid, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Columns[0].ButtonImage->SpriteName(), PurchaseDecoCell::DisabledButtonSprite);
    EXPECT_EQ(cell->Columns[0].Name->Text(), row.Name() + "(1)");
    // The handler is called directly, so it has to refuse by itself; the greyed sprite alone would
    // not stop it.
    cell->UpperButton();
    Frames(2);
    EXPECT_FALSE(shop.IsClosing());
    EXPECT_FALSE(Model::DecorationModel::Instance().IsPlacing());

    // Enough gold and a double tap: one edit, and nothing paid until the item stands on a slot.
    SetWallet(price, 0);
    // The cell is still the one from before the wallet changed, and one frame lets it pick up the
    // new amount.
    Frames(1);
    EXPECT_EQ(cell->Columns[0].ButtonImage->SpriteName(), PurchaseDecoCell::EnabledButtonSprite);
    // Two presses with no frame between them arrive while the popup is still closing.
    cell->UpperButton();
    cell->UpperButton();
    untilNoPopup();
    ASSERT_TRUE(Model::DecorationModel::Instance().IsPlacing());
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(panel->isEditingOrPlacing());
    EXPECT_EQ(wallet().Gold.Value(), price);

    // The first touch places the item on slot 2 and pays. The second comes after placing has
    // ended, so it must neither pay again nor add a second item to the lane.
    freeCellOf(0, 2)->Touched();
    freeCellOf(0, 0)->Touched();
    EXPECT_EQ(wallet().Gold.Value(), 0) << "paid once";
    EXPECT_EQ(Plane(0).CellDatas().size(), 1u);
    EXPECT_FALSE(Model::DecorationModel::Instance().IsPlacing());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(panel->isEditingOrPlacing());
    EXPECT_TRUE(panel->DecoButton->ActiveSelf());

    // Chosen, then left without placing, by the complete button or another popup: nothing paid, time runs.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"complete button", [this] { panel->EditComplete(); }},
        {"another popup", [] { View::YesOrNoPopup::Show("?", nullptr, nullptr); }},
    };
    for (const auto& [way, leave] : ways) {
        SetWallet(price, 0);
        // The shop was closed by the earlier choice, so both popup and cell are fetched anew in
        // each round.
        PurchaseDecoCell* again = shownCell<PurchaseDecoCell>(*openShop().FrontGrid, 0);
        ASSERT_NE(again, nullptr) << way;
        again->UpperButton();
        untilNoPopup();
        ASSERT_TRUE(Model::DecorationModel::Instance().IsPlacing()) << way;
        leave();
        Frames(1);
        EXPECT_FALSE(Model::DecorationModel::Instance().IsPlacing()) << way;
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << way;
        EXPECT_EQ(wallet().Gold.Value(), price) << way;
        // The second way leaves its own question open, which has to go before the test ends.
        popups().CloseAllPopup();
        untilNoPopup();
    }
}

TEST_F(DecorationShopTest, APlacedDecorationSurvivesASaveAndLoad)
{
    // A shop cell holds two items, so row 1 of the plane is the lower half of cell 0, pressed
    // below.
    const Model::DecorationDataRow& row = *Model::DecorationModel::Instance().GetPlaneData(1).at(1);
    SetWallet(1'000'000, 1'000'000);
    PurchaseDecorationItemPopup& shop = openShop();
    shop.TouchTab1();
    Frames(2);
    PurchaseDecoCell* cell = shownCell<PurchaseDecoCell>(*shop.BackGrid, 0);
    ASSERT_NE(cell, nullptr);
    cell->LowerButton();
    untilNoPopup();
    freeCellOf(1, 0)->Touched();
    ASSERT_EQ(Plane(1).CellDatas().size(), 1u);

    QMModel::MemoryStream saved;
    Model::DecorationStatus::Instance().Save(saved);
    // The town is taken down before loading and built again afterwards, so the plane checked below
    // gets its item from the loaded record and not from the old view.
    DestroyTown();
    QMModel::MemoryStream stream(saved.Bytes());
    ASSERT_TRUE(Model::DecorationStatus::Instance().Load(stream, 3));
    BuildTown();
    const auto& item = static_cast<const View::DecorationCellData&>(Plane(1).GetCellData(0));
    // Compares addresses: the loaded item must point at the very row of the model's table, not at
    // an equal copy.
    EXPECT_EQ(item.DataRow(), &row);
    EXPECT_EQ(Plane(1).DecorationScore(), row.Point.Value());
}

TEST_F(DecorationShopTest, ADungeonItemIsAskedForBoughtOnceAndUpgradedForGems)
{
    // Row 2 of the table gives the price used for Turret1, while the shop shows Turret1 in cell 3,
    // so the two indexes must not be mixed up.
    const Model::DungeonDecoItemData& turret = Model::DungeonDecorationModel::Instance().getData(2);
    PurchaseDecorationItemPopup& shop = openShop();
    shop.TouchTab4();
    Frames(2);
    EXPECT_EQ(shop.DungeonItemGrid->MaxCellData(), 11u);
    EXPECT_EQ(dynamic_cast<View::PurchaseDungeonDecoCellData&>(*shop.DungeonItemGrid->GetCellData(0)).ItemType(),
        Items::SoulstoneCollector);
    // The collector is sold only as a package and shows the time it has left.
    Model::DungeonDecoStatus::Instance().SoulStoneCollectorRemainTime.SetValue(125.9);
    Frames(3);
    PurchaseDungeonDecoCell* collector = shownCell<PurchaseDungeonDecoCell>(*shop.DungeonItemGrid, 0);
    ASSERT_NE(collector, nullptr);
    // 125.9 seconds count as 125 whole ones, and 125 = 2 x 60 + 5 gives 02:05. The fraction lets
    // up to 0.9 seconds run off during the frames above without changing the text.
    EXPECT_EQ(collector->RemainSec->Text(), "02:05");
    EXPECT_FALSE(collector->PurchaseBtn->ActiveSelf());
    EXPECT_TRUE(collector->PurchaseIAPButton->ActiveSelf());

    PurchaseDungeonDecoCell* cell = shownCell<PurchaseDungeonDecoCell>(*shop.DungeonItemGrid, 3);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->Item()->ItemType(), Items::Turret1);

    // Too few gems: the question leads to the gem shop and nothing is paid; "no" does nothing at all.
    SetWallet(0, turret.Price.Value() - 1);
    // Yes comes first and no second, so the single 0 in shopTabs afterwards shows that yes opened
    // the gem shop's tab once and that no added nothing.
    for (const bool yes : {false, true}) {
        cell->PurchaseButton();
        Frames(2);
        ASSERT_NE(question(), nullptr);
        yes ? question()->Confirm() : question()->Cancel();
        untilTop(shop);
    }
    EXPECT_EQ(shopTabs, std::vector<int>{0});
    EXPECT_EQ(wallet().MagicStone.Value(), turret.Price.Value() - 1);

    // Enough gems, asked twice and both answered yes: bought once.
    SetWallet(0, turret.Price.Value() + 10'000);
    cell->PurchaseButton();
    Frames(2);
    View::YesOrNoPopup* first = question();
    cell->PurchaseButton();
    Frames(2);
    View::YesOrNoPopup* second = question();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    // The questions are answered from the top down. The first confirmation buys the turret; the
    // other finds it already placed and must not pay, or less than 10'000 gems would remain.
    second->Confirm();
    first->Confirm();
    untilTop(shop);
    EXPECT_TRUE(Model::DungeonDecoStatus::Instance().IsPlaced(Items::Turret1));
    EXPECT_EQ(wallet().MagicStone.Value(), 10'000);
    EXPECT_TRUE(cell->Purchased->ActiveSelf());
    EXPECT_FALSE(cell->PurchaseBtn->ActiveSelf());
    EXPECT_TRUE(cell->UpgradeGemIcon->ActiveSelf());

    // Upgrades up to the last level, which shows the max mark and no gem icon.
    Model::DungeonDecorationModel& model = Model::DungeonDecorationModel::Instance();
    // Enough gems that the price does not stop the upgrades before the last level.
    wallet().MagicStone.SetValue(100'000'000);
    while (model.HasMoreLevel(Items::Turret1)) {
        // Level, gems and price are read before the upgrade, because the upgrade changes the
        // values they are compared with.
        const std::int32_t level = Model::DungeonDecoStatus::Instance().Level(Items::Turret1);
        const std::int64_t gems = wallet().MagicStone.Value();
        const std::int32_t price = model.GetUpgradePrice(Items::Turret1);
        cell->Upgrade();
        // This check also ends the loop: if an upgrade failed to raise the level, HasMoreLevel
        // would stay true for good, but the fatal failure leaves the test.
        ASSERT_EQ(Model::DungeonDecoStatus::Instance().Level(Items::Turret1), level + 1);
        ASSERT_EQ(wallet().MagicStone.Value(), gems - price);
    }
    // No frame runs after the last upgrade, so the cell has to refresh its widgets within Upgrade
    // itself.
    EXPECT_TRUE(cell->UpgradeMax->ActiveSelf());
    EXPECT_FALSE(cell->UpgradeGemIcon->ActiveSelf());
    EXPECT_EQ(cell->UpgradePrice->Text(), PurchaseDungeonDecoCell::MaxText);
}

TEST_F(DecorationShopTest, ReopeningReturnsToTheLastTabAtItsScrollPosition)
{
    PurchaseDecorationItemPopup& shop = openShop();
    const std::size_t rows = Model::DecorationModel::Instance().GetPlaneData(2).size();
    shop.TouchTab2();
    Frames(2);
    // Two items share a cell and an odd last item gets its own: 7 rows give (7 + 1) / 2 = 4 cells,
    // and 8 rows give 9 / 2 = 4 as well.
    EXPECT_EQ(shop.SkyGrid->MaxCellData(), (rows + 1) / 2);
    EXPECT_FALSE(shop.FrontItemScroll->Owner().ActiveSelf());
    shop.NextPage();
    Frames(2);
    const float scrolled = shop.SkyItemScroll->GetTransform().LocalPosition().x;
    // Paging forward moves the content to the left, so its x falls below zero.
    EXPECT_LT(scrolled, 0);
    shop.ClosePopup();
    untilNoPopup();

    PurchaseDecorationItemPopup& again = openShop();
    EXPECT_EQ(PurchaseDecorationItemPopup::InitialTab, PurchaseDecorationItemPopup::SkyTab);
    EXPECT_TRUE(again.SkyItemScroll->Owner().ActiveSelf());
    EXPECT_EQ(again.SkyItemScroll->GetTransform().LocalPosition().x, scrolled);
    // One page back from one page in ends at the start, where x is 0.
    again.PrevPage();
    Frames(1);
    EXPECT_EQ(again.SkyItemScroll->GetTransform().LocalPosition().x, 0) << "held within its bounds";
}

TEST_F(DecorationShopTest, TheTutorialLocksTheTabsAndButtons)
{
    for (const int state : {5, 21}) {
        wallet().SetTutorialState(state);
        PurchaseDecorationItemPopup& shop = openShop();
        // The expectation follows from the model's constant: the tabs are open only in the
        // finished state and locked in the other one.
        const bool locked = state != Model::CommonStatus::TutorialFinishedState;
        for (QMViewController::QMButton* button : shop.Buttons) {
            EXPECT_EQ(button->IsButtonEnabled(), !locked) << state;
        }
        // A toggle carries its lock on the QMButton of the same object, so that component is
        // looked up here.
        EXPECT_EQ(shop.Toggle5->Owner().GetComponent<QMViewController::QMButton>()->IsButtonEnabled(), !locked)
            << state;
        // The next round needs a popup opened under its own tutorial state.
        shop.ClosePopup();
        untilNoPopup();
    }
}

TEST_F(DecorationShopTest, TheRoadButtonLeavesForTheRoadUpgradeModeUntilTheEditCompletes)
{
    openShop().RoadUpgrade();
    untilNoPopup();
    ASSERT_TRUE(Model::RoadModel::Instance().IsUpgradeMode());
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The road's own popup belongs to the mode.
    ASSERT_NE(popups().CreatePopup(PopupType::RoadUpgradePopup, PopupEnums::PopupAddType::Overlap), nullptr);
    // Placing a decoration ends when another popup opens; this mode has to outlast its own popup,
    // and two frames give it time to react wrongly.
    Frames(2);
    EXPECT_TRUE(Model::RoadModel::Instance().IsUpgradeMode());
    popups().CloseAllPopup();
    untilNoPopup();
    panel->EditComplete();
    // Checked without a frame in between, so the mode and the stopped time must end within
    // EditComplete.
    EXPECT_FALSE(Model::RoadModel::Instance().IsUpgradeMode());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// Writes what a player sees, for a look at 1:1: each tab of the shop, the edit menu and the placing mode, in
// English and Japanese. The folder is $VK_SCREENSHOT_DIR, or the system's temporary folder.
TEST_F(DecorationShopTest, ScreenshotsInTwoLanguages)
{
    SetWallet(123'456, 250);
    // With the turret owned, the dungeon tab shows a bought item beside the unbought ones.
    Model::DungeonDecoStatus::Instance().PlaceItem(Items::Turret1);
    // Checks that a file exists and does not compare the picture. The name "deco-shop-front-en"
    // ends up as valorkeep-deco-shop-front-en.png.
    const auto shoot = [this](const std::string& name) {
        const std::filesystem::path file = ScreenshotFolder() / ("valorkeep-" + name + ".png");
        Ui().Loop().SaveScreenshot(file);
        EXPECT_TRUE(std::filesystem::exists(file)) << name;
    };
    for (const auto& [language, code] :
        {std::pair{Model::SupportedLanguages::English, "en"}, std::pair{Model::SupportedLanguages::Japanese, "ja"}}) {
        // The language changes before the shop opens, so that the popup is filled with texts of
        // that language.
        Model::LocaleManager::ChangeLanguage(language);
        PurchaseDecorationItemPopup& shop = openShop();
        Frames(20);
        using Touch = void (PurchaseDecorationItemPopup::*)();
        // Pairs each tab's handler with its part of the file name; the handlers go from TouchTab2
        // straight to TouchTab4.
        const std::pair<Touch, const char*> tabs[]
            = {{&PurchaseDecorationItemPopup::TouchTab0, "front"}, {&PurchaseDecorationItemPopup::TouchTab1, "back"},
                {&PurchaseDecorationItemPopup::TouchTab2, "sky"}, {&PurchaseDecorationItemPopup::TouchTab4, "dungeon"}};
        for (const auto& [touch, tab] : tabs) {
            (shop.*touch)();
            Frames(3);
            shoot(std::string("deco-shop-") + tab + "-" + code);
        }
        // The loop ends on the dungeon tab, and shownCell finds active cells only, so the front
        // tab has to be showing again first.
        shop.TouchTab0();
        Frames(1);
        shownCell<PurchaseDecoCell>(*shop.FrontGrid, 1)->UpperButton();
        untilNoPopup();
        Frames(2);
        shoot(std::string("deco-placing-") + code);
        // Leaves placing without paying, so the wallet looks the same in the second language.
        panel->EditComplete();
        popups().ShowEditPopup();
        Frames(20);
        shoot(std::string("edit-menu-") + code);
        popups().CloseAllPopup();
        untilNoPopup();
    }
}

} // namespace

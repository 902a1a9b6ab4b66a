/*
 * Opens the store purchase popup and the hero information popup in a test town and checks what
 * their rows, buttons and texts show and what an answered question buys. The fixture resets the
 * data singletons, loads the tables and registers the popup templates. A test then sets the purse
 * and the town's growth, opens the popup, presses a row and answers the question on top. Popups
 * and cells change over frames, so steps are followed by RunFrames before anything is read. Growth
 * is steered through the score of a fake decoration lane.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/GameModels.h"
#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/link/HeroDataLinks.h"
#include "heroes/purchase/HeroInfoPopup.h"
#include "heroes/purchase/PurchaseItemCell.h"
#include "heroes/purchase/PurchaseItemCellData.h"
#include "heroes/purchase/PurchasePrefabs.h"
#include "heroes/purchase/PurchaseStorePopup.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Preferences.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiHarness.h"
#include "town/DecorationModel.h"
#include "town/IDecorationLane.h"
#include "town/LandStoreModel.h"
#include "town/link/TownDataLinks.h"
#include "town/panel/TownPanels.h"

namespace {

using PopupEnums::PopupAddType;
using PopupEnums::PopupType;
using View::PurchaseItemCell;
using View::PurchaseItemCellData;
using View::PurchaseStorePopup;

// A decoration plane whose score the test sets.
class ScoredLane final : public Model::IDecorationLane {
public:
    // DecorationScore is the one call with a meaning here; saving, placing and selecting have no
    // effect.
    void Save(QMModel::MemoryStream&) override { }
    int DecorationScore() const override { return score; }
    void SetPlacingItem(const Model::DecorationDataRow*) override { }
    void ClearSelected() override { }
    int score = 0;
};

// A new town with the heroes' tables, the popups' templates and texts in English, and decoration planes whose
// score sets the town's growth.
class StorePurchasePopupTest : public testing::Test {
protected:
    StorePurchasePopupTest()
    {
        // Preferences and device are replaced before the harness and the models are set up, and
        // the statuses are emptied before the tables load and the first-play state is made. A
        // reset placed after InitAsFirstPlay would wipe the new town again.
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
        ui = std::make_unique<TestSupport::UiHarness>();
        Model::TextManager::Reset();
        Model::TextManager::Instance().LoadScript(1);
        Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
        Model::CommonStatus::Instance().Reset();
        Model::ZadaradeveStatus::Instance().Reset();
        // The record's reset keeps the S-class mark; a new game here starts without it.
        Model::ZadaradeveStatus::Instance().SClassOpened.SetValue(0);
        Model::PackageStatus::Instance().Reset();
        Model::BuffStatus::Instance().Initialize();
        Model::DecorationStatus::Instance().Reset();
        Model::LandStatus::Instance().Reset();
        Model::RoadStatus::Instance().Reset();
        Model::GameModels::LoadDataFiles();
        Model::GameModels::InitAsFirstPlay();
        // The planes refer to the fixture's own lanes, so a score written later by setGrowth
        // reaches the model without another SetPlane call.
        for (std::size_t plane = 0; plane < 3; ++plane) {
            Model::DecorationStatus::Instance().SetPlane(plane, lanes[plane]);
        }
        // State 21 leaves the popup's buttons working. A later test sets 14 to see the information
        // button refuse.
        status().SetTutorialState(21);
        View::PurchasePrefabs::Register();
    }
    ~StorePurchasePopupTest() override
    {
        // The popups get 30 frames to close while the harness, the texts and the device still
        // exist. DecorationStatus is reset before the fixture's members go, because its planes
        // refer to the lanes among them. Device and preferences are released last, after the
        // harness that was made on top of them.
        View::PopupManager::instance().CloseAllPopup();
        ui->RunFrames(30);
        Model::DecorationStatus::Instance().Reset();
        ui.reset();
        Model::TextManager::Reset();
        Platform::Device::SetInstance(nullptr);
        Platform::Preferences::SetInstance(nullptr);
    }

    static Model::CommonStatus& status() { return Model::CommonStatus::Instance(); }
    static std::int64_t gold() { return status().Gold.Value(); }

    // A growth rate of `rate` against the build score of the town as it stands.
    void setGrowth(double rate)
    {
        // Solves for the score lane 0 must have. With the lane at 0 the decoration score is what
        // the rest of the town gives, and the lane makes up the difference: for a build score of
        // 200, a rate of 0.5 and 30 from elsewhere it gets 100 - 30 = 70. The cast drops the
        // fraction, so a rate of 0.99 cannot be rounded up to a full one. The build score is taken
        // at the call, so a store added later changes the rate until this runs again.
        Model::LandStoreModel::Instance().CalculateBuildScore();
        const int build = Model::LandStoreModel::Instance().BuildScore();
        lanes[0].score = 0;
        Model::DecorationModel::Instance().CalcDecorationScore();
        const int roads = Model::DecorationModel::Instance().DecorationScore();
        lanes[0].score = static_cast<int>(rate * build) - roads;
        Model::DecorationModel::Instance().CalcDecorationScore();
    }

    PurchaseStorePopup& open()
    {
        // Overlap puts the popup on top of what is open, and the 24 frames let it appear and fill
        // its list before a test reads from it.
        Engine::GameObject* made
            = View::PopupManager::instance().CreatePopup(PopupType::PurchaseStorePopup, PopupAddType::Overlap);
        EXPECT_NE(made, nullptr);
        ui->RunFrames(24);
        return *made->GetComponent<PurchaseStorePopup>();
    }

    // What the list holds, in order: the store type, or -1 for the S-class store, and the grade.
    static std::vector<std::pair<int, int>> items(const PurchaseStorePopup& popup)
    {
        std::vector<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < popup.Grid->MaxCellData(); ++i) {
            // The unchecked cast relies on this grid holding nothing but PurchaseItemCellData.
            const auto& item = static_cast<const PurchaseItemCellData&>(*popup.Grid->GetCellData(i));
            seen.emplace_back(item.IsSClass() ? -1 : item.StoreType(), item.Grade());
        }
        return seen;
    }

    // Finds the row on show for a store type, with -1 for the S-class store as in items(). Cells
    // without an item and cells switched off are passed over, since they may be spare ones. The
    // result is null if no visible row matches.
    static PurchaseItemCell* cellOf(PurchaseStorePopup& popup, int type)
    {
        PurchaseItemCell* found = nullptr;
        popup.Grid->IterateAction([&found, type](QMViewController::UIReuseScrollViewCell& cell) {
            auto* row = dynamic_cast<PurchaseItemCell*>(&cell);
            if (row != nullptr && row->Item() != nullptr && cell.Owner().ActiveSelf()
                && (row->Item()->IsSClass() ? -1 : row->Item()->StoreType()) == type) {
                found = row;
            }
        });
        return found;
    }

    // Null when nothing is open and also when the top popup is of another kind, which is what ends
    // the loops that answer questions until none is left.
    static View::YesOrNoPopup* question()
    {
        return dynamic_cast<View::YesOrNoPopup*>(View::PopupManager::instance().TopPopup());
    }

    // Installed for the test only, so that a later test's record reset makes no free stores.
    Model::TownDataLinks townLinks;
    // As members, both links are in place before the constructor body makes the new game, and they
    // go only after the destructor body has closed the popups.
    Model::HeroDataLinks heroLinks;
    std::unique_ptr<TestSupport::UiHarness> ui;
    ScoredLane lanes[3];
};

TEST_F(StorePurchasePopupTest, TheListHoldsTheStoresToBuildThenToUpgradeThenTheSClassStore)
{
    const std::vector<int> remaining = Model::LandStoreModel::Instance().RemainStoreTypes();
    ASSERT_FALSE(remaining.empty());
    // A store still being built is no longer to buy, and at grade 0 it is to upgrade.
    const int bought = remaining.front();
    status().Gold.SetValue(1000000000);
    status().MagicStone.SetValue(1000000);
    // Gold alone does not buy land: the town must also be able to grow, so the rate is set before
    // tryBuyStoreLand.
    setGrowth(1);
    ASSERT_TRUE(Model::LandStoreModel::Instance().tryBuyStoreLand(bought));
    ASSERT_EQ(Model::LandStatus::Instance().getLandState(Model::LandStatus::Instance().FindStoreIndex(bought)),
        Model::Land::State::UnderContruction);

    PurchaseStorePopup& popup = open();
    // The expected list is built in display order: types still to buy with grade 0, then types
    // that already have land with grade 1, the grade they would reach, then the S-class store as
    // (-1, 0). The store under construction falls into the second group because FindStoreIndex
    // already finds it.
    std::vector<std::pair<int, int>> expected;
    for (const int type : Model::LandStoreModel::Instance().RemainStoreTypes()) {
        expected.emplace_back(type, 0);
    }
    for (int type = 0; type < Model::LandStoreModel::StoreClasses; ++type) {
        if (Model::LandStatus::Instance().FindStoreIndex(type) != -1) {
            expected.emplace_back(type, 1);
        }
    }
    expected.emplace_back(-1, 0);
    EXPECT_EQ(items(popup), expected);

    // Every class built and upgraded, the S-class store open: nothing is left to buy.
    for (int type = 0; type < Model::LandStoreModel::StoreClasses; ++type) {
        // SetLandForce puts the store straight on the open land, without the price and growth
        // checks of a purchase. Types that already stand are left alone, so none is built twice.
        if (Model::LandStatus::Instance().FindStoreIndex(type) == -1) {
            Model::LandStatus::Instance().SetLandForce(Model::LandStatus::Instance().OpenLand(), type);
        }
        Model::ZadaradeveStatus::Instance().getStatus(type).SetStoreGrade(1);
    }
    Model::ZadaradeveStatus::Instance().OpenSClassStore();
    // The popup is still open from before, so its list has to be rebuilt from the statuses changed
    // above.
    popup.ResetPurchaseItems();
    EXPECT_TRUE(items(popup).empty());
}

TEST_F(StorePurchasePopupTest, PricesFromTenMillionLeaveRoomForTheCurrencyIcon)
{
    // The two leading spaces begin exactly at 10,000,000; one less goes without them. A price of 0
    // gives no text at all.
    EXPECT_EQ(PurchaseItemCell::PriceText(10000000), "  10,000,000");
    EXPECT_EQ(PurchaseItemCell::PriceText(9999999), "9,999,999");
    EXPECT_EQ(PurchaseItemCell::PriceText(0), "");
}

TEST_F(StorePurchasePopupTest, MoneyAloneIsNotEnoughWhileTheTownCannotGrow)
{
    // Both currencies are plentiful throughout, so the growth rate alone decides the button. 1.0
    // is just enough and 0.99 is not.
    status().Gold.SetValue(1000000000000);
    status().MagicStone.SetValue(1000000);
    PurchaseStorePopup& popup = open();
    const int type = items(popup).front().first;
    for (const auto& [rate, enabled] : {std::pair{0.99, false}, std::pair{1.0, true}}) {
        setGrowth(rate);
        // The growth changed under an open popup. The list is rebuilt and given two frames to
        // redraw, and the cell is looked up again, since the item may now be drawn by another one.
        popup.ResetPurchaseItems();
        ui->RunFrames(2);
        PurchaseItemCell* cell = cellOf(popup, type);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->PurchaseButton->SpriteName(),
            enabled ? PurchaseItemCell::EnabledButtonSprite : PurchaseItemCell::DisabledButtonSprite)
            << rate;
        EXPECT_EQ(cell->CanNotBuyNotify->ActiveSelf(), !enabled) << rate;
        // The notice keeps its text in both passes; only its object is switched on or off.
        EXPECT_EQ(cell->CanNotBuyLabel->PlainText(), "Your town needs more decorations before it can grow!");
    }
}

TEST_F(StorePurchasePopupTest, YesBuysTheStoreNoAndAShortPurseDoNothing)
{
    setGrowth(1);
    PurchaseStorePopup& popup = open();
    const int type = items(popup).front().first;
    const Model::ValorkeepDataRow& row = Model::HeroModel::Instance().getDefaultData(type);
    const std::int64_t price = row.BuildPrice.Value();
    // OpenType 1 is paid in magic stones and the others in gold. The reference lets the test
    // follow whichever currency the first row of the table uses.
    QMModel::SecValueInt64& purse = row.OpenType == 1 ? status().MagicStone : status().Gold;

    purse.SetValue(price - 1);
    ui->RunFrames(2);
    EXPECT_EQ(cellOf(popup, type)->PurchaseButton->SpriteName(), PurchaseItemCell::DisabledButtonSprite);
    // Calls the purchase directly, past the disabled button, to show that it refuses by itself
    // when one coin is missing.
    popup.tryBuyStore(static_cast<const PurchaseItemCellData&>(*popup.Grid->GetCellData(0)));
    EXPECT_EQ(purse.Value(), price - 1);

    // The limit is inclusive: a purse of exactly the price enables the button.
    purse.SetValue(price);
    ui->RunFrames(2);
    EXPECT_EQ(cellOf(popup, type)->PurchaseButton->SpriteName(), PurchaseItemCell::EnabledButtonSprite);
    cellOf(popup, type)->btnPurchase();
    ASSERT_NE(question(), nullptr);
    // No closes the question with the money untouched and no land taken, so the double tap below
    // starts from the same state.
    question()->Cancel();
    ui->RunFrames(30);
    EXPECT_EQ(purse.Value(), price);
    EXPECT_EQ(Model::LandStatus::Instance().FindStoreIndex(type), -1);

    // Two questions from a double tap, both answered yes: one store, paid once.
    cellOf(popup, type)->btnPurchase();
    // One frame is too short for the first question to cover the row, so the second press still
    // gets through.
    ui->RunFrames(1);
    cellOf(popup, type)->btnPurchase();
    ui->RunFrames(24);
    int asked = 0;
    // Closing one question brings up the next. The first yes takes the purse from the price to 0,
    // and the second must change nothing, or the purse would go below 0.
    while (View::YesOrNoPopup* yes = question()) {
        yes->Confirm();
        ++asked;
        ui->RunFrames(30);
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(purse.Value(), 0);
    EXPECT_NE(Model::LandStatus::Instance().FindStoreIndex(type), -1);
    // The popup refreshed its own list: the bought type no longer leads it as a store to build.
    EXPECT_NE(items(popup).front(), std::make_pair(type, 0));
}

TEST_F(StorePurchasePopupTest, TheSClassStoreIsPaidOnlyIfTheGoldIsStillThereAtTheAnswer)
{
    // Every class built and upgraded, so that the S-class row is the list's only one.
    for (int type = 0; type < Model::LandStoreModel::StoreClasses; ++type) {
        if (Model::LandStatus::Instance().FindStoreIndex(type) == -1) {
            Model::LandStatus::Instance().SetLandForce(Model::LandStatus::Instance().OpenLand(), type);
        }
        Model::ZadaradeveStatus::Instance().getStatus(type).SetStoreGrade(1);
    }
    const std::int64_t price = Model::CommonHeader::Instance().SSClassStoreOpenPrice.Value();
    status().Gold.SetValue(price);
    PurchaseStorePopup& popup = open();
    // The S-class row is the only one left, which makes -1 the type to look up.
    ASSERT_EQ(items(popup), (std::vector<std::pair<int, int>>{{-1, 0}}));
    PurchaseItemCell* cell = cellOf(popup, -1);
    ASSERT_NE(cell, nullptr);

    // Asked with the gold there; spent elsewhere before the answer.
    cell->btnPurchase();
    ui->RunFrames(24);
    ASSERT_NE(question(), nullptr);
    // The gold falls one short after the question came up, so the answer has to check the price
    // again and cannot rely on the check made at the press.
    status().Gold.SetValue(price - 1);
    question()->Confirm();
    ui->RunFrames(30);
    EXPECT_EQ(gold(), price - 1);
    EXPECT_FALSE(Model::ZadaradeveStatus::Instance().SClassStoreOpend());

    // Twice as much gold and two questions answered yes: opened once, paid once.
    status().Gold.SetValue(2 * price);
    // Two prices are in the purse, so a second payment would be possible. That exactly one price
    // remains shows that the open store stopped it, not a lack of gold.
    cell->btnPurchase();
    ui->RunFrames(1);
    cell->btnPurchase();
    ui->RunFrames(24);
    while (View::YesOrNoPopup* asked = question()) {
        asked->Confirm();
        ui->RunFrames(30);
    }
    EXPECT_EQ(gold(), price);
    EXPECT_TRUE(Model::ZadaradeveStatus::Instance().SClassStoreOpend());
}

TEST_F(StorePurchasePopupTest, TheTutorialKeepsThePopupOpenAndTheInformationClosed)
{
    PurchaseStorePopup& popup = open();
    // With the tutorial flag set, ClosePopup has no effect, so the popup is still the current
    // instance 30 frames later.
    popup.SetTutorial(true);
    popup.ClosePopup();
    ui->RunFrames(30);
    EXPECT_EQ(PurchaseStorePopup::Instance(), &popup);

    // In state 14 the information button does nothing and the purchase popup stays on top. The
    // same press in state 21 opens the hero information, which shows that the state made the
    // difference.
    status().SetTutorialState(14);
    const int type = items(popup).front().first;
    cellOf(popup, type)->btnInformation();
    ui->RunFrames(24);
    EXPECT_EQ(View::PopupManager::instance().TopPopup(), &popup);

    status().SetTutorialState(21);
    cellOf(popup, type)->btnInformation();
    ui->RunFrames(24);
    ASSERT_NE(View::PopupManager::instance().TopPopup(), &popup);
    EXPECT_EQ(View::PopupManager::instance().TopPopup()->ePopupType, PopupType::HeroInfoPopup);
    // The row hands its type over through the static CurrentClass, which tells the information
    // popup what to describe.
    EXPECT_EQ(View::HeroInfoPopup::CurrentClass, type);
}

TEST_F(StorePurchasePopupTest, TheHeroInformationDescribesAClassNotYetBuilt)
{
    const int type = Model::LandStoreModel::Instance().RemainStoreTypes().front();
    // Set before the popup is made, because the popup takes no class as an argument and reads it
    // from here.
    View::HeroInfoPopup::CurrentClass = type;
    Engine::GameObject* made
        = View::PopupManager::instance().CreatePopup(PopupType::HeroInfoPopup, PopupAddType::Overlap);
    ASSERT_NE(made, nullptr);
    ui->RunFrames(24);
    auto& info = *made->GetComponent<View::HeroInfoPopup>();
    Model::HeroModel& heroes = Model::HeroModel::Instance();
    // The expected texts come from the model at level 0, so the test holds for whichever class the
    // town offers first. The fourth argument of getHeroDescribe picks the column: 0 for the left,
    // 1 for the right.
    EXPECT_EQ(info.Title->Text(), heroes.getDataLevel(type, 0, 0).StoreName());
    EXPECT_EQ(info.HeroStatLeft->Text(), heroes.getHeroDescribe(type, 0, 0, 0, false));
    EXPECT_EQ(info.HeroStatRight->Text(), heroes.getHeroDescribe(type, 0, 0, 1, false));
    EXPECT_EQ(info.HeroDesc->Text(), heroes.getDataLevel(type, 0, 0).StoreDesc());
    EXPECT_EQ(info.Pieces->PlainText(), "Hero pieces: 0");
    EXPECT_FALSE(info.HeroMessage->Text().empty());
}

TEST_F(StorePurchasePopupTest, TheUpgradeLayoutShowsTheHeroTheStoreSendsOutWaiting)
{
    const int type = 4;
    // Store level 1 is what turns the figure's skin to "enhanced" in the checks below.
    Model::ZadaradeveStatus::Instance().getStatus(type).SetStoreLV(1);
    View::HeroInfoPopup::CurrentClass = type;
    for (const PopupType kind : {PopupType::HeroInfoPopup, PopupType::HeroInfoPopup2}) {
        Engine::GameObject* made = View::PopupManager::instance().CreatePopup(kind, PopupAddType::Overlap);
        ASSERT_NE(made, nullptr);
        ui->RunFrames(24);
        Engine::GameObject* anchor = made->GetComponent<View::HeroInfoPopup>()->AnimationPosition2;
        if (kind == PopupType::HeroInfoPopup) {
            EXPECT_EQ(anchor, nullptr) << "the layout of a store to build has no figure";
        } else {
            ASSERT_NE(anchor, nullptr);
            // One child means the figure was put under its anchor once and nothing was left beside
            // it.
            ASSERT_EQ(anchor->GetTransform().Children().size(), 1u);
            const auto* hero
                = anchor->GetTransform().Children().front()->Owner().GetComponent<Skeletal::SkeletonAnimation>();
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(hero->Data()->Name(), "Heros/Lancer");
            EXPECT_EQ(hero->SkinName(), "enhanced") << "an enhanced store's hero";
            EXPECT_EQ(hero->CurrentAnimation(), "waiting");
            EXPECT_TRUE(hero->Loop());
        }
        // The first layout is closed and given 40 frames to go, so that the second opens on an
        // empty screen.
        View::PopupManager::instance().CloseAllPopup();
        ui->RunFrames(40);
    }
}

// Writes what a player sees over the town panels, for a look at 1:1: the list with a store to build, one to
// upgrade and a notice, and the hero information, in English and Korean. The folder is $VK_SCREENSHOT_DIR, or
// the system's temporary folder.
TEST_F(StorePurchasePopupTest, ScreenshotsInTwoLanguages)
{
    const std::filesystem::path folder = TestSupport::ScreenshotFolder();
    View::BuildTownPanels(Engine::SceneManager::GetActiveScene());
    status().Gold.SetValue(123456789);
    status().Fame.SetValue(4321);
    status().MagicStone.SetValue(250);
    // Type 0 gets land, so the list has a store to upgrade beside those to build, and the
    // information popup has a built class to show.
    Model::LandStatus::Instance().SetLandForce(Model::LandStatus::Instance().OpenLand(), 0);
    setGrowth(1);
    for (const auto& [language, name] :
        {std::pair{Model::SupportedLanguages::English, "en"}, std::pair{Model::SupportedLanguages::Korean, "ko"}}) {
        // The language changes while no popup is open, so both popups are made in it from the
        // start.
        Model::LocaleManager::ChangeLanguage(language);
        PurchaseStorePopup& popup = open();
        ui->RunFrames(8);
        ui->Loop().SaveScreenshot(folder / (std::string("valorkeep-purchase-store-") + name + ".png"));
        // Half the growth rate brings up the notice for the second picture. The rate goes back to
        // 1 afterwards so that the next language starts alike.
        setGrowth(0.5);
        popup.ResetPurchaseItems();
        ui->RunFrames(8);
        ui->Loop().SaveScreenshot(folder / (std::string("valorkeep-purchase-store-short-") + name + ".png"));
        setGrowth(1);
        View::HeroInfoPopup::CurrentClass = 0;
        // HeroInfoPopup2 is the layout of a store that already stands, matching type 0 placed
        // above. It opens over the purchase popup.
        View::PopupManager::instance().CreatePopup(PopupType::HeroInfoPopup2, PopupAddType::Overlap);
        ui->RunFrames(30);
        const std::filesystem::path info = folder / (std::string("valorkeep-hero-info-") + name + ".png");
        ui->Loop().SaveScreenshot(info);
        // The pictures are meant for the eye; the test itself checks only that the last one of
        // each language was written.
        EXPECT_TRUE(std::filesystem::exists(info));
        View::PopupManager::instance().CloseAllPopup();
        ui->RunFrames(40);
    }
}

} // namespace

/*
 * Checks the town's views against the models they show: the strip and its planes, store and road
 * cells, popups, citizens and the background, plus the text of a history row. A typical test
 * prepares the models, builds the town, runs frames so the views catch up, then calls a view's
 * handler directly and reads both the view and the model. The number of frames matters: one is
 * enough for layout and redraws, while popups are given 24. Several models outlive the views,
 * which is why some tests destroy the town and look at what stays behind.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "data/text/TextManager.h"
#include "engine/Find.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/model/MemoryStream.h"
#include "framework/model/QMBinaryStream.h"
#include "framework/view/UIReuseGrid.h"
#include "shell/ResolutionHelper.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/YesOrNoPopup.h"
#include "tests/town/TownLinkFakes.h"
#include "tests/town/TownViewFixture.h"
#include "town/BuildingTouchPopup.h"
#include "town/CitizenModel.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/MacroBlockPopup.h"
#include "town/RoadModel.h"
#include "town/StoreBrakerModel.h"
#include "town/panel/ResourcePanel.h"
#include "town/view/BackgroundScaleMover.h"
#include "town/view/Citizen.h"
#include "town/view/CitizenCage.h"
#include "town/view/CitizenRescuePopup.h"
#include "town/view/DecorationCell.h"
#include "town/view/DecorationPlane.h"
#include "town/view/HistoryCell.h"
#include "town/view/RoadCell.h"
#include "town/view/RoadUpgradePopup.h"
#include "town/view/RoadViewController.h"
#include "town/view/StoreCell.h"
#include "town/view/StoreImage.h"
#include "town/view/Timer.h"
#include "town/view/TownScene.h"
#include "town/view/TownStrip.h"
#include "town/view/VillageEntranceView.h"

namespace TownTests {
namespace {

using Model::Land;

// Finds live views by what a player would point at, and reads state that several tests share. The
// lookups need a built town, and their results should be fetched again after a rebuild.
class TownViewTest : public TownViewFixture {
protected:
    // The store cell bound to a land, among those on screen.
    static View::StoreCell* cellOf(int land)
    {
        // Stays null when no active cell shows the land. Inactive cells are passed over because
        // they may still carry data from an earlier use.
        View::StoreCell* found = nullptr;
        View::TownStrip::Instance()->Grid->IterateAction([&](QMViewController::UIReuseScrollViewCell& cell) {
            if (cell.Data() != nullptr && cell.Data()->Index() == land && cell.Owner().ActiveSelf()) {
                found = dynamic_cast<View::StoreCell*>(&cell);
            }
        });
        return found;
    }

    // A free cell of a plane showing `slot`, as a touch would find it.
    static View::DecorationCell* cellAt(int lane, int slot)
    {
        // Looks at the slot a cell shows now, not at its place in the list, and gives null when no
        // active cell shows it.
        for (QMViewController::FlexCell* cell : Plane(lane).Cells()) {
            if (cell->Owner().ActiveSelf() && cell->CurrentSlotIndex() == slot) {
                return dynamic_cast<View::DecorationCell*>(cell);
            }
        }
        return nullptr;
    }

    // Saves into memory and returns the bytes, so two states can be compared whole.
    static std::vector<std::uint8_t> savedDecorations()
    {
        QMModel::MemoryStream stream;
        Model::DecorationStatus::Instance().Save(stream);
        return stream.Bytes();
    }

    static View::YesOrNoPopup* question()
    {
        View::PopupManager* popups = View::PopupManager::Existing();
        // The cast also gives null when the top popup is of another kind, so null means that no
        // question is on top.
        return popups != nullptr ? dynamic_cast<View::YesOrNoPopup*>(popups->TopPopup()) : nullptr;
    }
};

TEST_F(TownViewTest, TheStripGrowsAtItsRightEndWithEveryLandBought)
{
    BuildTown();
    SetWallet(1'000'000, 0);
    for (int type : {1, 2, 3}) {
        ASSERT_TRUE(Model::LandStoreModel::Instance().tryBuyStoreLand(type));
    }
    Frames(1);
    const int lands = Model::LandStatus::Instance().Count();
    // A new town has one land, and the three purchases make four.
    ASSERT_EQ(lands, 4);
    EXPECT_EQ(View::TownStrip::Instance()->Grid->MaxCellData(), 4u);
    for (int lane = 0; lane < 3; ++lane) {
        // A plane's slots grow with the lands, by its own number of slots per land.
        EXPECT_EQ(static_cast<int>(Plane(lane).SlotMap().size()), lands * Plane(lane).CellPerStore()) << lane;
    }
    const View::RoadViewController& roads = *View::RoadViewController::Instance();
    ASSERT_EQ(static_cast<int>(roads.Cells().size()), lands * 4);
    const float start = static_cast<float>(ResolutionHelper::StoreStartPositionX());
    for (int i = 0; i < lands * 4; ++i) {
        // A land is 216 wide and carries four roads, so a road is 216 / 4 = 54 wide.
        EXPECT_EQ(roads.Cells()[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().x, start + 54.0f * i);
    }
    EXPECT_EQ(View::VillageEntranceView::Instance()->StoreCount, lands);
    // With four lands the last decoration stands 216 * 4 + 432 + 10 = 1306 past the start.
    EXPECT_EQ(View::VillageEntranceView::Instance()->LastTopDeco->GetTransform().LocalPosition().x,
        start + 216.0f * lands + 432 + 10);
    // Each land's cell sits after the village front, in land order.
    for (int land = 0; land < lands; ++land) {
        View::StoreCell* cell = cellOf(land);
        ASSERT_NE(cell, nullptr) << land;
        EXPECT_EQ(cell->GetTransform().LocalPosition().x, start + 216.0f * land);
    }
}

TEST_F(TownViewTest, TheThreePlanesRegisterInTheFirstFrameAndOpenSaving)
{
    int opened = 0;
    const QMModel::Connection whole
        = Model::DecorationStatus::Instance().AllPlanesRegistered.Connect([&opened] { ++opened; });
    // The scene is built without BuildTown because that runs a frame, and the planes must be seen
    // before their first one.
    View::TownScene::Build(Engine::SceneManager::GetActiveScene());
    for (std::size_t lane = 0; lane < 3; ++lane) {
        EXPECT_EQ(Model::DecorationStatus::Instance().GetPlane(lane), nullptr) << "before the first frame";
    }
    EXPECT_EQ(opened, 0);
    Frames(1);
    // The notice comes once for the three planes together, not once for each.
    EXPECT_EQ(opened, 1);
    const std::vector<std::uint8_t> saved = savedDecorations();

    // A scene reload destroys the planes; a save after it (the quit's) must not reach them, yet still writes
    // what they held.
    DestroyTown();
    for (std::size_t lane = 0; lane < 3; ++lane) {
        EXPECT_EQ(Model::DecorationStatus::Instance().GetPlane(lane), nullptr) << lane;
    }
    // With no plane registered, the record has to write what it kept when the planes went away.
    EXPECT_EQ(savedDecorations(), saved);
}

TEST_F(TownViewTest, PlacedItemsComeBackOnTheirSlotsAfterASaveAndLoad)
{
    BuildTown();
    // Lane, data row and first slot. The items cover all three lanes, and lane 0 has two whose
    // rows run against their slot order, so a mix-up of row and slot would show.
    const std::vector<std::tuple<int, int, int>> items{{0, 1, 0}, {0, 0, 2}, {1, 2, 0}, {2, 5, 0}};
    for (const auto& [lane, row, slot] : items) {
        auto item = Plane(lane).CreateItem(*Model::DecorationModel::Instance().GetPlaneData(lane).at(row));
        item->SetFirstSlotIndex(slot);
        ASSERT_TRUE(Plane(lane).SetItem(item));
    }
    const std::vector<std::uint8_t> saved = savedDecorations();
    DestroyTown();

    QMModel::MemoryStream stream(saved);
    // The load comes while no views exist, and the planes built next take their items from the
    // record.
    ASSERT_TRUE(Model::DecorationStatus::Instance().Load(stream, 3));
    BuildTown();
    for (const auto& [lane, row, slot] : items) {
        const auto& item = static_cast<const View::DecorationCellData&>(Plane(lane).GetCellData(slot));
        EXPECT_EQ(item.FirstSlotIndex(), slot);
        EXPECT_EQ(item.ItemIndex, row);
        EXPECT_EQ(item.DataRow(), Model::DecorationModel::Instance().GetPlaneData(lane).at(row));
    }
    // Saving the loaded town has to give the same bytes, so a round trip neither loses nor
    // reorders anything.
    EXPECT_EQ(savedDecorations(), saved);
    // The item's slots are what the model scores.
    EXPECT_GT(Model::DecorationModel::Instance().DecorationScore(), 0);

    // The town made again without a load between (a quit that saves after the town is gone, then the same run
    // going on) keeps every item it had, placed since the last save or not.
    DestroyTown();
    EXPECT_EQ(savedDecorations(), saved);
    BuildTown();
    for (const auto& [lane, row, slot] : items) {
        EXPECT_EQ(static_cast<const View::DecorationCellData&>(Plane(lane).GetCellData(slot)).ItemIndex, row);
    }
}

TEST_F(TownViewTest, APlaneBlockKeepsTheSecondFirstSlotAndRefusesACountBeyondItsBytes)
{
    QMModel::MemoryStream written;
    {
        QMModel::QMBinaryStream binary(written);
        // Lane 1, one item, then the item's three numbers: a first slot of 4, row 7 and a first
        // slot of 2. The slot is stored twice, and the values differ here to show that the later
        // one, 2, wins.
        for (std::int32_t value : {1, 1, 4, 7, 2}) {
            binary.Write(value);
        }
    }
    QMModel::MemoryStream good(written.Bytes());
    const auto list = View::DecorationPlane::LoadPLane(good);
    ASSERT_EQ(list.size(), 1u);
    const auto* item = dynamic_cast<const View::BackCellData*>(list[0].get());
    ASSERT_NE(item, nullptr) << "lane 1 reads back items";
    EXPECT_EQ(item->FirstSlotIndex(), 2);
    EXPECT_EQ(item->ItemIndex, 7);

    QMModel::MemoryStream damaged;
    {
        QMModel::QMBinaryStream binary(damaged);
        // Claims a million items with only three numbers behind the count. The reader has to throw
        // a stream error instead of trusting the count.
        for (std::int32_t value : {0, 1'000'000, 0, 0, 0}) {
            binary.Write(value);
        }
    }
    QMModel::MemoryStream bad(damaged.Bytes());
    EXPECT_THROW(View::DecorationPlane::LoadPLane(bad), QMModel::StreamError);
}

TEST_F(TownViewTest, ACorruptItemIndexAsksOnceAndLeavesItsPlaneUnregistered)
{
    QMModel::MemoryStream written;
    {
        QMModel::QMBinaryStream binary(written);
        binary.Write(static_cast<std::int32_t>(Model::DecorationStatus::Signature));
        // The values end in three plane blocks: lane 0 with no items, lane 1 with one item of row
        // 999, and lane 2 with none. Only the middle one is bad, so the planes on either side must
        // still register.
        for (std::int32_t value : {0, 3, 0, 0, 1, 1, 0, 999, 0, 2, 0}) {
            binary.Write(value);
        }
    }
    QMModel::MemoryStream stream(written.Bytes());
    // The load itself succeeds, because the row number is not looked up until the plane is built.
    ASSERT_TRUE(Model::DecorationStatus::Instance().Load(stream, 3));
    BuildTown();
    // Long enough for the question to open, and for a second one to show up if the plane asked
    // again in a later frame.
    Frames(30);
    Model::DecorationStatus& record = Model::DecorationStatus::Instance();
    EXPECT_NE(record.GetPlane(0), nullptr);
    EXPECT_EQ(record.GetPlane(1), nullptr);
    EXPECT_NE(record.GetPlane(2), nullptr);
    EXPECT_TRUE(Plane(1).IsErrorState());
    // Saving with a plane in error throws before a record without that plane's items can replace
    // the good one.
    EXPECT_THROW(savedDecorations(), std::logic_error) << "the good save on disk stays as it is";
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->m_curMessage, Model::TextManager::Instance().Get("ErrorMsgDuringInitDecoPlanes"));
    // One question stays open even though the faulty plane has lived through many frames.
    EXPECT_EQ(View::PopupManager::Existing()->PopupOpenCount(), 1);
}

TEST_F(TownViewTest, PlacingAnItemRefusesWhatDoesNotFitOrCannotBePaidAndPaysWhatFits)
{
    PutFinishedStore(1);
    BuildTown();
    Model::DecorationModel& model = Model::DecorationModel::Instance();
    const Model::DecorationDataRow& wide = *model.GetPlaneData(0).at(1);
    ASSERT_EQ(wide.Size, 2);
    const Model::DecorationDataRow& small = *model.GetPlaneData(0).at(0);
    // The small item on slot 1 leaves slot 0 free but too narrow for the item of size 2.
    auto taken = Plane(0).CreateItem(small);
    taken->SetFirstSlotIndex(1);
    ASSERT_TRUE(Plane(0).SetItem(taken));
    // An item of size 2 starting here would need a slot beyond the end of the plane.
    const int last = static_cast<int>(Plane(0).SlotMap().size()) - 1;

    struct Case {
        const char* what;
        std::int64_t gold;
        int slot;
        bool placed;
    };
    for (const Case& c :
        {Case{"on the last slot", 1'000'000, last, false}, Case{"over a taken slot", 1'000'000, 0, false},
            Case{"without the money", wide.Price.Value() - 1, 3, false}}) {
        SetWallet(c.gold, 0);
        model.SetPlacingMode(0, wide);
        Frames(1);
        View::DecorationCell* cell = cellAt(0, c.slot);
        ASSERT_NE(cell, nullptr) << c.what;
        // A refused touch must leave gold, items and placing mode as they were, so the player can
        // try another slot.
        cell->Touched();
        EXPECT_EQ(Model::CommonStatus::Instance().Gold.Value(), c.gold) << c.what;
        EXPECT_EQ(Plane(0).CellDatas().size(), 1u) << c.what;
        EXPECT_TRUE(model.IsPlacing()) << c.what;
        model.CancelPlacingMode();
    }
    // Cancelling has to start game time again, as a finished placement does.
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    SetWallet(1'000'000, 0);
    model.SetPlacingMode(0, wide);
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "placing stops game time";
    // A refusal and a success within the same placing mode: the first touch changes nothing and
    // the second one pays.
    cellAt(0, 0)->Touched();
    ASSERT_EQ(Plane(0).CellDatas().size(), 1u) << "slot 0 is free but slot 1 is taken";
    cellAt(0, 3)->Touched();
    EXPECT_EQ(Plane(0).CellDatas().size(), 2u);
    // The item starts on slot 3 and has size 2, so slot 4 is taken as well.
    EXPECT_FALSE(Plane(0).IsEmptySlot(4));
    EXPECT_EQ(Model::CommonStatus::Instance().Gold.Value(), 1'000'000 - wide.Price.Value());
    EXPECT_FALSE(model.IsPlacing());
    // The score counts an item once, however many slots it covers.
    EXPECT_EQ(Plane(0).DecorationScore(), small.Point.Value() + wide.Point.Value());
}

TEST_F(TownViewTest, SellingAGemItemPaysGoldAndFreesItsSlots)
{
    BuildTown();
    Model::DecorationModel& model = Model::DecorationModel::Instance();
    const Model::DecorationDataRow& gemItem = *model.GetPlaneData(2).at(30);
    // Makes sure that the row is one bought with something other than gold, since the test is
    // about being paid in another currency.
    ASSERT_NE(gemItem.SellType.Value(), 0);
    auto item = Plane(2).CreateItem(gemItem);
    ASSERT_TRUE(Plane(2).SetItem(item));
    SetWallet(0, 0);
    Frames(1);
    View::DecorationCell* cell = nullptr;
    for (QMViewController::FlexCell* c : Plane(2).Cells()) {
        // The item is the only one in the plane, so the cell that has data is the one to sell.
        if (c->HasData()) {
            cell = dynamic_cast<View::DecorationCell*>(c);
        }
    }
    ASSERT_NE(cell, nullptr);
    cell->sellItem();
    EXPECT_EQ(Model::CommonStatus::Instance().Gold.Value(), Model::DecorationModel::SellPrice(gemItem));
    // The gems spent on the item do not come back; the sale pays in gold.
    EXPECT_EQ(Model::CommonStatus::Instance().MagicStone.Value(), 0);
    EXPECT_TRUE(Plane(2).IsEmptySlot(0));
}

TEST_F(TownViewTest, ATapOnTheBuildingDoesWhatTheLandsStateAndTheTutorialSay)
{
    // The building popup is the town's own; the upgrade popup is the heroes'.
    TownTests::FakeTownHeroPopups heroPopups;
    // The fake hero popups and the lambda below write into the same list, so one comparison covers
    // which popup opened and also that no other did.
    std::vector<std::string>& calls = heroPopups.opened;
    auto noteBuildingPopup = [&calls] {
        if (View::BuildingTouchPopup* popup = View::BuildingTouchPopup::Instance()) {
            calls.push_back("building " + std::to_string(View::BuildingTouchPopup::StoreType));
            // The popup is removed right after it is noted, so it cannot be counted again in the
            // next case.
            View::PopupManager::instance().DeletePopup(&popup->Owner());
        }
    };
    PutFinishedStore(1);
    PutFinishedStore(2);
    Model::LandStatus::Instance().BuyStoreOnNewLand(3, 600);
    Model::RoadStatus::Instance().landPurchased();
    BuildTown();

    struct Case {
        int tutorial;
        int land;
        Land::State state;
        // The popups the tap should open; an empty list means that the tap opens none.
        std::vector<std::string> expected;
        Land::State after;
    };
    // At step 18 a finished store opens its upgrade, a building site the building popup, and a
    // broken store is repaired without a popup. At steps 10 and 15 a finished store ignores the
    // tap, though at 15 the building site still answers. At 17 a tap on land 2 opens the upgrade
    // for 0 instead of 2. The cases share one town, so their order counts: the third repairs land
    // 2, which the sixth needs whole.
    const std::vector<Case> cases{
        {18, 1, Land::State::Store, {"upgrade 1"}, Land::State::Store},
        {18, 3, Land::State::UnderContruction, {"building 3"}, Land::State::UnderContruction},
        {18, 2, Land::State::BrokenStore, {}, Land::State::Store},
        {15, 1, Land::State::Store, {}, Land::State::Store},
        {15, 3, Land::State::UnderContruction, {"building 3"}, Land::State::UnderContruction},
        {17, 2, Land::State::Store, {"upgrade 0"}, Land::State::Store},
        {10, 1, Land::State::Store, {}, Land::State::Store},
    };
    for (const Case& c : cases) {
        calls.clear();
        Model::CommonStatus::Instance().SetTutorialState(c.tutorial);
        // Only the broken state is set here. The others are already there from the purchases above
        // or from an earlier case.
        if (c.state == Land::State::BrokenStore) {
            Model::LandStatus::Instance().getLand(c.land).setState(Land::State::BrokenStore);
        }
        // Lets the cell draw the new state before it is tapped.
        Frames(1);
        View::StoreCell* cell = cellOf(c.land);
        ASSERT_NE(cell, nullptr);
        if (c.state == Land::State::BrokenStore) {
            EXPECT_TRUE(cell->m_storeImage->IsBroken());
        }
        cell->btnClick();
        Frames(1);
        noteBuildingPopup();
        Frames(1);
        EXPECT_EQ(calls, c.expected) << "tutorial " << c.tutorial << ", land " << c.land;
        EXPECT_EQ(Model::LandStatus::Instance().getLandState(c.land), c.after);
        // Checked after the tap: the broken picture has to go together with the broken state.
        EXPECT_FALSE(cell->m_storeImage->IsBroken());
    }

    // In switch mode two taps swap the lands and every cell shows its new store.
    Model::CommonStatus::Instance().SetTutorialState(18);
    Model::LandStoreModel::Instance().testAndChangeSwitchMode();
    // The first tap only marks the land, and the second one swaps it with the marked land and
    // clears the mark.
    cellOf(1)->btnClick();
    EXPECT_TRUE(cellOf(1)->SwitchMarker->ActiveSelf());
    cellOf(2)->btnClick();
    Frames(1);
    // Land 1 began with store 1 and land 2 with store 2, so after the swap each holds the other's
    // number.
    EXPECT_EQ(Model::LandStatus::Instance().getStoreType(1), 2);
    EXPECT_EQ(cellOf(1)->m_storeImage->StoreClass(), 2);
    EXPECT_EQ(cellOf(2)->m_storeImage->StoreClass(), 1);
    EXPECT_FALSE(cellOf(1)->SwitchMarker->ActiveSelf());
}

TEST_F(TownViewTest, ConstructionShowsItsStepsTimerAndPriceAndCompletesForGems)
{
    // One gem for each started 300 seconds and never less than one: 300 costs 1, 301 costs 2, and
    // 0 still costs 1.
    for (const auto& [seconds, price] : {std::pair{300, 1}, {301, 2}, {0, 1}, {1, 1}}) {
        EXPECT_EQ(View::StoreCell::CompleteConstructionPrice(seconds), price) << seconds;
    }
    // Minutes do not roll over into hours: 3725 = 62 * 60 + 5.
    EXPECT_EQ(View::StoreCell::TimerText(3725), "62:05");
    EXPECT_EQ(View::StoreCell::TimerText(59), "00:59");

    Model::LandStatus::Instance().BuyStoreOnNewLand(1, 1000);
    Model::RoadStatus::Instance().landPurchased();
    BuildTown();
    View::StoreCell* cell = cellOf(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_storeImage->Store->SpriteName(), "ui_construction_1_1");
    EXPECT_TRUE(cell->ConstructionTimer->Owner().ActiveSelf());
    EXPECT_TRUE(cell->CompleteButton->ActiveSelf());
    // 1000 / 300 is 3.33, rounded up to 4.
    EXPECT_EQ(cell->CompletePrice->Text(), "4");
    Model::LandStatus::Instance().DoConstruction(600);
    Frames(1);
    // With 400 of the 1000 seconds left the second picture shows, and the price falls to 400 / 300
    // = 1.33, rounded up to 2.
    EXPECT_EQ(cell->m_storeImage->Store->SpriteName(), "ui_construction_1_2");
    EXPECT_EQ(cell->CompletePrice->Text(), "2");

    // One gem against a price of two.
    SetWallet(0, 1);
    cell->CompleteConstruction();
    Frames(2);
    EXPECT_EQ(question(), nullptr) << "too few gems: nothing asked";
    SetWallet(0, 5);
    cell->CompleteConstruction();
    Frames(24);
    ASSERT_NE(question(), nullptr);
    // The gems are taken on the answer, not on the button: 5 - 2 = 3 are left.
    question()->Confirm();
    Frames(24);
    EXPECT_EQ(Model::CommonStatus::Instance().MagicStone.Value(), 3);
    EXPECT_EQ(Model::LandStatus::Instance().getLandState(1), Land::State::Store);
    // The model is finished already; the cell gets frames to swap its picture and hide the timer
    // and the button.
    Frames(2);
    EXPECT_EQ(cell->m_storeImage->Store->SpriteName(), "house1-1");
    EXPECT_FALSE(cell->ConstructionTimer->Owner().ActiveSelf());
    EXPECT_FALSE(cell->CompleteButton->ActiveSelf());
}

TEST_F(TownViewTest, StorePicturesFollowGradeLevelAndFloors)
{
    EXPECT_EQ(View::StoreImage::SignPosition(0, 1).y, 80);
    EXPECT_EQ(View::StoreImage::SignPosition(3, 2).y, 92);
    EXPECT_EQ(View::StoreImage::SignPosition(1, 2).x, 108);
    // The first argument stops at 3 and the second at 2. Values beyond them throw, so a wrong
    // grade cannot put the sign in a made-up place.
    EXPECT_THROW(View::StoreImage::SignPosition(4, 1), std::logic_error);
    EXPECT_THROW(View::StoreImage::SignPosition(0, 3), std::logic_error);

    PutFinishedStore(5);
    BuildTown();
    View::StoreImage& image = *cellOf(1)->m_storeImage;
    EXPECT_EQ(image.storeSprite(), "house1-1");
    // The sign's name carries the store type in two digits.
    EXPECT_EQ(image.signSprite(), "sign05");
    EXPECT_EQ(image.Shopfront->SpriteName(), "witch_store");
    // A grade asked for on a class saved at grade 0: the epic look on the saved grade's floors.
    image.StoreGrade(1);
    // Draws the grade set just above instead of the saved one. The first number of the picture's
    // name follows the look, 3, and the number after the dash stays at the saved grade's 1.
    image.UpdateExterior(true);
    EXPECT_EQ(image.ImageState(), 3);
    EXPECT_EQ(image.storeSprite(), "house3-1");
}

TEST_F(TownViewTest, RoadCellsShowOnlyNearTheWindowWhileScrolling)
{
    SetWallet(100'000'000, 0);
    // With the first land this makes eight lands and 32 road cells, one more than the window of
    // 31, so that at least one cell is hidden at any scroll position.
    for (int type = 1; type < 8; ++type) {
        ASSERT_TRUE(Model::LandStoreModel::Instance().tryBuyStoreLand(type));
    }
    BuildTown();
    const View::RoadViewController& roads = *View::RoadViewController::Instance();
    const int window = roads.CellsInScreen();
    // 1440 / 54 is 26 in whole numbers, and five spare cells make 31.
    ASSERT_EQ(window, 1440 / 54 + 5);
    const auto shown = [&roads] {
        std::vector<int> on;
        for (std::size_t i = 0; i < roads.Cells().size(); ++i) {
            if (roads.Cells()[i]->Owner().ActiveSelf()) {
                on.push_back(static_cast<int>(i));
            }
        }
        return on;
    };
    for (const float scroll : {0.0f, -1000.0f, -1580.0f}) {
        ScrollTo(scroll);
        // The first shown cell lies two before the one at the window's left edge. Near the start
        // this would be negative, so it is held at 0: at scroll 0, a start position of zero or
        // more gives -2 or less.
        const int first = std::max(static_cast<int>((-scroll - ResolutionHelper::StoreStartPositionX()) / 54) - 2, 0);
        const std::vector<int> on = shown();
        ASSERT_FALSE(on.empty()) << scroll;
        EXPECT_EQ(on.front(), first) << scroll;
        // The window is cut off at the last road, so the row may be shorter than 31 at the right
        // end.
        EXPECT_EQ(on.back(), std::min(first + window, static_cast<int>(roads.Cells().size())) - 1) << scroll;
    }
}

TEST_F(TownViewTest, TheRoadPopupRaisesTheLeftmostLowestSlotAndTheModeStopsTime)
{
    BuildTown();
    Model::RoadStatus& roads = Model::RoadStatus::Instance();
    roads.getRoad(0).Level.SetValue(2);
    roads.getRoad(2).Level.SetValue(1);
    roads.getRoad(3).Level.SetValue(1);
    // The levels are 2, 0, 1, 1, so slot 1 is the lowest.
    EXPECT_EQ(View::RoadUpgradePopup::FindTarget(), 1);
    roads.getRoad(1).Level.SetValue(3);
    // Now they are 2, 3, 1, 1. Slots 2 and 3 tie, and the left one is chosen.
    EXPECT_EQ(View::RoadUpgradePopup::FindTarget(), 2);

    View::RoadViewController::Instance()->UpgradePopup();
    Frames(24);
    auto* popup = dynamic_cast<View::RoadUpgradePopup*>(View::PopupManager::Existing()->TopPopup());
    ASSERT_NE(popup, nullptr);
    // Taken before the upgrade, since the price is asked for the road as it stands now.
    const std::int64_t price = Model::RoadModel::Instance().UpgradePrice(roads.getRoad(2));
    // Levels are stored from 0 and shown from 1, so a stored 1 reads as Lv.2.
    EXPECT_EQ(popup->leftLevel->Text(), "Lv.2");
    EXPECT_EQ(popup->rightLevel->Text(), "Lv.3");
    SetWallet(price - 1, 0);
    popup->btnUpgrade();
    EXPECT_EQ(roads.getRoad(2).Level.Value(), 1) << "short of gold: nothing changes";
    SetWallet(price, 0);
    popup->btnUpgrade();
    EXPECT_EQ(roads.getRoad(2).Level.Value(), 2);
    EXPECT_EQ(Model::CommonStatus::Instance().Gold.Value(), 0);
    // Slot 2 has risen to 2, which leaves slot 3 as the only road at level 1. The popup moves on
    // by itself and can be pressed again.
    EXPECT_EQ(popup->m_minLevelRoadIndex, 3) << "the next target";
    // Levels count from 0, so the highest is one less than their number.
    const int top = Model::RoadModel::Instance().RoadLevels() - 1;
    for (int i = 0; i < roads.Count(); ++i) {
        roads.getRoad(i).Level.SetValue(top);
    }
    // With every road at the top there is no target, and -1 is not a road index. The popup has to
    // handle it: it shows a dash for the price, and the button does nothing.
    EXPECT_EQ(View::RoadUpgradePopup::FindTarget(), -1);
    // The levels were set behind the popup's back, so it is told to draw again.
    popup->Redraw();
    EXPECT_EQ(popup->Price->Text(), "-");
    popup->btnUpgrade();
    EXPECT_EQ(roads.getRoad(0).Level.Value(), top);

    View::RoadViewController& view = *View::RoadViewController::Instance();
    ASSERT_NE(view.UpgradePopupButton, nullptr) << "the town scene makes the mode's popup button";
    EXPECT_FALSE(view.UpgradePopupButton->ActiveInHierarchy());
    // The same button switches the mode on and off. On stops game time, shows the upgrade buttons
    // and hides the stores; the second press below must undo all three.
    view.UpgradeModeButton();
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(view.UpgradePopupButton->ActiveInHierarchy());
    EXPECT_TRUE(view.Cells()[0]->UpgradeButton->ActiveSelf());
    EXPECT_EQ(view.Cells()[0]->label->Text(), "Lv." + std::to_string(top + 1));
    EXPECT_FALSE(cellOf(0)->m_storeRegion->Owner().ActiveSelf()) << "the stores are hidden";
    view.UpgradeModeButton();
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(view.UpgradePopupButton->ActiveInHierarchy());
    EXPECT_FALSE(view.Cells()[0]->UpgradeButton->ActiveSelf());
    EXPECT_TRUE(cellOf(0)->m_storeRegion->Owner().ActiveSelf());
}

TEST_F(TownViewTest, TheTownsViewsFollowTheModelsNoticesUntilTheTownIsGone)
{
    BuildTown();
    Model::RoadStatus& roads = Model::RoadStatus::Instance();
    const std::int64_t price = Model::RoadModel::Instance().UpgradePrice(roads.getRoad(0));
    // Leaves exactly 1,234 after the purchase, a number that also shows the thousands separator.
    SetWallet(price + 1234, 0);
    Frames(10);
    // A bought road level shows in the wallet at once.
    ASSERT_TRUE(Model::RoadModel::Instance().tryUpgrade(roads.getRoad(0)));
    // No frame runs between the purchase and this check, so the label must be set by the notice
    // itself and not by a later update.
    EXPECT_EQ(View::ResourcePanel::Instance()->GoldLabel->PlainText(), "1,234");

    // A long rapid run raises the block popup over the town (the model lives for the process: from a closed block).
    Model::StoreBrakerModel& breaker = Model::StoreBrakerModel::Instance();
    breaker.MacroBlockClosed();
    breaker.ShowMacroBlock();
    Frames(24);
    ASSERT_TRUE(View::MacroBlockPopup::IsShowing());
    ASSERT_NE(View::PopupManager::Existing(), nullptr);
    View::PopupBase* top = View::PopupManager::Existing()->TopPopup();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->ePopupType, PopupEnums::PopupType::MacroBlockPopup);
    // Deleting the popup from outside does not stand in for its closing, so the model is told by
    // hand on the line after the frame.
    View::PopupManager::Existing()->DeletePopup(&top->Owner());
    Frames(1);
    breaker.MacroBlockClosed();

    // Once the town is gone nobody listens, and no block is raised without its popup.
    DestroyTown();
    // A listener left behind would be called on a view that no longer exists, so these notices
    // must have none after the town is gone.
    EXPECT_FALSE(Model::LandStoreModel::Instance().StoreCellsChanged.HasListeners());
    EXPECT_FALSE(Model::CitizenModel::Instance().CitizenPlaced.HasListeners());
    EXPECT_FALSE(Model::RoadModel::Instance().RoadUpgraded.HasListeners());
    // The breaker was set back to closed above, so a block that is already up cannot be the reason
    // why nothing shows.
    breaker.ShowMacroBlock();
    EXPECT_FALSE(View::MacroBlockPopup::IsShowing());
}

TEST_F(TownViewTest, TheCageRescuesItsCaptiveWhenTheFloorPassesItsRescueFloor)
{
    BuildTown();
    // One below the first captive's rescue floor of 5, so the first frame has to leave him in the
    // cage.
    Model::CommonStatus::DungeonFloor(0)->SetValue(4);
    Model::CommonStatus::Instance().Fame.SetValue(0);
    Engine::GameObject& dungeon = Ui().Object("Dungeon");
    View::CitizenCage& cage = View::CitizenCage::Build(dungeon);
    Frames(1);
    EXPECT_EQ(cage.m_kidnappedCitizen, 0);
    EXPECT_EQ(Model::CommonStatus::Instance().Fame.Value(), 0) << "opening the game pays nothing";
    EXPECT_EQ(cage.RescueWave->Text(), Model::TextManager::Instance().Get("DungeonTopFloor", 5));

    Model::CommonStatus::DungeonFloor(0)->SetValue(5);
    // The floor is set without a notice to the cage, so the test makes the check itself. A true
    // result means that a captive was freed.
    EXPECT_TRUE(cage.SetKidnapee());
    Frames(24);
    // The cage moves on to the next captive, whose rescue floor, 10, is shown at once.
    EXPECT_EQ(cage.m_kidnappedCitizen, 1);
    EXPECT_EQ(Model::CommonStatus::Instance().Fame.Value(), 1000);
    EXPECT_EQ(cage.RescueWave->Text(), Model::TextManager::Instance().Get("DungeonTopFloor", 10));
    View::CitizenRescuePopup* rescue = View::CitizenRescuePopup::Open();
    ASSERT_NE(rescue, nullptr);
    // The popup celebrates the citizen just freed, number 0, and not the one now in the cage.
    EXPECT_EQ(View::CitizenRescuePopup::RescuedCitizen, 0);
    Frames(24);
    const Skeletal::SkeletonAnimation* rescued = rescue->Citizen.Figure();
    ASSERT_NE(rescued, nullptr);
    EXPECT_EQ(rescued->SkinName(), Model::CitizenModel::CitizenSkin(0));
    EXPECT_EQ(rescued->CurrentAnimation(), "waiting");
    EXPECT_EQ(rescued->SortingLayer(), "Character") << "the celebrated citizen stands above the popup";

    // A second rescue while a popup is open pays without another popup.
    Model::CommonStatus::DungeonFloor(0)->SetValue(10);
    cage.SetKidnapee();
    // The second rescue adds 2000 to the first one's 1000.
    EXPECT_EQ(Model::CommonStatus::Instance().Fame.Value(), 3000);
    EXPECT_EQ(View::PopupManager::Existing()->PopupOpenCount(), 1);

    // The town shows who is back.
    Model::CitizenModel::Instance().SetCitizenInVillage();
    EXPECT_NE(View::Citizen::Placed(0), nullptr);
    EXPECT_NE(View::Citizen::Placed(1), nullptr);
    // Citizens 0 and 1 are free, while number 2 is still the captive and must not walk in the
    // town.
    EXPECT_EQ(View::Citizen::Placed(2), nullptr);
}

TEST_F(TownViewTest, CitizensStandStillWhileGameTimeDoes)
{
    // Set before the build, so that citizen 0 is already free when the town places its people.
    Model::CommonStatus::DungeonFloor(0)->SetValue(30);
    BuildTown();
    View::Citizen* citizen = View::Citizen::Placed(0);
    ASSERT_NE(citizen, nullptr);
    // A citizen waits before the first walk. The limit of 64 * 15 = 960 frames makes one that
    // never sets off fail the check below instead of looping for ever.
    for (int frame = 0; frame < 64 * 15 && !citizen->m_bIsMoving; ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(citizen->m_bIsMoving) << "it walks after at most 14 s";
    const Engine::Vector3 before = citizen->GetTransform().LocalPosition();
    // A walk may run straight up or down the road, so both coordinates count.
    const auto moved = [&] {
        const Engine::Vector3 now = citizen->GetTransform().LocalPosition();
        return now.x != before.x || now.y != before.y;
    };
    // Frames go on while time stands still, so a walk that counted frames instead of game time
    // would be caught here.
    Engine::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FALSE(moved());
    Engine::Time::SetTimeScale(1);
    Frames(2);
    EXPECT_TRUE(moved());
}

TEST_F(TownViewTest, ABackgroundLayerMovesAtItsFactorOfTheTownsSpeed)
{
    Engine::GameObject& content = Ui().Object("content");
    struct Case {
        float scale;
        float scroll;
    };
    // Factor 1 moves with the town and 0 stands still on the screen; the others lie between. The
    // scrolls include one far to the right and a positive one, where the town is pulled past its
    // start.
    for (const Case& c : {Case{1, -500}, Case{0, -500}, Case{0.5f, -960}, Case{0.5f, -2500}, Case{0.4f, 300}}) {
        View::BackgroundScaleMover mover({"Town", "bg_hills", 0, 0}, c.scale);
        // Three copies of 960 are 2880 wide. Even with the first one almost a whole copy off to
        // the left, more than 1900 remain for a window of 1440.
        mover.Prepare(content.GetTransform(), 1440);
        const float width = mover.Width();
        ASSERT_EQ(width, 960);
        ASSERT_EQ(mover.Images().size(), 3u);
        mover.Update(c.scroll);
        // The parent moves with the town, so a copy is on screen at the scroll plus its own place.
        float left = 1e9f;
        for (const UI::Sprite* image : mover.Images()) {
            // Copies may trade places while they wrap round, so the leftmost is searched for and
            // not taken to be the first.
            left = std::min(left, c.scroll + image->GetTransform().LocalPosition().x);
        }
        // The layer repeats every 960, so its left edge may differ from factor times scroll by
        // whole copies. At factor 0.5 and scroll -2500 the layer stands at -1250, which is the
        // same picture as a left edge of -290: the difference is 960 and the remainder 0.
        const float pattern = std::fmod(left - c.scale * c.scroll, width);
        // Rounding can leave a remainder just under a full width instead of one near 0, so either
        // counts as a match.
        EXPECT_NEAR(std::fabs(pattern) < 1 ? 0 : std::fabs(pattern) - width, 0, 0.01f) << c.scale << " at " << c.scroll;
        EXPECT_LE(left, 0) << "the window's left edge is covered";
        EXPECT_GT(left + width * static_cast<float>(mover.Images().size()), 1440) << "and its right edge";
    }
    content.Destroy();
}

// Runs without the fixture, since the text is made from the record and two numbers alone.
TEST(HistoryCell, ARowNumbersItsRecordFromTheNewestAndRoundsTheTime)
{
    Model::BattleHistory history;
    history.Initialize();
    history.Level->SetValue(12);
    history.Monster->SetValue(3);
    history.HowManyKillsMonster->SetValue(40);
    history.HowLongSurvive->SetValue(7.25f);
    // The newest of five rows is number 5 - 1 - 0 = 4. The time 7.25 goes up to 7.3, though it
    // lies exactly halfway and rounding to even would give 7.2.
    EXPECT_EQ(View::HistoryCell::Text(history, 5, 0), "<4> : Lv12, Mon3, Kill40, 7.3 sec");
    history.HowLongSurvive->SetValue(0);
    // The oldest row is 5 - 1 - 4 = 0. A time of zero prints no digits at all, which leaves two
    // spaces before the unit.
    EXPECT_EQ(View::HistoryCell::Text(history, 5, 4), "<0> : Lv12, Mon3, Kill40,  sec");
}

} // namespace
} // namespace TownTests

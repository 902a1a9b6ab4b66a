/*
 * Exercises placing, moving and selling decorations, the decoration score, and the upgrading of
 * road slots. The decoration tests replace the three planes and the view with recording fakes, so
 * they can see what the model tells each of them without a scene. Models and statuses are
 * singletons shared by the tests, and the fixture's SetUp registers the fakes before each
 * decoration test. Road tests use the real road table and read prices and scores from it, so they
 * hold when the table's numbers change.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "tests/town/TownFixture.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/RoadModel.h"

using namespace Model;

namespace {

// Stands in for a plane: it reports a fixed score and records the last row handed to it and how
// often its selection was cleared.
class FakeLane final : public IDecorationLane {
public:
    explicit FakeLane(int score)
        : m_score(score)
    {
    }
    void Save(QMModel::MemoryStream&) override { }
    int DecorationScore() const override { return m_score; }
    void SetPlacingItem(const DecorationDataRow* row) override { placing = row; }
    void ClearSelected() override { ++cleared; }

    const DecorationDataRow* placing = nullptr;
    int cleared = 0;

private:
    int m_score;
};

// Keeps the whole sequence of mode changes rather than the last one, so a missing or doubled
// notice shows.
class FakeView final : public IDecorationViewController {
public:
    void SetPlacingMode(bool placing) override { modes.push_back(placing); }
    std::vector<bool> modes;
};

std::int64_t gold()
{
    return CommonStatus::Instance().Gold.Value();
}

std::int64_t gems()
{
    return CommonStatus::Instance().MagicStone.Value();
}

class DecorationModelTest : public TownTests::TownFixture {
protected:
    void SetUp() override
    {
        TownFixture::SetUp();
        // The status works on these very objects, which is why later checks on lanes[1] see the
        // model's calls. The fixture keeps ownership.
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            DecorationStatus::Instance().SetPlane(lane, *lanes[lane]);
        }
        model.SetViewController(&view);
    }

    // Any non-zero SellType counts as a gem item. The result refers to the model's own row, so
    // tests can compare addresses with PlacingItem(). A plane without such an item throws, which
    // fails the test at once.
    const DecorationDataRow& firstOf(int plane, bool gemItem)
    {
        for (const DecorationDataRow* row : model.GetPlaneData(plane)) {
            if ((row->SellType.Value() != 0) == gemItem) {
                return *row;
            }
        }
        throw std::logic_error("no such item");
    }

    // Built by a lambda because a vector of unique_ptr cannot be filled from an initializer list,
    // whose elements can only be copied.
    std::vector<std::unique_ptr<FakeLane>> lanes = [] {
        std::vector<std::unique_ptr<FakeLane>> made;
        for (const int score : {100, 40, 7}) {
            made.push_back(std::make_unique<FakeLane>(score));
        }
        return made;
    }();
    FakeView view;
    DecorationModel& model = DecorationModel::Instance();
};

TEST_F(DecorationModelTest, AnItemIsPaidInItsCurrencyOnlyWhenPlaced)
{
    for (const bool gemItem : {false, true}) {
        SCOPED_TRACE(gemItem ? "gem item" : "gold item");
        const DecorationDataRow& item = firstOf(1, gemItem);
        const std::int64_t price = item.Price.Value();
        // One short of the price in the item's currency and nothing in the other. Placing mode
        // must still start, since money is only checked and taken later.
        SetWallet(gemItem ? 0 : price - 1, gemItem ? price - 1 : 0);
        view.modes.clear();

        EXPECT_TRUE(model.SetPlacingMode(1, item));
        EXPECT_EQ(lanes[1]->placing, &item);
        EXPECT_EQ(model.PlacingItem(), &item);
        EXPECT_FALSE(model.canDecoPurchase());
        // Exactly the price in the right currency and 1000 in the other, so paying from the wrong
        // one would leave different amounts.
        SetWallet(gemItem ? 1000 : price, gemItem ? price : 1000);
        EXPECT_TRUE(model.canDecoPurchase());

        model.DecoItemPlaced();
        EXPECT_EQ(gold(), gemItem ? 1000 : 0);
        EXPECT_EQ(gems(), gemItem ? 0 : 1000);
        EXPECT_FALSE(model.IsPlacing());
        EXPECT_EQ(lanes[1]->placing, nullptr);
        EXPECT_EQ(view.modes, (std::vector<bool>{true, false}));
    }
}

TEST_F(DecorationModelTest, CancellingPlacingPaysNothing)
{
    const DecorationDataRow& item = firstOf(0, false);
    SetWallet(item.Price.Value(), 0);
    model.SetPlacingMode(0, item);
    model.CancelPlacingMode();
    EXPECT_EQ(gold(), item.Price.Value());
    EXPECT_FALSE(model.IsPlacing());
    // The gold would suffice, but with no item being placed there is nothing to purchase.
    EXPECT_FALSE(model.canDecoPurchase());
    EXPECT_EQ(lanes[0]->placing, nullptr);
}

TEST_F(DecorationModelTest, SwitchModeSelectsOneItemAndAnySwitchButtonEndsIt)
{
    EXPECT_FALSE(model.testAndChangeSwitchMode(1));
    EXPECT_TRUE(model.IsSwitching());
    EXPECT_EQ(model.SwitchingPlane(), 1);
    model.SetSwitchItem(5);
    EXPECT_EQ(model.SelectedItem(), 5);
    // A second pick, 7 after 5, does not move the selection; it leaves none. The next pick of 7
    // starts over, so ending the mode has a selection to drop.
    model.SetSwitchItem(7);
    EXPECT_EQ(model.SelectedItem(), -1);
    model.SetSwitchItem(7);

    EXPECT_TRUE(model.testAndChangeSwitchMode(2));
    EXPECT_FALSE(model.IsSwitching());
    // The button pressed was that of plane 2, yet the plane that was switching, 1, is the one
    // cleared.
    EXPECT_EQ(lanes[1]->cleared, 1);
    EXPECT_EQ(model.SelectedItem(), -1);
}

TEST_F(DecorationModelTest, OnlyOnePlaneSellsAtATime)
{
    EXPECT_FALSE(model.testAndSetSellMode(0));
    EXPECT_EQ(model.SellingPlane(), 0);
    // Caught by hand instead of with EXPECT_THROW because the message has to name both planes. The
    // refusal must also leave plane 0 selling.
    try {
        model.testAndSetSellMode(2);
        FAIL() << "a second plane entered sell mode";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "m_curSellingPlane = 0, argument = 2");
    }
    EXPECT_EQ(model.SellingPlane(), 0);
    EXPECT_TRUE(model.testAndSetSellMode(0));
    EXPECT_FALSE(model.IsSelling());
}

TEST(DecorationSellPrice, GemItemsSellByPointsAndGoldItemsAtTheResaleRate)
{
    struct Case {
        std::int32_t sellType, price, point;
        std::int64_t sale;
    };
    // Gem items, types 1 and 2 here, sell in proportion to their points whatever the price: 26
    // points give 3300, 13 give 1650, and 1 gives 126 with the fraction dropped. Gold items sell
    // at a third of the price, rounded down, and ignore the points: 1000 gives 333 and 2 gives 0.
    for (const Case& c : {Case{1, 500, 26, 3300}, Case{1, 500, 13, 1650}, Case{2, 1, 1, 126},
             Case{0, 1000, 999, 333}, Case{0, 2, 999, 0}}) {
        const DecorationDataRow row(0, "Deco", c.sellType, c.price, c.point, 1, 1, "deco");
        EXPECT_EQ(DecorationModel::SellPrice(row), c.sale) << c.sellType << " " << c.price << " " << c.point;
    }
}

TEST_F(DecorationModelTest, PurchaseListPairsTheRowsOfEachPlane)
{
    for (int plane = 0; plane < DecorationModel::Planes; ++plane) {
        const auto& rows = model.GetPlaneData(plane);
        const auto& cells = model.GetCellData(plane);
        ASSERT_FALSE(rows.empty());
        // Two rows share a cell, rounded up: 5 rows make 3 cells, and the last holds rows[4] with
        // a null Second.
        ASSERT_EQ(cells.size(), (rows.size() + 1) / 2);
        EXPECT_EQ(cells.back().Second == nullptr, rows.size() % 2 == 1);
        EXPECT_EQ(cells.back().First, rows[(cells.size() - 1) * 2]);
    }
    // The two getters treat an unknown plane differently: the rows come back empty, the cells
    // throw.
    EXPECT_TRUE(model.GetPlaneData(3).empty());
    EXPECT_THROW(model.GetCellData(3), std::out_of_range);
}

TEST_F(DecorationModelTest, ScoreAddsTheRegisteredPlanesToTheRoads)
{
    RoadModel& roads = RoadModel::Instance();
    SetWallet(1'000'000, 0);
    ASSERT_TRUE(roads.tryUpgrade(RoadStatus::Instance().getRoad(0)));
    const int roadScore = roads.getData(1).DecorationScore.Value();
    ASSERT_GT(roadScore, 0);
    // The upgrade alone brings in the road part. The planes' 100 + 40 + 7 = 147 are counted only
    // once CalcDecorationScore has run.
    EXPECT_EQ(model.DecorationScore(), roadScore);

    model.CalcDecorationScore();
    EXPECT_EQ(model.DecorationScore(), 147 + roadScore);
}

class RoadModelTest : public TownTests::TownFixture {
protected:
    RoadModel& roads = RoadModel::Instance();
    RoadStatus& slots = RoadStatus::Instance();
};

TEST_F(RoadModelTest, ASlotRisesToTheLastRowAndNoFurther)
{
    const int levels = roads.RoadLevels();
    ASSERT_GT(levels, 2);
    std::int64_t cost = 0;
    // A row's price is what it costs to leave that level, so the last row's price is not needed:
    // with 3 levels, rows 0 and 1 pay for 2 upgrades.
    for (int level = 0; level < levels - 1; ++level) {
        cost += roads.getData(level).Price.Value();
    }
    SetWallet(cost, 0);
    Road& slot = slots.getRoad(2);
    int upgrades = 0;
    while (roads.tryUpgrade(slot)) {
        ++upgrades;
    }
    EXPECT_EQ(upgrades, levels - 1);
    EXPECT_EQ(slot.Level.Value(), levels - 1);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(roads.DecorationScore(), roads.getData(levels - 1).DecorationScore.Value());
    EXPECT_EQ(roads.getSpriteName(2), roads.getData(levels - 1).Skin);

    // The loop above ended with an empty wallet, which alone would refuse an upgrade. Plenty of
    // gold shows that the last row is a limit of its own.
    SetWallet(1'000'000'000, 0);
    EXPECT_FALSE(roads.tryUpgrade(slot));
    EXPECT_EQ(gold(), 1'000'000'000);
}

TEST_F(RoadModelTest, TooLittleGoldChangesNothing)
{
    Road& slot = slots.getRoad(0);
    SetWallet(roads.UpgradePrice(slot) - 1, 0);
    const int score = roads.DecorationScore();
    EXPECT_FALSE(roads.tryUpgrade(slot));
    EXPECT_EQ(slot.Level.Value(), 0);
    EXPECT_EQ(gold(), roads.UpgradePrice(slot) - 1);
    EXPECT_EQ(roads.DecorationScore(), score);
}

TEST_F(RoadModelTest, ABoughtLandBringsFourSlotsAtLevelZero)
{
    ASSERT_EQ(slots.Count(), LandStatus::Instance().Count() * RoadStatus::RoadSlotsPerStore);
    SetWallet(1'000'000, 0);
    ASSERT_TRUE(LandStoreModel::Instance().tryBuyStoreLand(1));
    ASSERT_EQ(slots.Count(), 2 * RoadStatus::RoadSlotsPerStore);
    // The new land's slots are appended behind those of the first land, so the check starts at
    // that offset.
    for (int i = RoadStatus::RoadSlotsPerStore; i < slots.Count(); ++i) {
        EXPECT_EQ(slots.getRoad(i).Level.Value(), 0);
    }
    EXPECT_FALSE(roads.IsUpgradeMode());
    // This call answers the mode after the flip, unlike testAndChangeSwitchMode, which answers the
    // one before it.
    EXPECT_TRUE(roads.switchAndTestUpgradeMode());
    EXPECT_FALSE(roads.switchAndTestUpgradeMode());
}

} // namespace

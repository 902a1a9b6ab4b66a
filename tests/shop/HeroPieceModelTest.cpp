/*
 * Checks the hero piece draws from the normal, gold and diamond chests: what they cost, what pays
 * for them, how many pieces and classes they give, and how odds and counters hold up in very large
 * draws. SetUp empties the wallets and tickets, so each test grants just the funds it needs and
 * can check the exact remainder. A draw hands back its pieces by class, or a result that tests
 * false when it is refused.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "data/CommonStatus.h"
#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "platform/random/Random.h"
#include "platform/random/SeededRandom.h"
#include "shop/HeroPieceModel.h"
#include "tests/shop/ShopFixture.h"
#include "town/LandStoreModel.h"

using namespace Model;

namespace {

class HeroPieces : public ShopTest::ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        // The fixed seed gives the same draws on each run, so the tolerance checks on the odds
        // cannot pass one time and fail the next.
        Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(1234));
        common.Fame.SetValue(0);
        common.MagicStone.SetValue(0);
        // Tickets pay before the wallets, so one left over would make a draw free and upset the
        // price checks.
        for (int kind = 0; kind < 3; ++kind) {
            common.SetGembleTicket(kind, 0);
        }
    }
    void TearDown() override
    {
        Platform::Random::SetInstance(nullptr);
        ShopFixture::TearDown();
    }

    static std::int64_t total(const HeroPieceResult& result)
    {
        std::int64_t sum = 0;
        for (const HeroPieceQuantity& entry : result) {
            sum += entry.quantity;
        }
        return sum;
    }
    // A set drops repeats, so its size matches the number of entries only when no class appears
    // twice.
    static std::set<int> classes(const HeroPieceResult& result)
    {
        std::set<int> types;
        for (const HeroPieceQuantity& entry : result) {
            types.insert(entry.type);
        }
        return types;
    }
    static std::int64_t piecesOf(int type) { return ZadaradeveStatus::Instance().getStatus(type).Piece.Value(); }

    HeroPieceModel& model = HeroPieceModel::Instance();
    CommonStatus& common = CommonStatus::Instance();
};

} // namespace

// The discount falls by one percent with each fame-paid draw; the multi-draws open when it is gone.
TEST_F(HeroPieces, NormalPriceAndMultiDrawsFollowTheTryCount)
{
    // The full price is 1000 fame, and each percent of discount takes off 10: after 98 tries 1
    // percent is left, so the price is 990.
    const struct {
        int tries;
        int discount;
        int price;
        bool multiDraws;
    } cases[] = {{0, 99, 10, false}, {1, 98, 20, false}, {98, 1, 990, false}, {99, 0, 1000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tries);
        common.NormalGotchaTryCount.SetValue(c.tries);
        // Enough for ten draws even at the full price of 1000, so the multi-draw answers below
        // turn on the try count and not on a lack of fame.
        common.Fame.SetValue(25000);
        EXPECT_EQ(model.NormalChestDiscountRate(), c.discount);
        EXPECT_EQ(model.NormalGemblePrice(), c.price);
        EXPECT_EQ(model.CanBuyTenChests(), c.multiDraws);
        EXPECT_EQ(model.CanBuyAllFameChests(), c.multiDraws);

        ASSERT_TRUE(model.NormalGemble());
        EXPECT_EQ(common.Fame.Value(), 25000 - c.price);
        EXPECT_EQ(common.NormalGotchaTryCount.Value(), c.tries + 1);
    }
    // One less than the lowest price, 10; the refused draw must leave the fame as it was.
    common.Fame.SetValue(9);
    common.NormalGotchaTryCount.SetValue(0);
    EXPECT_FALSE(model.NormalGemble());
    EXPECT_EQ(common.Fame.Value(), 9);
}

// A ticket pays before any wallet and leaves the discount where it was.
TEST_F(HeroPieces, TicketsPayFirst)
{
    common.Fame.SetValue(5000);
    common.MagicStone.SetValue(500);
    for (int kind = 0; kind < 3; ++kind) {
        common.SetGembleTicket(kind, 1);
    }
    TextManager::Instance().LoadScript(1.0f);
    LocaleManager::ChangeLanguage(SupportedLanguages::English);
    EXPECT_EQ(model.PriceLabel(HeroPieceModel::GoldChest, true), TextManager::Instance().Get("RemainPieceTicket", 1));
    ASSERT_TRUE(model.NormalGemble());
    ASSERT_TRUE(model.GoldGemble());
    ASSERT_TRUE(model.DiamondGemble());
    EXPECT_EQ(common.Fame.Value(), 5000);
    EXPECT_EQ(common.MagicStone.Value(), 500);
    EXPECT_EQ(common.NormalGotchaTryCount.Value(), 0);
    // Ticket draws still count towards the total, one for each chest, though the try count behind
    // the discount stays at 0.
    EXPECT_EQ(common.TotalGotchaCount.Value(), 3);
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(common.GembleTickets(kind), 0);
    }
    // With the tickets gone the gems pay.
    ASSERT_TRUE(model.GoldGemble());
    // A gold chest costs 60 gems: 500 - 60 = 440.
    EXPECT_EQ(common.MagicStone.Value(), 440);
    // The chest kinds run from 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(model.PriceLabel(3, true), std::invalid_argument);
}

TEST_F(HeroPieces, TenDrawsMergeRepeatedClassesAndPayFullPrice)
{
    common.NormalGotchaTryCount.SetValue(99);
    // Ten draws at 1000 leave 500, which is too little for the second ten-draw at the end of the
    // test.
    common.Fame.SetValue(10500);
    // The holdings before the draw are kept so that the check measures what the draw added,
    // whatever each class held at the start.
    std::int64_t before[LandStoreModel::StoreClasses];
    for (int type = 0; type < LandStoreModel::StoreClasses; ++type) {
        before[type] = piecesOf(type);
    }
    const auto result = model.NormalGemble(HeroPieceModel::TenChests);
    ASSERT_TRUE(result);
    EXPECT_EQ(total(*result), 10);
    EXPECT_EQ(classes(*result).size(), result->size());
    for (const HeroPieceQuantity& entry : *result) {
        EXPECT_EQ(piecesOf(entry.type) - before[entry.type], entry.quantity);
    }
    EXPECT_EQ(common.Fame.Value(), 500);
    EXPECT_EQ(common.TotalGotchaCount.Value(), 10);
    // Ten draws leave the try count alone, while a single fame-paid draw at 99 moves it to 100.
    EXPECT_EQ(common.NormalGotchaTryCount.Value(), 99);
    EXPECT_FALSE(model.NormalGemble(HeroPieceModel::TenChests));
}

// The gold and diamond chests never give one class twice, whatever the draws.
TEST_F(HeroPieces, ChestsDrawDistinctClasses)
{
    const std::vector<int> gradeA = LandStoreModel::Instance().StoresFilteredByGrade(2);
    // One round costs 260 gems, 60 for the gold chest and 200 for the diamond chest, so 300 rounds
    // use up the wallet exactly and the last gold draw is refused.
    common.MagicStone.SetValue(260 * 300);
    for (int i = 0; i < 300; ++i) {
        const auto gold = model.GoldGemble();
        ASSERT_TRUE(gold);
        ASSERT_EQ(gold->size(), 2U);
        EXPECT_EQ(classes(*gold).size(), 2U);
        EXPECT_EQ(total(*gold), 12);

        const auto diamond = model.DiamondGemble();
        ASSERT_TRUE(diamond);
        ASSERT_EQ(diamond->size(), 3U);
        EXPECT_EQ(classes(*diamond).size(), 3U);
        // Diamond pieces come from grade 2 classes alone, 8 for each of the three classes, 24 in
        // all.
        for (const HeroPieceQuantity& entry : *diamond) {
            EXPECT_NE(std::ranges::find(gradeA, entry.type), gradeA.end());
            EXPECT_EQ(entry.quantity, 8);
        }
    }
    EXPECT_EQ(common.MagicStone.Value(), 0);
    EXPECT_FALSE(model.GoldGemble());
}

// Drawn in bulk, a large draw keeps the single draw's odds per grade.
TEST_F(HeroPieces, BulkDrawsKeepTheGradeChances)
{
    common.NormalGotchaTryCount.SetValue(99);
    // With this many draws the expected spread is about 0.00006 for A and 0.00014 for B, so the
    // tolerances below are more than four times as wide.
    constexpr std::int64_t draws = 2'000'000;
    common.Fame.SetValue(draws * 1000);
    const auto result = model.NormalGemble(draws);
    ASSERT_TRUE(result);
    std::int64_t perGrade[3] = {};
    for (int grade = 0; grade < 3; ++grade) {
        for (const int type : LandStoreModel::Instance().StoresFilteredByGrade(grade)) {
            for (const HeroPieceQuantity& entry : *result) {
                perGrade[grade] += entry.type == type ? entry.quantity : 0;
            }
        }
    }
    // A: 61 in 10000; B: 401 in 10000 of the rest.
    const double a = 0.0061;
    // B is tried only when A has missed: 0.9939 × 0.0401 is about 0.0399.
    const double b = (1 - a) * 0.0401;
    EXPECT_NEAR(static_cast<double>(perGrade[2]) / draws, a, 0.0003);
    EXPECT_NEAR(static_cast<double>(perGrade[1]) / draws, b, 0.0006);
    // The sum must be exact: no piece may be lost, or belong to a class outside the three grades.
    EXPECT_EQ(perGrade[0] + perGrade[1] + perGrade[2], draws);
}

// Fame worth more than 2^31 draws is drawn whole, charged exactly, and quickly enough for one frame.
TEST_F(HeroPieces, AllFameDrawsPastTheIntRangeInOneFrame)
{
    common.NormalGotchaTryCount.SetValue(99);
    // The shift is done in 64 bits because 2^31 does not fit a 32-bit int; the result is
    // 2147483653 draws.
    const std::int64_t draws = (std::int64_t{1} << 31) + 5;
    // The extra 999 is one short of another draw, so it must stay in the wallet, and the second
    // call at the end is refused.
    common.Fame.SetValue(draws * 1000 + 999);
    EXPECT_EQ(model.NormalGembleCapability(), draws);

    // Only the draw itself is timed, on a clock that never goes backwards.
    const auto start = std::chrono::steady_clock::now();
    const auto result = model.NormalGembleAll();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(result);
    EXPECT_LT(elapsed, std::chrono::milliseconds(100));
    EXPECT_EQ(total(*result), draws);
    EXPECT_EQ(common.Fame.Value(), 999);
    // The total count stops at the largest 32-bit value, 2147483647, instead of wrapping, while
    // the pieces and the fame are still exact.
    EXPECT_EQ(common.TotalGotchaCount.Value(), std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(model.NormalGembleAll());
}

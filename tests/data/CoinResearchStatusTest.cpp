/*
 * Checks the saved list of coin research levels and the bounds on its items. The levels helper
 * writes an image with a chosen version and count, and the tests vary these two to separate three
 * outcomes: a load that succeeds, one that returns false and one that throws for missing bytes.
 */
#include <gtest/gtest.h>

#include "data/CoinResearchStatus.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;

namespace {

constexpr std::uint32_t Tag = CoinResearchStatus::Signature;

// Item i gets level i + 1, so each entry differs and a shifted or swapped item shows up.
ByteBuilder levels(std::int32_t versionWord, std::int32_t count)
{
    ByteBuilder bytes;
    bytes.U32(Tag).I32(versionWord).I32(count);
    for (std::int32_t i = 0; i < count; ++i) {
        bytes.I32(i + 1);
    }
    return bytes;
}

} // namespace

TEST(CoinResearchStatus, SavesAllFifteenLevelsAndReadsThemBack)
{
    auto record = MakeRecord<CoinResearchStatus>();
    for (std::int32_t i = 0; i < 15; ++i) {
        // Raises item i by i + 1 single steps, which gives the levels 1 to 15 that the helper
        // writes.
        for (std::int32_t n = 0; n <= i; ++n) {
            record->LevelUp(static_cast<CoinResearch>(i));
        }
    }
    const ByteList golden = levels(0, 15).Bytes();
    EXPECT_EQ(SavedBytes(*record), golden);

    const auto loaded = LoadWhole<CoinResearchStatus>(golden);
    EXPECT_EQ(loaded->Level(CoinResearch::TouchGold), 15);
}

TEST(CoinResearchStatus, IsReadFromGlobalVersionThreeOn)
{
    for (const std::int32_t global : {0, 1, 2}) {
        auto record = MakeRecord<CoinResearchStatus>();
        QMModel::MemoryStream stream = levels(0, 15).Stream();
        ASSERT_TRUE(record->Load(stream, global));
        EXPECT_EQ(stream.Position(), 0u);
        EXPECT_EQ(record->Level(CoinResearch::Dungeon), 0);
    }
}

TEST(CoinResearchStatus, AShorterListLeavesTheRestAndALongerOneFails)
{
    auto record = MakeRecord<CoinResearchStatus>();
    record->LevelUp(CoinResearch::CaptainHP);
    // Five entries cover items 0 to 4, so RedDragon ends at 5, while CaptainHP, outside them,
    // keeps the level 1 it had before the load.
    QMModel::MemoryStream five = levels(0, 5).Stream();
    ASSERT_TRUE(record->Load(five, 3));
    EXPECT_EQ(record->Level(CoinResearch::GoldDragon), 0);
    EXPECT_EQ(record->Level(CoinResearch::RedDragon), 5);
    EXPECT_EQ(record->Level(CoinResearch::CaptainHP), 1);

    QMModel::MemoryStream sixteen = levels(0, 16).Stream();
    EXPECT_FALSE(record->Load(sixteen, 3));
    QMModel::MemoryStream otherVersion = levels(1, 15).Stream();
    EXPECT_FALSE(record->Load(otherVersion, 3));
}

TEST(CoinResearchStatus, HostileCountsAreShortReads)
{
    // Two levels follow the count in each case. 0x7FFFFFFF also exceeds the fifteen items, yet it
    // must throw where a complete list of sixteen returns false, so missing bytes are noticed
    // before surplus items.
    for (const std::int32_t count : {-1, 3, 0x7FFFFFFF}) {
        QMModel::MemoryStream stream = ByteBuilder().U32(Tag).I32(0).I32(count).I32(1).I32(2).Stream();
        EXPECT_THROW(MakeRecord<CoinResearchStatus>()->Load(stream, 3), QMModel::StreamError) << count;
    }
}

TEST(CoinResearchStatus, ItemsOutsideTheListThrow)
{
    auto record = MakeRecord<CoinResearchStatus>();
    EXPECT_THROW(record->Level(CoinResearch::NumberOfItems), std::out_of_range);
    EXPECT_THROW(record->LevelUp(static_cast<CoinResearch>(-1)), std::out_of_range);
}

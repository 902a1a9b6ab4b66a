/*
 * Checks how the achievement levels are saved and loaded, against bytes written out by hand and
 * not only by a round trip, so a changed layout fails here. The number passed to Load is the
 * global save version, which selects the layout to read. An unknown local version makes Load
 * return false, while a bad count makes it throw.
 */
#include <gtest/gtest.h>

#include "data/AchievementStatus.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;

namespace {

constexpr std::uint32_t Tag = AchievementStatus::Signature;

} // namespace

TEST(AchievementStatus, SavesTheLevelsAndLoadsExactlyThemAgain)
{
    auto record = MakeRecord<AchievementStatus>();
    for (const std::int32_t level : {3, 0, 7}) {
        record->AchievementsLevel.emplace_back(level);
    }
    // The first 3 after the header is the count, the second is the level at index 0.
    const ByteList golden = ByteBuilder().Header(Tag, 0).I32(3).I32(3).I32(0).I32(7).Bytes();
    EXPECT_EQ(SavedBytes(*record), golden);
    EXPECT_EQ(record->TotalAchieveCount(), 10);

    // A second load in the same process replaces the list instead of adding to it.
    for (int pass = 0; pass < 2; ++pass) {
        QMModel::MemoryStream stream(golden);
        ASSERT_TRUE(record->Load(stream, 3));
        EXPECT_EQ(stream.Remaining(), 0u);
        EXPECT_EQ(record->AchievementsLevel.size(), 3u);
        EXPECT_EQ(record->Level(2), 7);
    }
    EXPECT_EQ(SavedBytes(*record), golden);
}

TEST(AchievementStatus, ReadsOlderGlobalVersionsAndRefusesOtherLocalVersions)
{
    auto record = MakeRecord<AchievementStatus>();
    // Global version 1 has no signature, just a 0 ahead of the count; version 0 begins with the
    // count itself.
    QMModel::MemoryStream global1 = ByteBuilder().I32(0).I32(1).I32(4).Stream();
    ASSERT_TRUE(record->Load(global1, 1));
    EXPECT_EQ(record->Level(0), 4);
    QMModel::MemoryStream global0 = ByteBuilder().I32(1).I32(5).Stream();
    ASSERT_TRUE(record->Load(global0, 0));
    EXPECT_EQ(record->Level(0), 5);

    for (const std::int32_t version : {1, -1}) {
        QMModel::MemoryStream stream = ByteBuilder().Header(Tag, version).I32(0).Stream();
        EXPECT_FALSE(record->Load(stream, 3)) << version;
    }
}

TEST(AchievementStatus, HostileCountsFailAndKeepTheList)
{
    auto record = MakeRecord<AchievementStatus>();
    record->AchievementsLevel.emplace_back(9);
    // The stream holds two levels, so 3 is one too many. The throw must come before the list is
    // touched, or the 9 would be lost.
    for (const std::int32_t count : {-1, 3, 0x7FFFFFFF}) {
        QMModel::MemoryStream stream = ByteBuilder().Header(Tag, 0).I32(count).I32(1).I32(2).Stream();
        EXPECT_THROW(record->Load(stream, 3), QMModel::StreamError) << count;
        ASSERT_EQ(record->AchievementsLevel.size(), 1u);
        EXPECT_EQ(record->Level(0), 9);
    }
}

TEST(AchievementStatus, ResetZeroesEveryLevelAndKeepsTheLength)
{
    auto record = MakeRecord<AchievementStatus>();
    record->AchievementsLevel.emplace_back(2);
    record->AchievementsLevel.emplace_back(0x7FFFFFFF);
    record->AchievementsLevel.emplace_back(0x7FFFFFFF);
    // The sum wraps in 32 bits: 2 + 2 * 0x7FFFFFFF is 2^32, which leaves 0. The total is thus 0
    // before the reset too, and Level(1) is what shows the zeroing.
    EXPECT_EQ(record->TotalAchieveCount(), 0);
    record->Reset();
    EXPECT_EQ(record->AchievementsLevel.size(), 3u);
    EXPECT_EQ(record->TotalAchieveCount(), 0);
    EXPECT_EQ(record->Level(1), 0);
    EXPECT_THROW(record->Level(3), std::out_of_range);
}

/*
 * Checks the tower record's starting state, its saved layout, the global version from which it is
 * read, how its floor rises and how keys are spent and granted. The tests take their records from
 * MakeRecord, which runs Initialize, so they start at floor -1 with ten keys. Expected images are
 * written by hand with ByteBuilder, so Save and Load are compared with a fixed layout and not just
 * with each other.
 */
#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "tests/data/ByteBuilder.h"
#include "tests/data/FakeTowerKeys.h"

using namespace Model;
using namespace TestData;

namespace {

constexpr std::uint32_t Tag = BattleTowerStatus::Signature;

} // namespace

// Reset does not return to the starting state: Initialize gives ten keys, while Reset leaves none.
TEST(BattleTowerStatus, ANewGameHasNoFloorAndTenKeys)
{
    auto record = MakeRecord<BattleTowerStatus>();
    EXPECT_EQ(record->MaxClearFloor(), -1);
    EXPECT_EQ(record->KeyQuantity.Value(), 10);
    EXPECT_EQ(SavedBytes(*record), ByteBuilder().Header(Tag, 0).I32(-1).I32(10).F32(0).Bytes());
    record->Reset();
    EXPECT_EQ(record->KeyQuantity.Value(), 0);
}

TEST(BattleTowerStatus, IsReadFromGlobalVersionTwoOn)
{
    const ByteList golden = ByteBuilder().Header(Tag, 0).I32(7).I32(3).F32(20.5f).Bytes();
    // For global versions 0 and 1, Load must succeed without taking a byte, or whatever is read
    // next from the stream would start at the wrong place.
    for (const std::int32_t global : {0, 1}) {
        auto record = MakeRecord<BattleTowerStatus>();
        QMModel::MemoryStream stream(golden);
        ASSERT_TRUE(record->Load(stream, global));
        EXPECT_EQ(stream.Position(), 0u);
        EXPECT_EQ(record->KeyQuantity.Value(), 10);
    }
    auto record = MakeRecord<BattleTowerStatus>();
    QMModel::MemoryStream stream(golden);
    ASSERT_TRUE(record->Load(stream, 2));
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(record->MaxClearFloor(), 7);
    EXPECT_EQ(record->LastKeyGetTime.Value(), 20.5f);
    EXPECT_EQ(SavedBytes(*record), golden);

    QMModel::MemoryStream newer = ByteBuilder().Header(Tag, 1).I32(7).I32(3).F32(0).Stream();
    EXPECT_FALSE(MakeRecord<BattleTowerStatus>()->Load(newer, 3));
}

TEST(BattleTowerStatus, ClearRaisesTheFloorOnly)
{
    auto record = MakeRecord<BattleTowerStatus>();
    EXPECT_FALSE(record->Clear(-1));
    EXPECT_TRUE(record->Clear(7));
    EXPECT_FALSE(record->Clear(5));
    EXPECT_FALSE(record->Clear(7));
    EXPECT_EQ(record->MaxClearFloor(), 7);
}

TEST(BattleTowerStatus, KeysCostTwoAndDropAfterTheDelayBelowTheMaximum)
{
    auto record = MakeRecord<BattleTowerStatus>();
    record->KeyQuantity.SetValue(1);
    EXPECT_FALSE(record->HasEnoughKey());
    record->GetKey(1, false);
    EXPECT_TRUE(record->HasEnoughKey());
    record->ConsumeKey();
    EXPECT_EQ(record->KeyQuantity.Value(), 0);

    record->LastKeyGetTime.SetValue(50);
    // Without the tower model no drop is due.
    EXPECT_FALSE(record->CanGetKey());
    // The time limit is inclusive: 50 is due, 49.9 is not. Once GetKey(3, true) has filled the
    // record to three keys, even 60 gives no drop.
    const FakeTowerKeys tower(3, 50.0f);
    EXPECT_TRUE(record->CanGetKey());
    record->LastKeyGetTime.SetValue(49.9f);
    EXPECT_FALSE(record->CanGetKey());
    record->LastKeyGetTime.SetValue(50);
    record->GetKey(3, true);
    EXPECT_EQ(record->LastKeyGetTime.Value(), 0);
    record->LastKeyGetTime.SetValue(60);
    EXPECT_FALSE(record->CanGetKey());
}

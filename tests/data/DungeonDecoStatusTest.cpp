/*
 * Checks the saved form and the item rules of the dungeon decoration record. Expected bytes are
 * built by hand with ByteBuilder and compared with what the record writes, or fed to Load, whose
 * second argument is the global version that decides how much header is read. The local version
 * inside that header then picks the layout of the markers and levels. Records filled with values
 * no image holds show which fields a load leaves alone.
 */
#include <gtest/gtest.h>

#include "data/DungeonDecoStatus.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;
using Items = DungeonDecoStatus::Items;

namespace {

constexpr std::int32_t Offset = DungeonDecoStatus::PlacedMarkerOffset;
constexpr std::uint32_t Tag = DungeonDecoStatus::Signature;

// A record with every field away from its initial value, to see which fields a load touches.
std::unique_ptr<DungeonDecoStatus> markedRecord()
{
    // The three negative values differ, so a failed check tells which kind of field was left or
    // overwritten. None of them equals a marker or level that the tests below write.
    auto record = MakeRecord<DungeonDecoStatus>();
    for (std::size_t i = 0; i < DungeonDecoStatus::NUMBER_OF_ITEMS; ++i) {
        record->DecoItems[i].SetValue(-1);
        record->Levels[i].SetValue(-2);
    }
    record->SoulStoneCollectorRemainTime.SetValue(-3);
    return record;
}

} // namespace

TEST(DungeonDecoStatus, AFreshRecordHasNothingPlaced)
{
    const auto record = MakeRecord<DungeonDecoStatus>();
    for (std::int32_t item = 0; item < 11; ++item) {
        EXPECT_FALSE(record->IsPlaced(static_cast<Items>(item)));
        EXPECT_EQ(record->Level(static_cast<Items>(item)), 0);
    }
}

TEST(DungeonDecoStatus, SavesMarkerAndLevelPairsThenTheCollectorTime)
{
    auto record = MakeRecord<DungeonDecoStatus>();
    // Upgrade does not need a placed item: Turret2 gets level 2 here without ever being placed,
    // and its saved marker stays 0.
    record->PlaceItem(Items::DupGate);
    record->PlaceItem(Items::SoulstoneCollector);
    record->Upgrade(Items::Turret2);
    record->Upgrade(Items::Turret2);
    record->SoulStoneCollectorRemainTime.SetValue(12.5);

    ByteBuilder golden;
    golden.Header(Tag, 3);
    // The newest layout interleaves marker and level for each of the 11 items. DupGate is item 0
    // and SoulstoneCollector item 10, so those slots hold Offset and 10 + Offset, while item 3
    // holds marker 0 and level 2.
    for (std::int32_t item = 0; item < 11; ++item) {
        golden.I32(item == 0 || item == 10 ? item + Offset : 0).I32(item == 3 ? 2 : 0);
    }
    golden.F64(12.5);
    EXPECT_EQ(SavedBytes(*record), golden.Bytes());

    // Saving the loaded record again must give the same bytes, which covers each field without
    // naming it.
    const auto loaded = LoadWhole<DungeonDecoStatus>(golden.Bytes());
    EXPECT_EQ(SavedBytes(*loaded), golden.Bytes());
    EXPECT_TRUE(loaded->IsPlaced(Items::SoulstoneCollector));
    EXPECT_FALSE(loaded->IsPlaced(Items::BarrierGate));
}

TEST(DungeonDecoStatus, PlacementNeedsTheItemsOwnMarker)
{
    auto record = MakeRecord<DungeonDecoStatus>();
    // A marker is the item's index plus Offset, so a nonzero value in the slot is not enough. Slot
    // 2 holding 3 + Offset belongs to item 3 and does not count as placed.
    record->DecoItems[2].SetValue(3 + Offset);
    EXPECT_FALSE(record->IsPlaced(Items::Turret1));
    record->DecoItems[2].SetValue(2 + Offset);
    EXPECT_TRUE(record->IsPlaced(Items::Turret1));
}

TEST(DungeonDecoStatus, ReadsEveryOlderLayoutLeavingTheFieldsItLacks)
{
    struct Case {
        std::int32_t version;
        std::int32_t markers;
        std::int32_t levels;
    };
    // Local version 0 has 8 markers, version 1 has 10, and version 2 has 10 markers followed by 10
    // levels. Unlike the newest layout, version 2 keeps the two lists apart.
    for (const Case c : {Case{0, 8, 0}, Case{1, 10, 0}, Case{2, 10, 10}}) {
        ByteBuilder bytes;
        bytes.Header(Tag, c.version);
        for (std::int32_t i = 0; i < c.markers; ++i) {
            bytes.I32(i + Offset);
        }
        for (std::int32_t i = 0; i < c.levels; ++i) {
            bytes.I32(100 + i);
        }
        auto record = markedRecord();
        QMModel::MemoryStream stream = bytes.Stream();
        ASSERT_TRUE(record->Load(stream, 3)) << c.version;
        // Nothing may be left over, since a record that read too little would shift whatever
        // follows it in a stream.
        EXPECT_EQ(stream.Remaining(), 0u) << c.version;
        for (std::int32_t i = 0; i < 11; ++i) {
            const auto item = static_cast<Items>(i);
            EXPECT_EQ(record->IsPlaced(item), i < c.markers) << c.version << " item " << i;
            // Levels the layout lacks keep the mark: version 2 gives item 9 level 109, while item
            // 10 stays at -2.
            EXPECT_EQ(record->Level(item), i < c.levels ? 100 + i : -2) << c.version << " item " << i;
        }
        EXPECT_EQ(record->DecoItems[10].Value(), -1);
        EXPECT_EQ(record->SoulStoneCollectorRemainTime.Value(), -3);
    }
}

TEST(DungeonDecoStatus, AnUnknownLocalVersionReadsNothingMoreAndSucceeds)
{
    // One version past the newest and one below zero. Load still returns true, so the caller gets
    // no sign that the fields were left as they were.
    for (const std::int32_t version : {4, -1}) {
        const ByteBuilder bytes = ByteBuilder().Header(Tag, version).I32(7);
        auto record = markedRecord();
        QMModel::MemoryStream stream = bytes.Stream();
        EXPECT_TRUE(record->Load(stream, 3));
        // Four bytes of tag and four of version are consumed; the 7 after them stays unread.
        EXPECT_EQ(stream.Position(), 8u);
        EXPECT_EQ(record->DecoItems[0].Value(), -1);
    }
}

TEST(DungeonDecoStatus, OlderGlobalVersionsDropTheTagThenTheLocalVersion)
{
    auto record = MakeRecord<DungeonDecoStatus>();
    // After a save the record's local version is the newest one; a version-0 image must still read version 0.
    SavedBytes(*record);
    ASSERT_EQ(record->LocalVersion.Value(), 3);
    // Global version 0 has neither tag nor local version, so the image is just 8 markers, 32
    // bytes. The load must set the local version to 0 itself, or the 3 left by the save would
    // select the wrong layout.
    ByteBuilder global0;
    for (std::int32_t i = 0; i < 8; ++i) {
        global0.I32(i + Offset);
    }
    QMModel::MemoryStream stream0 = global0.Stream();
    ASSERT_TRUE(record->Load(stream0, 0));
    EXPECT_EQ(stream0.Remaining(), 0u);
    EXPECT_EQ(record->LocalVersion.Value(), 0);
    EXPECT_TRUE(record->IsPlaced(Items::Rescue));

    ByteBuilder global1;
    // Global version 1 has the local version but no tag, so the image opens with the 1 that
    // selects the ten-marker layout.
    global1.I32(1);
    for (std::int32_t i = 0; i < 10; ++i) {
        global1.I32(i + Offset);
    }
    auto older = MakeRecord<DungeonDecoStatus>();
    QMModel::MemoryStream stream1 = global1.Stream();
    ASSERT_TRUE(older->Load(stream1, 1));
    EXPECT_EQ(stream1.Remaining(), 0u);
    EXPECT_TRUE(older->IsPlaced(Items::GrateRescue));
}

TEST(DungeonDecoStatus, ResetKeepsTheCollectorTime)
{
    auto record = MakeRecord<DungeonDecoStatus>();
    record->PlaceItem(Items::Stun);
    record->Upgrade(Items::Stun);
    record->SoulStoneCollectorRemainTime.SetValue(60);
    record->Reset();
    EXPECT_FALSE(record->IsPlaced(Items::Stun));
    EXPECT_EQ(record->Level(Items::Stun), 0);
    EXPECT_EQ(record->SoulStoneCollectorRemainTime.Value(), 60);
}

TEST(DungeonDecoStatus, ItemsOutsideTheListThrow)
{
    auto record = MakeRecord<DungeonDecoStatus>();
    // The first value past the list and the one just before it, so both ends of the range check
    // are tried.
    for (const auto item : {Items::NUMBER_OF_ITEMS, static_cast<Items>(-1)}) {
        EXPECT_THROW(record->IsPlaced(item), std::out_of_range);
        EXPECT_THROW(record->PlaceItem(item), std::out_of_range);
        EXPECT_THROW(record->Level(item), std::out_of_range);
        EXPECT_THROW(record->Upgrade(item), std::out_of_range);
    }
}

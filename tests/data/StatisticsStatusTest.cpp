/*
 * Checks a record that holds a kill total, the figures of the current battle and the number of
 * battles closed so far. The figures sit in shared holders that other code may bind to, and
 * closing a battle replaces the holders and raises the count. The load tests cover the present
 * layout, the older one that also carried the closed battles, and damaged counts, and the last
 * test saves and closes from two threads at once.
 */
#include <thread>

#include <gtest/gtest.h>

#include "data/StatisticsStatus.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;

namespace {

constexpr std::uint32_t Tag = StatisticsStatus::Signature;

} // namespace

TEST(StatisticsStatus, SavesKillsTheCurrentBattleAndTheRecordCount)
{
    auto record = MakeRecord<StatisticsStatus>();
    // Larger than 32 bits can hold, so a narrower field would fail the comparison.
    record->HowManyKillsHero.SetValue(5000000000);
    record->Current().Level->SetValue(42);
    record->Current().HowManyKillsMonster->SetValue(3);
    record->Current().Monster->SetValue(17);
    record->Current().HowLongSurvive->SetValue(12.5f);
    record->RecordsCount.SetValue(8);
    const ByteList golden
        = ByteBuilder().Header(Tag, 1).I64(5000000000).I32(42).I32(3).I32(17).F32(12.5f).I32(8).Bytes();
    EXPECT_EQ(SavedBytes(*record), golden);

    const auto loaded = LoadWhole<StatisticsStatus>(golden);
    EXPECT_EQ(SavedBytes(*loaded), golden);
}

TEST(StatisticsStatus, VersionZeroSkipsTheClosedRecordsItCarried)
{
    ByteBuilder bytes;
    // A kill total of 9, the current battle 1, 2, 3 and 4.0, then the number of closed battles
    // that follow.
    bytes.Header(Tag, 0).I64(9).I32(1).I32(2).I32(3).F32(4).I32(3);
    for (int closed = 0; closed < 3; ++closed) {
        bytes.I32(closed).I32(0).I32(0).F32(0);
    }
    // This marker must be left over: the three closed battles take 16 bytes each, so skipping 48
    // bytes ends exactly in front of it.
    bytes.U32(0xFEEDFACEu);
    auto record = MakeRecord<StatisticsStatus>();
    QMModel::MemoryStream stream = bytes.Stream();
    ASSERT_TRUE(record->Load(stream, 3));
    EXPECT_EQ(stream.Remaining(), 4u);
    EXPECT_EQ(record->HistoryCount(), 3);
    EXPECT_EQ(record->Current().Level->Value(), 1);
    EXPECT_EQ(record->Current().HowLongSurvive->Value(), 4);

    // Global version 0 reads version 0 even after a save set the newest one.
    SavedBytes(*record);
    QMModel::MemoryStream global0 = ByteBuilder().I64(1).I32(0).I32(0).I32(0).F32(0).I32(0).Stream();
    ASSERT_TRUE(record->Load(global0, 0));
    EXPECT_EQ(global0.Remaining(), 0u);
}

TEST(StatisticsStatus, HostileClosedRecordCountsAreShortReads)
{
    // One closed battle follows each count. A count of -1 must not pass for none, and the other
    // two ask for more than the stream holds.
    for (const std::int32_t closed : {-1, 2, 0x7FFFFFFF}) {
        ByteBuilder bytes;
        bytes.Header(Tag, 0).I64(0).I32(0).I32(0).I32(0).F32(0).I32(closed).I32(0).I32(0).I32(0).F32(0);
        QMModel::MemoryStream stream = bytes.Stream();
        EXPECT_THROW(MakeRecord<StatisticsStatus>()->Load(stream, 3), QMModel::StreamError) << closed;
    }
}

TEST(StatisticsStatus, AnUnknownLocalVersionReadsNothingMore)
{
    auto record = MakeRecord<StatisticsStatus>();
    record->RecordsCount.SetValue(4);
    QMModel::MemoryStream stream = ByteBuilder().Header(Tag, 2).I64(1).Stream();
    ASSERT_TRUE(record->Load(stream, 3));
    EXPECT_EQ(stream.Position(), 8u);
    EXPECT_EQ(record->HistoryCount(), 4);
}

TEST(StatisticsStatus, ClosingARecordStartsAnEmptyOneAndLeavesTheBoundHoldersAlone)
{
    auto record = MakeRecord<StatisticsStatus>();
    const auto floor = std::make_shared<QMModel::SecValueInt32>(12);
    // Stands for code that shares the holder and keeps its own pointer to it.
    record->Current().Level = floor;
    record->Current().Monster->SetValue(5);
    // Closing must put new holders in place instead of zeroing the old ones, or the 12 seen
    // through floor would be lost.
    record->RecordHistory();
    EXPECT_EQ(record->HistoryCount(), 1);
    EXPECT_EQ(record->Current().Level->Value(), 0);
    EXPECT_EQ(record->Current().Monster->Value(), 0);
    EXPECT_NE(record->Current().Level, floor);
    EXPECT_EQ(floor->Value(), 12);
}

TEST(StatisticsStatus, ResetZeroesEverything)
{
    auto record = MakeRecord<StatisticsStatus>();
    record->HowManyKillsHero.SetValue(3);
    record->Current().HowManyKillsMonster->SetValue(2);
    record->RecordHistory();
    // The closed battle had raised the count to 1, so the reset has to clear that as well as the
    // kill total.
    record->Reset();
    EXPECT_EQ(SavedBytes(*record), ByteBuilder().Header(Tag, 1).I64(0).I32(0).I32(0).I32(0).F32(0).I32(0).Bytes());
}

TEST(StatisticsStatus, APeriodicSaveNeverSeesARecordBeingClosed)
{
    auto record = MakeRecord<StatisticsStatus>();
    // Neither thread takes a lock here, so the record itself must keep saving and closing apart
    // while the holders are being replaced.
    std::thread saver([&] {
        for (int i = 0; i < 2000; ++i) {
            SavedBytes(*record);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        record->RecordHistory();
    }
    // The thread uses the record by reference, so it must end before the record does.
    saver.join();
    EXPECT_EQ(record->HistoryCount(), 2000);
}

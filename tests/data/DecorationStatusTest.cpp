#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/DecorationStatus.h"
#include "framework/model/QMBinaryStream.h"
#include "tests/data/ByteBuilder.h"
#include "tests/data/FakeTownRecords.h"

using namespace Model;
using namespace TestData;

namespace {

constexpr std::uint32_t Tag = DecorationStatus::Signature;

// A plane that writes its lane number and no items.
class FakePlane final : public IDecorationPlane {
public:
    explicit FakePlane(std::int32_t lane)
        : m_lane(lane)
    {
    }
    void Save(QMModel::MemoryStream& stream) override
    {
        QMModel::QMBinaryStream binary(stream);
        binary.Write(m_lane);
        binary.Write(std::int32_t{0});
    }

private:
    std::int32_t m_lane;
};

// A placed item as the town's plane reader makes it: first slot, item index, first slot again.
class FakeCell final : public QMModel::IStatus {
public:
    std::int32_t FirstSlot = 0;
    std::int32_t ItemIndex = 0;
    void Load(QMModel::QMBinaryStream& stream) override
    {
        FirstSlot = stream.ReadInt32();
        ItemIndex = stream.ReadInt32();
        FirstSlot = stream.ReadInt32();
    }
    void Save(QMModel::QMBinaryStream&) override { }
    void Clear() override { }
};

// The town's plane reader, counting the planes it reads.
class DecorationStatusTest : public ::testing::Test {
protected:
    DecorationStatusTest()
    {
        m_town.readPlane = [this](QMModel::MemoryStream& stream) {
            ++m_planesRead;
            QMModel::QMBinaryStream binary(stream);
            binary.ReadInt32();
            const std::int32_t items = binary.ReadInt32();
            IDecorationPlane::CellDataList cells;
            for (std::int32_t i = 0; i < items; ++i) {
                auto cell = std::make_unique<FakeCell>();
                cell->Load(binary);
                cells.push_back(std::move(cell));
            }
            return cells;
        };
    }

    FakeTownRecords m_town;
    int m_planesRead = 0;
};

} // namespace

TEST_F(DecorationStatusTest, SavingOpensOnlyOnceAllThreePlanesRegistered)
{
    auto record = MakeRecord<DecorationStatus>();
    int registered = 0;
    const QMModel::Connection whole = record->AllPlanesRegistered.Connect([&registered] { ++registered; });
    FakePlane front(0);
    FakePlane back(1);
    FakePlane sky(2);
    record->SetPlane(2, sky);
    EXPECT_EQ(record->Lanes(), 3u);
    EXPECT_EQ(record->GetPlane(0), nullptr);
    EXPECT_EQ(record->GetPlane(1), nullptr);
    EXPECT_EQ(record->GetPlane(2), &sky);
    EXPECT_EQ(record->GetPlane(3), nullptr);
    record->SetPlane(0, front);
    EXPECT_EQ(registered, 0);
    record->SetPlane(1, back);
    EXPECT_EQ(registered, 1);
    // Every registration that finds all three in place tells the save manager again.
    record->SetPlane(1, back);
    EXPECT_EQ(registered, 2);
}

TEST_F(DecorationStatusTest, SavesThePlaneCountThenEachPlaneInLaneOrder)
{
    auto record = MakeRecord<DecorationStatus>();
    FakePlane front(0);
    FakePlane back(1);
    FakePlane sky(2);
    record->SetPlane(0, front);
    record->SetPlane(2, sky);
    // A count with a hole in the blocks would put every later record out of step.
    EXPECT_THROW(SavedBytes(*record), std::logic_error);
    record->SetPlane(1, back);
    const ByteList golden = ByteBuilder().Header(Tag, 0).I32(3).I32(0).I32(0).I32(1).I32(0).I32(2).I32(0).Bytes();
    EXPECT_EQ(SavedBytes(*record), golden);
}

TEST_F(DecorationStatusTest, APlaneThatLeavesHandsItsItemsToSavesAndToTheLanesNextPlane)
{
    auto record = MakeRecord<DecorationStatus>();
    FakePlane front(0);
    FakePlane back(1);
    FakePlane sky(2);
    FakePlane newBack(1);
    record->SetPlane(0, front);
    record->SetPlane(1, back);
    record->SetPlane(2, sky);
    const ByteList whole = SavedBytes(*record);

    // Another lane's plane, or a plane already replaced, takes nothing away.
    record->RemovePlane(0, back);
    record->RemovePlane(5, back);
    EXPECT_EQ(record->GetPlane(0), &front);
    EXPECT_EQ(m_planesRead, 0);

    // The town goes (a restart): its last items are still saved, block for block, and wait for the next plane.
    record->RemovePlane(0, front);
    record->RemovePlane(1, back);
    record->RemovePlane(2, sky);
    EXPECT_EQ(record->GetPlane(1), nullptr);
    EXPECT_EQ(SavedBytes(*record), whole);
    ASSERT_NE(record->GetPlaneData(1), nullptr);
    EXPECT_EQ(m_planesRead, 1);

    record->SetPlane(1, newBack);
    record->RemovePlane(1, back);
    EXPECT_EQ(record->GetPlane(1), &newBack);
    EXPECT_EQ(SavedBytes(*record), whole);
}

TEST_F(DecorationStatusTest, KeepsTheLoadedPlanesInBlockOrderForThePlanesToTake)
{
    auto record = MakeRecord<DecorationStatus>();
    FakePlane front(0);
    record->SetPlane(0, front);
    EXPECT_EQ(record->GetPlaneData(0), nullptr);

    const ByteBuilder bytes = ByteBuilder().Header(Tag, 0).I32(2).I32(0).I32(1).I32(4).I32(7).I32(5).I32(1).I32(0);
    QMModel::MemoryStream stream = bytes.Stream();
    ASSERT_TRUE(record->Load(stream, 3));
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(record->GetPlane(0), &front);
    ASSERT_NE(record->GetPlaneData(0), nullptr);
    ASSERT_EQ(record->GetPlaneData(0)->size(), 1u);
    const auto& cell = dynamic_cast<const FakeCell&>(*record->GetPlaneData(0)->front());
    EXPECT_EQ(cell.FirstSlot, 5);
    EXPECT_EQ(cell.ItemIndex, 7);
    ASSERT_NE(record->GetPlaneData(1), nullptr);
    EXPECT_TRUE(record->GetPlaneData(1)->empty());
    EXPECT_EQ(record->GetPlaneData(2), nullptr);

    // A second load replaces the lists.
    QMModel::MemoryStream empty = ByteBuilder().Header(Tag, 0).I32(0).Stream();
    ASSERT_TRUE(record->Load(empty, 3));
    EXPECT_EQ(record->GetPlaneData(0), nullptr);
}

TEST_F(DecorationStatusTest, RefusesEveryLocalVersionButZero)
{
    for (const std::int32_t version : {1, -1}) {
        QMModel::MemoryStream stream = ByteBuilder().Header(Tag, version).I32(0).Stream();
        EXPECT_FALSE(MakeRecord<DecorationStatus>()->Load(stream, 3)) << version;
    }
    // Global version 0 has no header and reads version 0.
    auto record = MakeRecord<DecorationStatus>();
    record->LocalVersion.SetValue(5);
    QMModel::MemoryStream global0 = ByteBuilder().I32(0).Stream();
    EXPECT_TRUE(record->Load(global0, 0));
    EXPECT_EQ(global0.Remaining(), 0u);
}

TEST_F(DecorationStatusTest, HostilePlaneCountsFailBeforeAnyPlaneIsRead)
{
    for (const std::int32_t count : {-1, 2, 1 << 30}) {
        // One plane block's worth of bytes after the count.
        QMModel::MemoryStream stream = ByteBuilder().Header(Tag, 0).I32(count).I32(0).I32(0).Stream();
        EXPECT_THROW(MakeRecord<DecorationStatus>()->Load(stream, 3), QMModel::StreamError) << count;
    }
    EXPECT_EQ(m_planesRead, 0);
}

// Before the town is linked in, the Null link reads no plane.
TEST(DecorationStatus, WithoutAPlaneReaderOnlyAnEmptyRecordLoads)
{
    QMModel::MemoryStream none = ByteBuilder().Header(Tag, 0).I32(0).Stream();
    EXPECT_TRUE(MakeRecord<DecorationStatus>()->Load(none, 3));
    QMModel::MemoryStream one = ByteBuilder().Header(Tag, 0).I32(1).I32(0).I32(0).Stream();
    EXPECT_THROW(MakeRecord<DecorationStatus>()->Load(one, 3), QMModel::StreamError);
}

// A first play after a source that failed part-way, or after the game reset, starts without decorations.
TEST_F(DecorationStatusTest, ResetForgetsThePlanesAndTheLoadedData)
{
    auto record = MakeRecord<DecorationStatus>();
    QMModel::MemoryStream stream = ByteBuilder().Header(Tag, 0).I32(1).I32(0).I32(0).Stream();
    ASSERT_TRUE(record->Load(stream, 3));
    FakePlane front(0);
    record->SetPlane(0, front);
    record->Reset();
    EXPECT_EQ(record->Lanes(), 0u);
    EXPECT_EQ(record->GetPlaneData(0), nullptr);
}

TEST_F(DecorationStatusTest, ConcurrencySavingWhileTheTownRegistersPlanes)
{
    auto record = MakeRecord<DecorationStatus>();
    std::vector<std::unique_ptr<FakePlane>> planes;
    for (int lane = 0; lane < 3; ++lane) {
        planes.push_back(std::make_unique<FakePlane>(lane));
    }
    std::atomic<bool> done = false;
    std::thread saver([&] {
        while (!done) {
            QMModel::MemoryStream stream;
            try {
                record->Save(stream);
            } catch (const std::logic_error&) {
                // A lane still without a plane: the save is refused, as it must be.
            }
        }
    });
    for (int round = 0; round < 200; ++round) {
        record->Reset();
        for (int lane = 2; lane >= 0; --lane) {
            record->SetPlane(static_cast<std::size_t>(lane), *planes[static_cast<std::size_t>(lane)]);
        }
    }
    done = true;
    saver.join();
    EXPECT_EQ(record->Lanes(), 3u);
}

/*
 * Checks the saved form of the captain's record: its version rules, its costume markers and
 * levels, and its answer to damaged counts. Images are built by hand from nine numbers, a costume
 * count, the markers and, in version 4, a level for each costume. Bad input fails in two ways: a
 * version or entry count that cannot be used makes Load return false, while counts the bytes
 * cannot satisfy raise a stream error. In both cases the record must keep a usable captain.
 */
#include <gtest/gtest.h>

#include "data/SuperHeroStatus.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;

namespace {

constexpr std::uint32_t Tag = SuperHeroStatus::Signature;
// Added to a costume's number in its marker, so that an owned costume 0 differs from the 0 that
// means not owned.
constexpr std::int32_t Owned = SuperHero::CostumeOwnedMarkerOffset;

// One saved captain entry: the nine fields 1..9, then `costumes` markers owning the even costumes and, when
// `withLevels`, levels 10 + costume.
ByteBuilder& entry(ByteBuilder& bytes, std::int32_t costumes, bool withLevels)
{
    // With these values Class is 1, ATTLevel 2 and the worn costume index 9.
    for (std::int32_t field = 1; field <= 9; ++field) {
        bytes.I32(field);
    }
    bytes.I32(costumes);
    // For a count of -1 neither loop runs, so the entry ends right after the count.
    for (std::int32_t c = 0; c < costumes; ++c) {
        bytes.I32(c % 2 == 0 ? c + Owned : 0);
    }
    // The levels follow after all the markers and are not interleaved with them. Without levels
    // the entry has the version 3 form.
    for (std::int32_t c = 0; withLevels && c < costumes; ++c) {
        bytes.I32(10 + c);
    }
    return bytes;
}

} // namespace

TEST(SuperHeroStatus, AFreshCaptainOwnsAndWearsOnlyTheDefaultCostume)
{
    const auto record = MakeRecord<SuperHeroStatus>();
    const SuperHero& captain = record->Get();
    EXPECT_EQ(captain.ATTLevel.Value(), 0);
    EXPECT_EQ(captain.GradeLevel.Value(), 0);
    EXPECT_EQ(captain.CurrentCostume(), CaptainCostume::Default);
    // The list has its full size before any load, so each costume can be asked about on a fresh
    // record.
    ASSERT_EQ(captain.Costumes.size(), 10u);
    EXPECT_TRUE(captain.IsOpendCostume(CaptainCostume::Default));
    for (std::int32_t c = 1; c < 10; ++c) {
        EXPECT_FALSE(captain.IsOpendCostume(static_cast<CaptainCostume>(c))) << c;
        EXPECT_EQ(record->Level(static_cast<CaptainCostume>(c)), 0);
    }
}

TEST(SuperHeroStatus, SavesTheEntriesWithTheirCostumeMarkersAndLevels)
{
    auto record = MakeRecord<SuperHeroStatus>();
    SuperHero& captain = record->Get();
    captain.ATTLevel.SetValue(12);
    captain.HPLevel.SetValue(3);
    captain.GradeLevel.SetValue(200);
    captain.BossRewardBonusHP.SetValue(4);
    captain.OpenCostume(CaptainCostume::Raincoat);
    captain.SetCurrentCostume(CaptainCostume::Raincoat);
    // An upgrade does not open the costume: Miner gets level 1 in the image below while its marker
    // stays 0.
    record->Upgrade(CaptainCostume::Miner);

    ByteBuilder golden;
    golden.Header(Tag, 4).I32(1);
    // ATTLevel is the second field, HPLevel the fourth, GradeLevel the fifth and BossRewardBonusHP
    // the seventh. The 9 is the worn costume and the 10 the costume count.
    golden.I32(0).I32(12).I32(0).I32(3).I32(200).I32(0).I32(4).I32(0).I32(9).I32(10);
    for (std::int32_t c = 0; c < 10; ++c) {
        // Raincoat is costume 9, and costume 0 is owned from the start.
        golden.I32(c == 0 || c == 9 ? c + Owned : 0);
    }
    for (std::int32_t c = 0; c < 10; ++c) {
        golden.I32(c == 7 ? 1 : 0);
    }
    EXPECT_EQ(SavedBytes(*record), golden.Bytes());

    const auto loaded = LoadWhole<SuperHeroStatus>(golden.Bytes());
    // Saving the loaded record again must give the same bytes, which also covers fields without a
    // check of their own.
    EXPECT_EQ(SavedBytes(*loaded), golden.Bytes());
    EXPECT_EQ(loaded->Get().CurrentCostume(), CaptainCostume::Raincoat);
    EXPECT_EQ(loaded->Level(CaptainCostume::Miner), 1);
}

TEST(SuperHeroStatus, ReadsVersionThreeWithoutLevelsAndEveryEntry)
{
    ByteBuilder bytes;
    // Two entries although the record lends one captain: both have to be consumed to reach the end
    // of the stream.
    bytes.Header(Tag, 3).I32(2);
    entry(bytes, 10, false);
    entry(bytes, 10, false);
    auto record = MakeRecord<SuperHeroStatus>();
    QMModel::MemoryStream stream = bytes.Stream();
    ASSERT_TRUE(record->Load(stream, 3));
    EXPECT_EQ(stream.Remaining(), 0u);
    const SuperHero& captain = record->Get();
    EXPECT_EQ(captain.Class.Value(), 1);
    // The index is kept as saved although marker 9 is 0, so loading does not tie the worn costume
    // to the owned ones.
    EXPECT_EQ(captain.m_currentCostumeIndex.Value(), 9);
    EXPECT_TRUE(captain.IsOpendCostume(CaptainCostume::Bakery));
    EXPECT_FALSE(captain.IsOpendCostume(CaptainCostume::Red));
    // Version 3 has no levels, so even an owned costume starts at 0.
    EXPECT_EQ(record->Level(CaptainCostume::Bakery), 0);
}

TEST(SuperHeroStatus, ShortCostumeListsGrowToEveryCostumeAndLongerOnesStay)
{
    for (const std::int32_t costumes : {6, 0, 12}) {
        ByteBuilder bytes;
        bytes.Header(Tag, 4).I32(1);
        entry(bytes, costumes, true);
        auto record = MakeRecord<SuperHeroStatus>();
        QMModel::MemoryStream stream = bytes.Stream();
        ASSERT_TRUE(record->Load(stream, 3)) << costumes;
        EXPECT_EQ(stream.Remaining(), 0u);
        const SuperHero& captain = record->Get();
        // Lists of 6 and 0 grow to 10, and 12 stays 12. Levels needs the same length, as both
        // lists go by costume number.
        EXPECT_EQ(captain.Costumes.size(), static_cast<std::size_t>(std::max(costumes, 10)));
        EXPECT_EQ(captain.Levels.size(), captain.Costumes.size());
        for (std::int32_t c = 0; c < 10; ++c) {
            const auto costume = static_cast<CaptainCostume>(c);
            // With 6 saved, costume 4 is owned at level 14, costume 5 is not owned but has level
            // 15, and costume 8 was added with neither. With 0 saved not even the default costume
            // is owned.
            const bool saved = c < costumes;
            EXPECT_EQ(captain.IsOpendCostume(costume), saved && c % 2 == 0) << costumes << " costume " << c;
            EXPECT_EQ(record->Level(costume), saved ? 10 + c : 0) << costumes << " costume " << c;
        }
    }
}

TEST(SuperHeroStatus, RefusesOldVersionsAndRecordsWithoutACaptain)
{
    struct Case {
        const char* what;
        ByteList bytes;
        std::int32_t globalVersion;
    };
    // Well formed apart from its version, so the version alone causes the refusal.
    ByteBuilder version2;
    version2.Header(Tag, 2).I32(1);
    entry(version2, 10, false);
    const Case cases[] = {
        {"local version 2", version2.Bytes(), 3},
        {"no entry", ByteBuilder().Header(Tag, 4).I32(0).Bytes(), 3},
        {"negative entry count", ByteBuilder().Header(Tag, 4).I32(-1).Bytes(), 3},
        {"global version 0 reads local version 0", ByteList{}, 0},
    };
    for (const auto& c : cases) {
        auto record = MakeRecord<SuperHeroStatus>();
        // The version 2 entry holds 2 in this field, so a 5 after the load shows that it was not
        // taken over.
        record->Get().ATTLevel.SetValue(5);
        // The returned bytes are not needed: the refusal has to hold for a record that has been
        // saved before, too.
        SavedBytes(*record);
        QMModel::MemoryStream stream(c.bytes);
        EXPECT_FALSE(record->Load(stream, c.globalVersion)) << c.what;
        // The captain in use stays usable.
        EXPECT_EQ(record->Get().ATTLevel.Value(), 5) << c.what;
    }
}

TEST(SuperHeroStatus, HostileCountsAreShortReads)
{
    ByteBuilder oneEntry;
    entry(oneEntry, 10, true);
    const ByteList entryBytes = oneEntry.Bytes();
    struct Case {
        const char* what;
        ByteList bytes;
    };
    ByteBuilder costumeCountTooBig;
    costumeCountTooBig.Header(Tag, 4).I32(1);
    for (std::int32_t field = 0; field < 9; ++field) {
        costumeCountTooBig.I32(0);
    }
    // Promises 2147483647 costumes and delivers two numbers.
    costumeCountTooBig.I32(0x7FFFFFFF).I32(0).I32(0);
    ByteBuilder levelsMissing;
    levelsMissing.Header(Tag, 4).I32(1);
    // Marked as version 4 but written without levels, so the bytes end after the last marker.
    entry(levelsMissing, 10, false);
    ByteBuilder negativeCostumes;
    negativeCostumes.Header(Tag, 4).I32(1);
    // A negative costume count must throw, whereas a negative entry count makes Load return false.
    entry(negativeCostumes, -1, true);
    ByteBuilder twoEntriesOneThere = ByteBuilder().Header(Tag, 4).I32(2);
    ByteList entries = twoEntriesOneThere.Bytes();
    // The header says two entries and one complete entry follows, so the bytes end where the
    // second should begin.
    entries.insert(entries.end(), entryBytes.begin(), entryBytes.end());
    const Case cases[] = {
        {"entry count beyond the data", ByteBuilder().Header(Tag, 4).I32(1 << 28).I32(0).Bytes()},
        {"two entries, one there", entries},
        {"costume count beyond the data", costumeCountTooBig.Bytes()},
        {"levels missing", levelsMissing.Bytes()},
        {"negative costume count", negativeCostumes.Bytes()},
    };
    for (const auto& c : cases) {
        auto record = MakeRecord<SuperHeroStatus>();
        QMModel::MemoryStream stream(c.bytes);
        EXPECT_THROW(record->Load(stream, 3), QMModel::StreamError) << c.what;
        EXPECT_EQ(record->Get().Costumes.size(), 10u) << c.what;
    }
}

TEST(SuperHeroStatus, CostumesOutsideTheListThrow)
{
    auto record = MakeRecord<SuperHeroStatus>();
    SuperHero& captain = record->Get();
    // One past the last costume and one before the first. The captain's methods and the record's
    // must both refuse them, for reading and for changing.
    for (const auto costume : {CaptainCostume::NUMBER_OF_COSTUME, static_cast<CaptainCostume>(-1)}) {
        EXPECT_THROW(captain.OpenCostume(costume), std::out_of_range);
        EXPECT_THROW(captain.IsOpendCostume(costume), std::out_of_range);
        EXPECT_THROW(record->Level(costume), std::out_of_range);
        EXPECT_THROW(record->Upgrade(costume), std::out_of_range);
    }
}

/*
 * Checks how the store records are read from and written to saved bytes, and how a single store
 * changes in play. The two builders below write images by hand, field by field, so the reader is
 * compared with an independent layout and not with its own writer. The local version decides which
 * fields an image has, while the global version passed to Load decides which header stands before
 * them. Checking the bytes left over catches a reader that stops too early.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/ZadaradeveStatus.h"
#include "tests/data/ByteBuilder.h"

using Model::Rune;
using Model::SSClassHeroStatus;
using Model::StoreStatus;
using Model::StoreType;
using Model::ZadaradeveStatus;
using QMModel::MemoryStream;
using QMModel::StreamError;
using TestData::ByteBuilder;
using TestData::MakeRecord;

namespace {

constexpr std::uint32_t Tag = 0x8E7EA451;
constexpr std::int32_t Offset = StoreStatus::StoredLevelOffset;

// Store t of a build of local version `v`, every field telling its store and row apart.
void appendStore(ByteBuilder& b, int t, int v)
{
    // The fields every version has, 36 bytes. The level is stored with the offset added, and the
    // I64 value is beyond 32 bits, so a narrower read fails.
    b.I32(1).I32(Offset + 1).I32(100 + t).I32(200 + t).I32(300 + t).F32(0.5f + t).I32(400 + t).I64(5'000'000'000 + t);
    // Later versions add their fields at the end of the store, so these conditions must stay in
    // ascending order. The size grows from 36 bytes to 40, 68, 72, 76 and, from version 6 on, 100.
    if (v >= 1) {
        b.I32(Offset + 1);
    }
    if (v >= 2) {
        for (int rune = 0; rune < 7; ++rune) {
            b.I32(10 * t + rune);
        }
    }
    if (v >= 3) {
        b.I32(600 + t);
    }
    if (v >= 4) {
        b.I32(700 + t);
    }
    // Version 5 changes nothing inside a store, as its data follows the last one. Weapon and armor
    // grades alternate: tier 2 of store 21 is 841, then 941.
    if (v >= 6) {
        for (int tier = 0; tier < 3; ++tier) {
            b.I32(800 + 10 * tier + t).I32(900 + 10 * tier + t);
        }
    }
}

// Builds a whole tagged image of local version v. The S-class flag and the counted SS-class
// records exist from version 5 on. With an ssCount of 0 the image ends in the count itself, which
// one test relies on to replace it.
std::vector<std::uint8_t> storeImage(int v, std::int32_t ssCount = 8)
{
    ByteBuilder b;
    b.U32(Tag).I32(v);
    for (int t = 0; t < 22; ++t) {
        appendStore(b, t, v);
    }
    if (v >= 5) {
        b.I32(1).I32(ssCount);
        for (int i = 0; i < ssCount; ++i) {
            // Opened flag, then level: record i belongs to class 23 + i, so class 30 gets level
            // 47.
            b.I32(1).I32(40 + i);
        }
    }
    return b.Bytes();
}

} // namespace

TEST(StoreRecords, FreshStoreIsClosedAtTheFirstLevels)
{
    const auto record = MakeRecord<ZadaradeveStatus>();
    StoreStatus& store = record->getStatus(StoreType::Lancer);
    EXPECT_EQ(store.IsOpen.Value(), 0);
    EXPECT_EQ(store.GetLevel(), 0);
    EXPECT_EQ(store.GetGrade(), 0);
    EXPECT_EQ(store.WeaponLV.Value(), 1);
    EXPECT_EQ(store.ArmorLV.Value(), 1);
    EXPECT_EQ(store.CraftmanshipLV.Value(), 1);
    EXPECT_FALSE(store.IsUniqueOpened());
    // -1 means not opened, since 0 is already the first level of an opened one.
    EXPECT_EQ(store.UniqueLevel(), -1);
    EXPECT_EQ(store.Piece.Value(), 0);
    EXPECT_EQ(store.GetTotalRuneLevel(), 0);
    EXPECT_FALSE(record->SClassStoreOpend());
    EXPECT_EQ(record->getSSClassStatus(23)->Class, StoreType::ShieldBearer);
    EXPECT_EQ(record->getSSClassStatus(30)->Class, StoreType::Randomoner);
}

TEST(StoreRecords, NewestLayoutMatchesItsGoldenImage)
{
    const std::vector<std::uint8_t> golden = storeImage(6);
    // Tag and version, 22 stores of 100 bytes, the S-class flag, the count and 8 SS-class records.
    ASSERT_EQ(golden.size(), 8u + 22 * 100 + 8 + 8 * 8);

    const auto record = MakeRecord<ZadaradeveStatus>();
    MemoryStream image(golden);
    ASSERT_TRUE(record->Load(image, 3));
    EXPECT_EQ(image.Remaining(), 0u);
    for (int t = 0; t < 22; ++t) {
        SCOPED_TRACE(t);
        StoreStatus& store = record->getStatus(t);
        EXPECT_EQ(store.IsOpen.Value(), 1);
        EXPECT_EQ(store.GetLevel(), 1);
        EXPECT_EQ(store.WeaponLV.Value(), 100 + t);
        EXPECT_EQ(store.ArmorLV.Value(), 200 + t);
        EXPECT_EQ(store.CraftmanshipLV.Value(), 300 + t);
        // Halves up to 21.5 are exact in a float, so plain equality holds.
        EXPECT_EQ(store.SpecialSkillDuration.Value(), 0.5f + t);
        EXPECT_EQ(store.SpecialSkillBonus.Value(), 400 + t);
        EXPECT_EQ(store.Piece.Value(), 5'000'000'000 + t);
        EXPECT_EQ(store.GetGrade(), 1);
        EXPECT_EQ(store.GetRuneLevel(Rune::GoldProfit), 10 * t + 6);
        EXPECT_EQ(store.GemUpgrade.Value(), 600 + t);
        EXPECT_EQ(store.UniqueLevel(), 700 + t);
        EXPECT_EQ(store.WeaponGradeForNormalHero().Value(), 800 + t);
        EXPECT_EQ(store.ArmorGradeForNormalHero().Value(), 900 + t);
        EXPECT_EQ(store.WeaponGradeForEnhancedHero().Value(), 810 + t);
        EXPECT_EQ(store.ArmorGradeForUniqueHero().Value(), 920 + t);
    }
    EXPECT_TRUE(record->SClassStoreOpend());
    EXPECT_TRUE(record->getSSClassStatus(30)->IsOpened());
    EXPECT_EQ(record->getSSClassStatus(30)->Level.Value(), 47);

    // Saving must give back the hand-made bytes, so a mistake made alike in reader and writer is
    // still found.
    MemoryStream saved;
    record->Save(saved);
    EXPECT_EQ(saved.Bytes(), golden);
}

TEST(StoreRecords, ReadsEveryOlderLocalVersion)
{
    // The image of version 7 has the fields of version 6; the record must accept it and keep 7 as
    // its local version.
    for (int v = 0; v <= 7; ++v) {
        SCOPED_TRACE(v);
        const auto record = MakeRecord<ZadaradeveStatus>();
        // A value no image holds: below version 5 there is no S-class flag and the 5 must survive
        // the load, from 5 on the flag of 1 replaces it.
        record->SClassOpened.SetValue(5);
        MemoryStream image(storeImage(v));
        ASSERT_TRUE(record->Load(image, 3));
        EXPECT_EQ(image.Remaining(), 0u);
        EXPECT_EQ(record->LocalVersion.Value(), v);
        // Alchemist is store 21, the last one, so its values are right only if every store before
        // it was read at its proper size.
        StoreStatus& store = record->getStatus(StoreType::Alchemist);
        EXPECT_EQ(store.Piece.Value(), 5'000'000'021);
        EXPECT_EQ(store.GetGrade(), v >= 1 ? 1 : 0);
        EXPECT_EQ(store.GetRuneLevel(Rune::HP), v >= 2 ? 210 : 0);
        EXPECT_EQ(store.GemUpgrade.Value(), v >= 3 ? 621 : 0);
        EXPECT_EQ(store.UniqueLevel(), v >= 4 ? 721 : -1);
        EXPECT_EQ(store.ArmorGradeForUniqueHero().Value(), v >= 6 ? 941 : 0);
        EXPECT_EQ(record->SClassOpened.Value(), v >= 5 ? 1 : 5);
        EXPECT_EQ(record->getSSClassStatus(23)->Level.Value(), v >= 5 ? 40 : 0);
    }
}

TEST(StoreRecords, HeaderFollowsTheGlobalVersion)
{
    const std::vector<std::uint8_t> withTag = storeImage(4);
    // Without the four tag bytes the version number is the first thing to read, which is the
    // header of global version 1.
    const std::vector<std::uint8_t> untagged(withTag.begin() + 4, withTag.end());
    MemoryStream versionOne(untagged);
    const auto record = MakeRecord<ZadaradeveStatus>();
    ASSERT_TRUE(record->Load(versionOne, 1));
    EXPECT_EQ(versionOne.Remaining(), 0u);
    EXPECT_EQ(record->getStatus(0).UniqueLevel(), 700);

    // Global version 0: no header, the version-0 layout, whatever the record last held.
    MemoryStream scratch;
    // By now the record has held version 4 and been saved, so a local version left over from
    // either would misread the bare image.
    record->Save(scratch);
    ByteBuilder bare;
    for (int t = 0; t < 22; ++t) {
        appendStore(bare, t, 0);
    }
    MemoryStream versionZero(bare.Bytes());
    ASSERT_TRUE(record->Load(versionZero, 0));
    EXPECT_EQ(versionZero.Remaining(), 0u);
    EXPECT_EQ(record->LocalVersion.Value(), 0);

    MemoryStream wrongTag(ByteBuilder().U32(0x1A05DABE).I32(6).Bytes());
    EXPECT_THROW(MakeRecord<ZadaradeveStatus>()->Load(wrongTag, 2), StreamError);
}

TEST(StoreRecords, InvalidStoredLevelOrGradeLoadsAsOne)
{
    for (const int v : {0, 1}) {
        SCOPED_TRACE(v);
        ByteBuilder b;
        b.U32(Tag).I32(v);
        for (int t = 0; t < 22; ++t) {
            // The plain 0, without the offset.
            b.I32(1).I32(0).I32(1).I32(1).I32(1).F32(0).I32(0).I64(0);
            if (v >= 1) {
                // Grade 7 does not exist and must load as 1. Version 0 has no grade field, so
                // there the grade stays 0.
                b.I32(Offset + 7);
            }
        }
        const auto record = MakeRecord<ZadaradeveStatus>();
        MemoryStream image(b.Bytes());
        ASSERT_TRUE(record->Load(image, 3));
        EXPECT_EQ(record->getStatus(3).GetLevel(), 1);
        EXPECT_EQ(record->getStatus(3).GetGrade(), v >= 1 ? 1 : 0);
    }
}

TEST(StoreRecords, SSClassCountsAreCheckedBeforeReading)
{
    // Fewer records leave the others as they were.
    const auto record = MakeRecord<ZadaradeveStatus>();
    // Class 30 is the eighth record, outside the three that are read, so its 9 must stay. Class 25
    // is the third and gets 40 + 2.
    record->getSSClassStatus(30)->Level.SetValue(9);
    MemoryStream three(storeImage(6, 3));
    ASSERT_TRUE(record->Load(three, 3));
    EXPECT_EQ(record->getSSClassStatus(25)->Level.Value(), 42);
    EXPECT_EQ(record->getSSClassStatus(26)->Level.Value(), 0);
    EXPECT_EQ(record->getSSClassStatus(30)->Level.Value(), 9);

    // All nine records are present in the bytes, but there are only eight classes, so Load returns
    // false and no stream error is raised.
    MemoryStream nine(storeImage(6, 9));
    EXPECT_FALSE(MakeRecord<ZadaradeveStatus>()->Load(nine, 3));

    std::vector<std::uint8_t> hostile = storeImage(6, 0);
    // Replaces the final count of 0 by the largest int32 with nothing behind it. A count the
    // remaining bytes cannot hold must throw.
    hostile.resize(hostile.size() - 4);
    const std::vector<std::uint8_t> count = ByteBuilder().I32(0x7FFFFFFF).Bytes();
    hostile.insert(hostile.end(), count.begin(), count.end());
    MemoryStream huge(hostile);
    EXPECT_THROW(MakeRecord<ZadaradeveStatus>()->Load(huge, 3), StreamError);
}

TEST(StoreRecords, UpgradeCountsComeFromTheLevelsOnEveryLoad)
{
    ByteBuilder b;
    b.U32(Tag).I32(0);
    for (int t = 0; t < 22; ++t) {
        // Offset alone is the valid form of level 0, unlike a plain 0.
        b.I32(1).I32(Offset).I32(5).I32(3).I32(2).F32(0).I32(0).I64(0);
    }
    const auto record = MakeRecord<ZadaradeveStatus>();
    // Each count sums level minus 1 over the 22 stores: (5 - 1) * 22 = 88, (3 - 1) * 22 = 44 and
    // (2 - 1) * 22 = 22. The second round uses the same record, so a reader that added to the old
    // totals would give 176.
    for (int round = 0; round < 2; ++round) {
        MemoryStream image(b.Bytes());
        ASSERT_TRUE(record->Load(image, 3));
        EXPECT_EQ(record->WeaponUpgrade.Value(), 88);
        EXPECT_EQ(record->ArmorUpgrade.Value(), 44);
        EXPECT_EQ(record->CraftmanshipUpgrades.Value(), 22);
    }
}

TEST(StoreRecords, StoreOperations)
{
    const auto record = MakeRecord<ZadaradeveStatus>();
    StoreStatus& store = record->getStatus(0);
    store.LevelUp();
    EXPECT_TRUE(store.isMaxLevel());
    EXPECT_TRUE(store.IsEnhancedOpened());
    store.Upgrade();
    EXPECT_TRUE(store.IsEpic());
    EXPECT_TRUE(store.isMaxGrade());
    store.RuneLevelUp(Rune::MoveSpeed, 3);
    store.RuneLevelUp(Rune::GoldProfit, 4);
    EXPECT_EQ(store.GetRuneLevel(Rune::MoveSpeed), 3);
    EXPECT_EQ(store.GetTotalRuneLevel(), 7);
    // NumberOfRunes is one past the last rune and has no level of its own.
    EXPECT_THROW(store.GetRuneLevel(Rune::NumberOfRunes), std::out_of_range);
    EXPECT_THROW(store.RuneLevelUp(static_cast<Rune>(-1), 1), std::out_of_range);

    store.UniqueOpen();
    EXPECT_EQ(store.UniqueLevel(), 0);
    store.UpgradeUniqueLevel();
    // Opening again must not put an upgraded level back to 0.
    store.UniqueOpen();
    EXPECT_EQ(store.UniqueLevel(), 1);

    EXPECT_EQ(record->getStatuslist()[21], &record->getStatus(StoreType::Alchemist));
    EXPECT_THROW(record->getStatus(22), std::out_of_range);
    EXPECT_THROW(record->getStatus(-1), std::out_of_range);
    // An unknown SS class gives a null pointer, where an unknown store throws, so callers have to
    // check the result.
    EXPECT_EQ(record->getSSClassStatus(22), nullptr);
    EXPECT_EQ(record->getSSClassStatus(31), nullptr);

    record->OpenSClassStore();
    // Reset clears the store in place, so the reference taken at the start still reads it, but the
    // S-class flag is kept.
    record->Reset();
    EXPECT_TRUE(record->SClassStoreOpend());
    EXPECT_EQ(store.GetLevel(), 0);
}

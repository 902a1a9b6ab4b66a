/*
 * Checks how a CommonStatus record starts, changes, saves and loads, mostly by comparing it with
 * byte images built by hand. commonFields lays out the fields that a given local version holds,
 * commonImage puts the version number in front, and the tests feed the result to Load through a
 * MemoryStream and then look at the fields, the bytes left over or the bytes that Save writes
 * back. Most tests use a record of their own from MakeRecord, while the dungeon-floor checks go
 * through the shared instance. The preferences are process-wide, so the fixture swaps in an
 * in-memory set before a record is made.
 */
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "framework/model/QMBinaryStream.h"
#include "platform/crypto/Crypto.h"
#include "platform/prefs/MemoryPreferences.h"
#include "tests/data/ByteBuilder.h"

using Model::CommonStatus;
using QMModel::MemoryStream;
using QMModel::StreamError;
using TestData::ByteBuilder;
using TestData::MakeRecord;

namespace {

// Ticket counts and tutorial and mission steps are stored with this added, so an image holds
// Offset + 6 where the getter returns 6.
constexpr std::int32_t Offset = CommonStatus::StoredValueOffset;
constexpr double PlayTime = 12.5;
// Must stay at or below PlayTime, because a raid-ticket time later than the play time loads as
// zero and the golden image would no longer survive a load and save.
constexpr double RaidTicketTime = 3.25;

// The fields of the primary record as a build of local version `v` wrote them, in save order; each row holds
// a value of its own so that a field read into the wrong place shows.
ByteBuilder commonFields(int v)
{
    // The order of these calls is the binary layout, with no names or tags between fields. Moving
    // one, or changing its width, shifts everything after it. The part common to all versions
    // takes 104 bytes: six int64, one double and twelve int32.
    ByteBuilder b;
    b.I64(2'000'002).I64(3003).I64(4004).I64(5005);
    b.I32(Offset + 6).I32(Offset + 7).I32(Offset + 8);
    b.I32(9).I64(10).I32(11).F64(PlayTime).I32(13).I32(14).I32(15).I32(16);
    b.I32(Offset + 17).I32(Offset + 18).I64(19).I32(20);
    // Later versions only append, so the blocks add up: version 3 has the fields of 1, 2 and 3.
    // The raid-ticket time below is the one field whose width depends on the version.
    if (v >= 1) {
        b.I32(21).I32(22).I32(23);
    }
    if (v >= 2) {
        b.I64(24).I32(25);
    }
    if (v >= 3) {
        b.I64(26).I64(27).I32(28).I32(29);
    }
    if (v >= 4) {
        // The middle value is 1 rather than 31 because it is read back as a yes or no through
        // IsPurchasedUser.
        b.I64(30).I32(1).I32(32);
    }
    if (v >= 5) {
        b.Str("player-33");
    }
    if (v >= 6) {
        b.I32(34);
    }
    if (v >= 7) {
        b.I64(35).I64(36).I64(37).I32(38);
    }
    // Versions 8 and 9 hold the raid-ticket time as a 4-byte float, version 10 and later as an
    // 8-byte double, and version 7 and earlier not at all. Reading the wrong width would put the
    // following fields four bytes off. Version 11 adds no bytes of its own; it differs from 10
    // only in that the loaded time is kept.
    if (v == 8 || v == 9) {
        b.F32(39.5f);
    } else if (v >= 10) {
        b.F64(RaidTicketTime);
    }
    if (v >= 9) {
        b.I64(40).I32(41).I64(42);
    }
    if (v >= 12) {
        // The last value is the dungeon mode, so it is 2 instead of 45: only modes 0 to 2 have a
        // floor.
        b.I32(43).I32(44).I32(2);
    }
    if (v >= 13) {
        b.I32(46).I32(47);
        // Six missions are stored row by row, each as progress, status, easy reward type and hard
        // reward type, not as four separate arrays. Row 0 holds 480 to 483 and row 5 holds 500 to
        // 503.
        for (int i = 0; i < 6; ++i) {
            b.I32(480 + 4 * i).I32(481 + 4 * i).I32(482 + 4 * i).I32(483 + 4 * i);
        }
    }
    if (v >= 14) {
        b.I64(49);
    }
    return b;
}

// A record as it is stored under a nonzero global version: the int32 local version, then the
// fields that version has. A global version of 0 has no such leading number, so that test uses
// commonFields directly.
std::vector<std::uint8_t> commonImage(int v)
{
    return ByteBuilder().I32(v).Append(commonFields(v).Bytes()).Bytes();
}

// Gives every test empty in-memory preferences and removes them afterwards, so that an id or an
// option stored by one test cannot reach the next. They have to be in place before MakeRecord,
// since a new record looks there for an old id.
class CommonStatusTest : public testing::Test {
protected:
    void SetUp() override { Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>()); }
    void TearDown() override { Platform::Preferences::SetInstance(nullptr); }
};

} // namespace

TEST_F(CommonStatusTest, FreshRecordStartsANewGame)
{
    const auto record = MakeRecord<CommonStatus>();
    EXPECT_EQ(record->Gold.Value(), 1000);
    for (const auto* currency : {&record->Fame, &record->MagicStone, &record->MagicDust, &record->SoulStone,
             &record->Rune, &record->Coin, &record->CMagicStone}) {
        EXPECT_EQ(currency->Value(), 0);
    }
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(record->GembleTickets(type), 0);
    }
    EXPECT_EQ(record->PlayBGM.Value(), 1);
    EXPECT_EQ(record->PlayEffect.Value(), 1);
    EXPECT_EQ(record->PushNotification.Value(), 1);
    EXPECT_EQ(record->TutorialState(), 21);
    EXPECT_EQ(record->BeginnersMissionState(), 0);
    // A new record has bits 0 to 30 set, which is 0x7FFFFFFF; bit 31 is clear, so state 31 is the
    // first that needs nothing.
    for (int state = 0; state <= 30; ++state) {
        EXPECT_TRUE(record->IsNeedAdditionalTutorial(state)) << state;
    }
    EXPECT_FALSE(record->IsNeedAdditionalTutorial(31));
    EXPECT_EQ(record->WorldRaidTicket.Value(), 20);
    EXPECT_EQ(record->TicksPerSecond.Value(), 10'000'000);
    EXPECT_EQ(record->UUID, "unknown");
}

// Until the tutorial is built a new or reset game starts past it; a saved game keeps its own state.
TEST_F(CommonStatusTest, ANewGameStartsPastTheAbsentTutorial)
{
    const auto record = MakeRecord<CommonStatus>();
    EXPECT_EQ(record->TutorialState(), 21);
    record->SetTutorialState(7);
    record->Reset();
    EXPECT_EQ(record->TutorialState(), 21);
    MemoryStream image(commonImage(14));
    ASSERT_TRUE(record->Load(image, 3));
    EXPECT_EQ(record->TutorialState(), 17);
}

TEST_F(CommonStatusTest, OldIdPreferenceMovesIntoTheRecordAndStaysGoneAfterALoad)
{
    // Has to come before MakeRecord, because the id is taken over, and its key deleted, while the
    // record is being set up.
    Platform::Preferences::Instance().SetString("uuid", "from-prefs");
    const auto record = MakeRecord<CommonStatus>();
    EXPECT_EQ(record->UUID, "from-prefs");
    EXPECT_FALSE(Platform::Preferences::Instance().HasKey("uuid"));

    MemoryStream image(commonImage(14));
    ASSERT_TRUE(record->Load(image, 3));
    // The id in the image replaces the one taken from the preferences, and loading must not write
    // the key back.
    EXPECT_EQ(record->UUID, "player-33");
    EXPECT_FALSE(Platform::Preferences::Instance().HasKey("uuid"));
}

TEST_F(CommonStatusTest, SpentGemsAreCountedAndEarnedOnesAreNot)
{
    const auto record = MakeRecord<CommonStatus>();
    record->MagicStone.SetValue(1000);
    record->MagicStone.Sub(300);
    EXPECT_EQ(record->MagicStone.Value(), 700);
    EXPECT_EQ(record->CMagicStone.Value(), 300);
    record->MagicStone.Add(50);
    EXPECT_EQ(record->CMagicStone.Value(), 300);
    // The count reads 5 afterwards, not 305: Reset clears the spent total, yet later subtractions
    // are still counted.
    record->Reset();
    record->MagicStone.Sub(5);
    EXPECT_EQ(record->CMagicStone.Value(), 5);
}

// Block 1 of the save is the int32 global version and this record, encrypted with PKCS7 padding.
TEST_F(CommonStatusTest, NewestLayoutMatchesItsGoldenImageAndBlockOneSize)
{
    const std::vector<std::uint8_t> golden = commonImage(14);
    // 16 int64, 2 doubles, 53 int32 and the id's count and bytes.
    ASSERT_EQ(golden.size(), 360u + 9);

    const auto record = MakeRecord<CommonStatus>();
    MemoryStream image(golden);
    ASSERT_TRUE(record->Load(image, 3));
    // Nothing left over means that the loader consumed exactly the widths written; a field skipped
    // at the end would show here.
    EXPECT_EQ(image.Remaining(), 0u);
    EXPECT_EQ(record->Gold.Value(), 2'000'002);
    EXPECT_EQ(record->Fame.Value(), 3003);
    EXPECT_EQ(record->MagicStone.Value(), 4004);
    EXPECT_EQ(record->MagicDust.Value(), 5005);
    EXPECT_EQ(record->GembleTickets(0), 6);
    EXPECT_EQ(record->GembleTickets(1), 7);
    EXPECT_EQ(record->GembleTickets(2), 8);
    EXPECT_EQ(record->NormalGotchaTryCount.Value(), 9);
    EXPECT_EQ(record->TotalHeroNumbers.Value(), 10);
    EXPECT_EQ(record->Level.Value(), 11);
    EXPECT_EQ(record->TotalPlayTimeInSecond.Value(), PlayTime);
    EXPECT_EQ(record->PlayBGM.Value(), 13);
    EXPECT_EQ(record->PlayEffect.Value(), 14);
    EXPECT_EQ(record->PushNotification.Value(), 15);
    EXPECT_EQ(record->ReviewInduce.Value(), 16);
    EXPECT_EQ(record->TutorialState(), 17);
    EXPECT_EQ(record->BeginnersMissionState(), 18);
    EXPECT_EQ(record->TotalGoldTouchCount.Value(), 19);
    EXPECT_EQ(record->TotalGotchaCount.Value(), 20);
    EXPECT_EQ(record->BossRewardTouchGold.Value(), 21);
    EXPECT_EQ(record->BossClearCount.Value(), 22);
    EXPECT_EQ(record->BeginnersMissionFloorStart.Value(), 23);
    EXPECT_EQ(record->Rune.Value(), 24);
    EXPECT_EQ(record->AdditionalTutorialStateValue.Value(), 25);
    EXPECT_EQ(record->LastTimeStamp.Value(), 26);
    EXPECT_EQ(record->TicksPerSecond.Value(), 27);
    EXPECT_EQ(record->OfflineSpendTime.Value(), 28);
    EXPECT_EQ(record->ClearBonusRecieved.Value(), 29);
    EXPECT_EQ(record->SoulStone.Value(), 30);
    EXPECT_TRUE(record->IsPurchasedUser());
    EXPECT_EQ(record->MaxTowerKeyLevel.Value(), 32);
    EXPECT_EQ(record->UUID, "player-33");
    EXPECT_EQ(record->RankingPosted.Value(), 34);
    EXPECT_EQ(record->WorldRaidTicket.Value(), 35);
    EXPECT_EQ(record->Coin.Value(), 36);
    EXPECT_EQ(record->WorldRaidNickNameChangeTime.Value(), 37);
    EXPECT_EQ(record->WorldRaidTicketInventoryLevel.Value(), 38);
    EXPECT_EQ(record->WorldRaidTicketGetTime.Value(), RaidTicketTime);
    EXPECT_EQ(record->CMagicStone.Value(), 40);
    EXPECT_EQ(record->SSClassLockStates.Value(), 41);
    EXPECT_EQ(record->EventPackageStatus.Value(), 42);
    EXPECT_EQ(record->HardFloor.Value(), 43);
    EXPECT_EQ(record->HellFloor.Value(), 44);
    EXPECT_EQ(record->CurrentDungeonMode(), 2);
    EXPECT_EQ(record->DailyMissionTotalRewardTaken.Value(), 46);
    EXPECT_EQ(record->DailyMissionStamp.Value(), 47);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(record->DailyMissionProgress[i].Value(), 480 + 4 * i);
        EXPECT_EQ(record->DailyMissionStatus[i].Value(), 481 + 4 * i);
        EXPECT_EQ(record->DailyMissionEasyRewardType[i].Value(), 482 + 4 * i);
        EXPECT_EQ(record->DailyMissionHardRewardType[i].Value(), 483 + 4 * i);
    }
    EXPECT_EQ(record->DailyMissionStampSecond.Value(), 49);

    // Saving must give back the same bytes, which also covers the order of writing, the offset
    // being added again and the local version written as 14.
    MemoryStream saved;
    record->Save(saved);
    EXPECT_EQ(saved.Bytes(), golden);

    // A new game's id is "unknown", 7 bytes against the 9 of "player-33", so the record takes 360
    // + 7 = 367 bytes. The global version adds 4, making 371, and padding to whole 16-byte cipher
    // blocks gives 384.
    MemoryStream newGame;
    MakeRecord<CommonStatus>()->Save(newGame);
    EXPECT_EQ(newGame.Length(), 367u);
    const std::vector<std::uint8_t> blockOne = ByteBuilder().I32(3).Append(newGame.Bytes()).Bytes();
    EXPECT_EQ(blockOne.size(), 371u);
    const std::vector<std::uint8_t> key(32, 0x5A);
    const std::vector<std::uint8_t> iv(16, 0xA5);
    EXPECT_EQ(Platform::Crypto::AesEncrypt(key, iv, blockOne).size(), 384u);
}

TEST_F(CommonStatusTest, ReadsEveryOlderLocalVersionFieldByField)
{
    // Runs one past the newest layout: an image marked 15 has the same fields as 14, loads in full
    // and keeps 15 as its local version.
    for (int v = 0; v <= 15; ++v) {
        SCOPED_TRACE(v);
        const auto record = MakeRecord<CommonStatus>();
        MemoryStream image(commonImage(v));
        ASSERT_TRUE(record->Load(image, 3));
        EXPECT_EQ(image.Remaining(), 0u);
        EXPECT_EQ(record->LocalVersion.Value(), v);
        EXPECT_EQ(record->Gold.Value(), 2'000'002);
        EXPECT_EQ(record->GembleTickets(2), 8);
        EXPECT_EQ(record->TotalGotchaCount.Value(), 20);
        EXPECT_EQ(record->BeginnersMissionFloorStart.Value(), v >= 1 ? 23 : 0);
        // A field that the version lacks keeps its new-game value, which here is all 31 tutorial
        // bits and not zero.
        EXPECT_EQ(record->AdditionalTutorialStateValue.Value(), v >= 2 ? 25 : 0x7FFFFFFF);
        EXPECT_EQ(record->ClearBonusRecieved.Value(), v >= 3 ? 29 : 0);
        EXPECT_EQ(record->MaxTowerKeyLevel.Value(), v >= 4 ? 32 : 0);
        EXPECT_EQ(record->UUID, v >= 5 ? "player-33" : "unknown");
        EXPECT_EQ(record->RankingPosted.Value(), v >= 6 ? 34 : 0);
        EXPECT_EQ(record->WorldRaidTicketInventoryLevel.Value(), v >= 7 ? 38 : 0);
        // Before local version 11 the raid-ticket time is dropped, even where it was read.
        EXPECT_EQ(record->WorldRaidTicketGetTime.Value(), v >= 11 ? RaidTicketTime : 0.0);
        EXPECT_EQ(record->EventPackageStatus.Value(), v >= 9 ? 42 : 0);
        EXPECT_EQ(record->CurrentDungeonMode(), v >= 12 ? 2 : 0);
        EXPECT_EQ(record->DailyMissionHardRewardType[5].Value(), v >= 13 ? 503 : 0);
        EXPECT_EQ(record->DailyMissionStampSecond.Value(), v >= 14 ? 49 : 0);
    }
}

TEST_F(CommonStatusTest, LocalVersionEightDropsAFloatAndKeepsLaterFields)
{
    const auto record = MakeRecord<CommonStatus>();
    // Values that no image contains, so a field that the load leaves alone can be told from one it
    // overwrites. Version 8 ends before these three, which came with 9.
    record->CMagicStone.SetValue(-1);
    record->SSClassLockStates.SetValue(-2);
    record->EventPackageStatus.SetValue(-3);
    // Lies below the play time of 12.5, so the zero expected afterwards comes from the old version
    // and not from the rule about times later than the play time.
    record->WorldRaidTicketGetTime.SetValue(1);
    MemoryStream image(commonImage(8));
    ASSERT_TRUE(record->Load(image, 3));
    EXPECT_EQ(image.Remaining(), 0u);
    EXPECT_EQ(record->CMagicStone.Value(), -1);
    EXPECT_EQ(record->SSClassLockStates.Value(), -2);
    EXPECT_EQ(record->EventPackageStatus.Value(), -3);
    EXPECT_EQ(record->WorldRaidTicketGetTime.Value(), 0.0);
}

TEST_F(CommonStatusTest, RaidTicketTimeLaterThanThePlayTimeLoadsAsZero)
{
    const std::vector<std::uint8_t> golden = commonImage(14);
    const auto record = MakeRecord<CommonStatus>();
    MemoryStream image(golden);
    ASSERT_TRUE(record->Load(image, 3));
    // Gives 13.5 against a play time of 12.5, just enough to break the rule.
    record->WorldRaidTicketGetTime.SetValue(PlayTime + 1);
    MemoryStream saved;
    record->Save(saved);

    const auto reloaded = MakeRecord<CommonStatus>();
    // Load reads from the current position, which Save has moved past the record.
    saved.Seek(0);
    ASSERT_TRUE(reloaded->Load(saved, 3));
    EXPECT_EQ(reloaded->WorldRaidTicketGetTime.Value(), 0.0);
}

TEST_F(CommonStatusTest, GlobalVersionZeroReadsTheVersionZeroLayoutWhateverTheRecordHeld)
{
    const auto record = MakeRecord<CommonStatus>();
    // Saving sets the local version to 14. The load below must then not rely on that leftover
    // number, or it would read the newest layout from a version 0 image.
    MemoryStream scratch;
    record->Save(scratch);
    ASSERT_EQ(record->LocalVersion.Value(), 14);
    record->Coin.SetValue(77);

    const ByteBuilder fields = commonFields(0);
    // With global version 0 the fields start at once, without a local version. The trailing -1 is
    // there to be left unread: the position must stop at the end of the fields.
    MemoryStream image(ByteBuilder().Append(fields.Bytes()).I32(-1).Bytes());
    ASSERT_TRUE(record->Load(image, 0));
    EXPECT_EQ(image.Position(), fields.Size());
    EXPECT_EQ(record->LocalVersion.Value(), 0);
    EXPECT_EQ(record->TotalGotchaCount.Value(), 20);
    EXPECT_EQ(record->BossClearCount.Value(), 0);
    // Version 0 has no coins, so the value held before the load stays.
    EXPECT_EQ(record->Coin.Value(), 77);
}

TEST_F(CommonStatusTest, NegativeLocalVersionReadsNothingAndATruncatedImageFails)
{
    const auto record = MakeRecord<CommonStatus>();
    // The load succeeds but takes only the 4 bytes of the version; had it gone on, gold would be
    // 99 instead of the 1000 of a new game.
    MemoryStream negative(ByteBuilder().I32(-4).I64(99).Bytes());
    ASSERT_TRUE(record->Load(negative, 3));
    EXPECT_EQ(negative.Position(), 4u);
    EXPECT_EQ(record->Gold.Value(), 1000);

    std::vector<std::uint8_t> truncated = commonImage(14);
    // Cuts into the last int64, leaving 5 of its 8 bytes, so the load fails at the very end of the
    // record.
    truncated.resize(truncated.size() - 3);
    MemoryStream shortImage(truncated);
    EXPECT_THROW(MakeRecord<CommonStatus>()->Load(shortImage, 3), StreamError);
}

TEST_F(CommonStatusTest, CountsAndStepsAreStoredWithTheOffset)
{
    const auto record = MakeRecord<CommonStatus>();
    record->SetGembleTicket(1, 5);
    record->AddGembleTicket(1, -2);
    EXPECT_EQ(record->GembleTickets(1), 3);
    record->SetTutorialState(9);
    record->SetBeginnersMissionState(4);
    EXPECT_EQ(record->TutorialState(), 9);
    EXPECT_EQ(record->BeginnersMissionState(), 4);
    // The nearest values outside the valid kinds 0 to 2.
    for (const int kind : {-1, 3}) {
        EXPECT_THROW(record->GembleTickets(kind), std::invalid_argument);
        EXPECT_THROW(record->AddGembleTicket(kind, 1), std::invalid_argument);
        EXPECT_THROW(record->SetGembleTicket(kind, 1), std::invalid_argument);
    }

    MemoryStream saved;
    record->Save(saved);
    MemoryStream fields(saved.Bytes());
    // Skips the local version (4 bytes), the four int64 currencies (32) and the ticket count of
    // kind 0 (4), landing at byte 40 on the count of kind 1.
    fields.Seek(4 + 4 * 8 + 4);
    EXPECT_EQ(QMModel::QMBinaryStream(fields).ReadInt32(), Offset + 3);
}

TEST_F(CommonStatusTest, BitSetsAndDungeonFloors)
{
    const auto record = MakeRecord<CommonStatus>();
    // State numbers wrap at 32, so 33 clears bit 1 and leaves bit 0 set.
    record->ClearNeedAdditionalTutorial(33);
    EXPECT_FALSE(record->IsNeedAdditionalTutorial(1));
    EXPECT_TRUE(record->IsNeedAdditionalTutorial(0));

    // Class 23 is bit 0, so class 30 is bit 7: both locked give 0x01 + 0x80 = 0x81, and unlocking
    // 23 leaves 0x80.
    record->LockSSClass(23, true);
    EXPECT_EQ(record->SSClassLockStates.Value(), 1);
    record->LockSSClass(30, true);
    EXPECT_EQ(record->SSClassLockStates.Value(), 0x81);
    EXPECT_TRUE(record->SSClassLockState(30));
    record->LockSSClass(23, false);
    EXPECT_FALSE(record->SSClassLockState(23));
    EXPECT_EQ(record->SSClassLockStates.Value(), 0x80);

    // The floor lookups are static and return pointers into the shared instance, so a record from
    // MakeRecord would not do here.
    CommonStatus& status = CommonStatus::Instance();
    EXPECT_EQ(CommonStatus::DungeonFloor(0), &status.Level);
    EXPECT_EQ(CommonStatus::DungeonFloor(1), &status.HardFloor);
    EXPECT_EQ(CommonStatus::DungeonFloor(2), &status.HellFloor);
    EXPECT_EQ(CommonStatus::DungeonFloor(3), nullptr);
    status.SetCurrentDungeonMode(1);
    EXPECT_EQ(CommonStatus::CurrentDungeonFloor(), &status.HardFloor);
    // The shared instance outlives this test, so the mode is put back to 0.
    status.SetCurrentDungeonMode(0);
}

TEST_F(CommonStatusTest, DungeonCountsAsClearedFromTheClearFloorOn)
{
    const auto record = MakeRecord<CommonStatus>();
    // Taken from the header at run time, so the test checks the boundary itself, one floor below
    // and exactly on it, whatever the floor is.
    const std::int32_t clearFloor = Model::CommonHeader::Instance().NormalDungeonClearFloor.Value();
    record->Level.SetValue(clearFloor - 1);
    EXPECT_FALSE(record->IsDungeonCleared());
    record->Level.SetValue(clearFloor);
    EXPECT_TRUE(record->IsDungeonCleared());
}

TEST_F(CommonStatusTest, OptimizeModeLivesInThePreferences)
{
    EXPECT_FALSE(CommonStatus::OptimizeMode());
    CommonStatus::SetOptimizeMode(true);
    EXPECT_EQ(Platform::Preferences::Instance().GetInt("Optimize"), 1);
    EXPECT_TRUE(CommonStatus::OptimizeMode());
}

TEST_F(CommonStatusTest, SavingOnAnotherThreadWhileTheIdChangesSavesOneWholeId)
{
    const auto record = MakeRecord<CommonStatus>();
    // Long enough to live on the heap, so a save reading a string being replaced would read freed memory.
    const std::string first(64, 'a');
    const std::string second(80, 'b');
    std::atomic<bool> done = false;
    std::thread writer([&] {
        // Alternates two ids of different length and letter, so a mix of both, or a count that
        // belongs to the other, matches neither.
        for (int i = 0; !done; ++i) {
            record->SetUUID(i % 2 == 0 ? first : second);
        }
    });
    for (int i = 0; i < 300; ++i) {
        MemoryStream stream;
        record->Save(stream);
        stream.Seek(0);
        const auto copy = MakeRecord<CommonStatus>();
        ASSERT_TRUE(copy->Load(stream, 3));
        const std::string id = copy->GetUUID();
        // "unknown" is allowed because the first saves may run before the writer has set any id.
        ASSERT_TRUE(id == first || id == second || id == "unknown") << id;
    }
    // Must come before the join, since the writer loops until it sees this. Joining before the
    // test returns also keeps the record and the strings alive for as long as the writer uses
    // them.
    done = true;
    writer.join();
}

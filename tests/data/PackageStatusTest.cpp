/*
 * Checks a record that keeps owned packages as bits of one 64-bit number, next to a separate
 * purchase count for one of them. The load tests run one bit pattern through the local and global
 * versions and compare the resulting set and count. The others change bits through two
 * enumerations that share the same numbering, then clear or reset them.
 */
#include <gtest/gtest.h>

#include "data/PackageStatus.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;

namespace {

constexpr std::uint32_t Tag = PackageStatus::Signature;
// Bits 3 to 6, the four piece steps.
constexpr std::int64_t Steps = 0b1111000;
constexpr std::int64_t TouchGold5 = std::int64_t{1} << 23;

} // namespace

TEST(PackageStatus, SavesTheSetAndThePurchaseCount)
{
    auto record = MakeRecord<PackageStatus>();
    record->Set(PackageItem::PKG_Dungeon_Deco_1);
    record->Set(PackageApplyStatus::PKG_No1_Piece);
    record->TouchGouldPackage5PurchaseCount.SetValue(2);
    // The two items are bits 44 and 0 of the set, and the purchase count follows it as a 32-bit
    // number.
    const ByteList golden = ByteBuilder().Header(Tag, 3).I64((std::int64_t{1} << 44) | 1).I32(2).Bytes();
    EXPECT_EQ(SavedBytes(*record), golden);

    const auto loaded = LoadWhole<PackageStatus>(golden);
    EXPECT_EQ(SavedBytes(*loaded), golden);
}

TEST(PackageStatus, ReadsEveryLocalVersion)
{
    struct Case {
        const char* what;
        ByteList bytes;
        std::int32_t globalVersion;
        std::int64_t set;
        std::int32_t purchases;
    };
    // Bits 23, 3 to 6 and 0 together, which is 8388608 + 120 + 1 = 8388729.
    const std::int64_t stored = TouchGold5 | Steps | 1;
    // In versions 1, 2 and 9 a set bit 23 is taken out of the set and becomes a count of 1, while
    // versions 0 and 3 leave it in place. The magic number is added as unsigned because signed
    // overflow would be undefined, whereas unsigned addition wraps.
    const Case cases[] = {
        {"version 3 keeps bit 23 beside a zero count", ByteBuilder().Header(Tag, 3).I64(stored).I32(0).Bytes(), 3,
            stored, 0},
        {"version 2 turns bit 23 into one purchase", ByteBuilder().Header(Tag, 2).I64(stored).Bytes(), 3, Steps | 1, 1},
        {"version 1 likewise", ByteBuilder().Header(Tag, 1).I64(1).Bytes(), 3, 1, 0},
        {"a later version reads the set alone", ByteBuilder().Header(Tag, 9).I64(stored).Bytes(), 3, Steps | 1, 1},
        {"version 0 stored the set plus the magic number",
            ByteBuilder()
                .Header(Tag, 0)
                .I64(static_cast<std::int64_t>(
                    static_cast<std::uint64_t>(stored) + static_cast<std::uint64_t>(PackageStatus::MagicNumber)))
                .Bytes(),
            3, stored, 0},
        {"global version 1 loses the piece steps", ByteBuilder().I32(2).I64(stored).Bytes(), 1, 1, 1},
        {"global version 0 is local version 0 without the steps",
            ByteBuilder()
                .I64(static_cast<std::int64_t>(
                    static_cast<std::uint64_t>(Steps) + static_cast<std::uint64_t>(PackageStatus::MagicNumber)))
                .Bytes(),
            0, 0, 0},
    };
    for (const auto& c : cases) {
        auto record = MakeRecord<PackageStatus>();
        // The result is dropped on purpose: the save is there so that each load starts from a
        // record that has already written the newest version, which must not influence how older
        // data is read.
        SavedBytes(*record);
        QMModel::MemoryStream stream(c.bytes);
        ASSERT_TRUE(record->Load(stream, c.globalVersion)) << c.what;
        EXPECT_EQ(stream.Remaining(), 0u) << c.what;
        EXPECT_EQ(record->m_status.Value(), c.set) << c.what;
        EXPECT_EQ(record->TouchGouldPackage5PurchaseCount.Value(), c.purchases) << c.what;
    }

    auto record = MakeRecord<PackageStatus>();
    // The bit is set before the load because the negative version reads no set from the stream.
    // The conversion of bit 23 still runs, on the value already in the record, giving an empty set
    // and a count of 1.
    record->m_status.SetValue(TouchGold5);
    QMModel::MemoryStream negative = ByteBuilder().Header(Tag, -1).I64(5).Stream();
    ASSERT_TRUE(record->Load(negative, 3));
    EXPECT_EQ(negative.Position(), 8u);
    EXPECT_EQ(record->m_status.Value(), 0);
    EXPECT_EQ(record->TouchGouldPackage5PurchaseCount.Value(), 1);
}

TEST(PackageStatus, BothEnumerationsAddressTheSameBits)
{
    auto record = MakeRecord<PackageStatus>();
    record->Set(PackageItem::PKG_TouchGold5);
    EXPECT_TRUE(record->IsSet(PackageApplyStatus::PKG_TouchGold5));
    record->Set(PackageApplyStatus::PKG_No6_Merchant);
    EXPECT_TRUE(record->IsSet(PackageItem::PKG_No6_Merchant));
    EXPECT_FALSE(record->IsSet(PackageItem::PKG_No5_Gold));
    record->Clear(PackageApplyStatus::PKG_TouchGold5);
    EXPECT_FALSE(record->IsSet(PackageItem::PKG_TouchGold5));
    // Bit numbers are taken mod 64.
    record->Set(static_cast<PackageApplyStatus>(64 + 12));
    EXPECT_TRUE(record->IsSet(PackageItem::PKG_No5_Gold));
    EXPECT_EQ(record->m_status.Value(), (std::int64_t{1} << 13) | (std::int64_t{1} << 12));
}

TEST(PackageStatus, ClearPieceStepClearsTheFourStepsOnly)
{
    auto record = MakeRecord<PackageStatus>();
    // -1 has all 64 bits set, so a bit cleared by mistake would show up as well as a step left
    // standing.
    record->m_status.SetValue(-1);
    record->ClearPieceStep();
    EXPECT_EQ(record->m_status.Value(), ~Steps);
}

TEST(PackageStatus, ResetEmptiesTheSetAndKeepsThePurchaseCount)
{
    auto record = MakeRecord<PackageStatus>();
    record->Set(PackageItem::Step1);
    record->TouchGouldPackage5PurchaseCount.SetValue(3);
    record->Reset();
    EXPECT_EQ(record->m_status.Value(), 0);
    // The count lives outside the set, and the reset leaves it at 3.
    EXPECT_EQ(record->TouchGouldPackage5PurchaseCount.Value(), 3);
}

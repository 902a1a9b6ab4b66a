/*
 * Checks how buff times are saved, counted down and reported. The layout tests build images by
 * hand, covering the current six doubles as well as older float layouts, and load them into
 * records whose slots hold a marker. The timing tests drive ApplyBuff and Pulse in turn, because
 * HasBuff answers from the last pulse and not from the stored time alone. The remaining tests
 * cover types past the sixth, the conversion to whole seconds and Reset.
 */
#include <limits>

#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "tests/data/ByteBuilder.h"

using namespace Model;
using namespace TestData;
using Type = BuffStatus::Type;

namespace {

constexpr std::uint32_t Tag = BuffStatus::Signature;

// Fills the slots with -1, a value that none of the images contains, so a slot that Load leaves
// alone can be told from one it set to zero.
std::unique_ptr<BuffStatus> markedRecord()
{
    auto record = MakeRecord<BuffStatus>();
    for (auto& buff : record->BuffElements) {
        buff.SetValue(-1);
    }
    return record;
}

} // namespace

// The two buffs set here are the first and last slots, so the image also pins the order. 60 and
// 0.25 are exact in binary, which allows a byte comparison.
TEST(BuffStatus, SavesSixDoublesAndReadsThemBack)
{
    auto record = MakeRecord<BuffStatus>();
    record->ApplyBuff(Type::TOUCH_GOLD_2X, 60);
    record->ApplyBuff(Type::SAFE_STORE, 0.25);
    const ByteList golden = ByteBuilder().Header(Tag, 2).F64(60).F64(0).F64(0).F64(0).F64(0).F64(0.25).Bytes();
    EXPECT_EQ(SavedBytes(*record), golden);

    const auto loaded = LoadWhole<BuffStatus>(golden);
    EXPECT_EQ(SavedBytes(*loaded), golden);
}

TEST(BuffStatus, ReadsEveryLocalVersion)
{
    struct Case {
        const char* what;
        ByteList bytes;
        std::int32_t globalVersion;
        double safeStore;
    };
    // A safeStore of -1 means the image has only five values and the marker must survive. Local
    // version 7 shows that versions above 2 are read as six doubles too.
    const Case cases[] = {
        {"version 0: five floats", ByteBuilder().Header(Tag, 0).F32(1).F32(2).F32(3).F32(4).F32(5.5f).Bytes(), 3, -1},
        {"version 1: six floats", ByteBuilder().Header(Tag, 1).F32(1).F32(2).F32(3).F32(4).F32(5.5f).F32(6).Bytes(), 3,
            6},
        {"a later version: six doubles",
            ByteBuilder().Header(Tag, 7).F64(1).F64(2).F64(3).F64(4).F64(5.5).F64(6).Bytes(), 3, 6},
        {"global version 1: no tag", ByteBuilder().I32(1).F32(1).F32(2).F32(3).F32(4).F32(5.5f).F32(6).Bytes(), 1, 6},
        {"global version 0: five floats", ByteBuilder().F32(1).F32(2).F32(3).F32(4).F32(5.5f).Bytes(), 0, -1},
    };
    for (const auto& c : cases) {
        auto record = markedRecord();
        // Whatever the record saved last, the image decides the layout.
        SavedBytes(*record);
        QMModel::MemoryStream stream(c.bytes);
        ASSERT_TRUE(record->Load(stream, c.globalVersion)) << c.what;
        EXPECT_EQ(stream.Remaining(), 0u) << c.what;
        EXPECT_EQ(record->Get(Type::TOUCH_GOLD_2X).Value(), 1) << c.what;
        EXPECT_EQ(record->Get(Type::AUTO_TOUCH).Value(), 5.5) << c.what;
        EXPECT_EQ(record->Get(Type::SAFE_STORE).Value(), c.safeStore) << c.what;
    }

    auto record = markedRecord();
    // A negative local version is accepted but reads no values: the position stops at 8, just
    // after tag and version, and the marker stays.
    QMModel::MemoryStream negative = ByteBuilder().Header(Tag, -1).F64(9).Stream();
    EXPECT_TRUE(record->Load(negative, 3));
    EXPECT_EQ(negative.Position(), 8u);
    EXPECT_EQ(record->Get(Type::TOUCH_GOLD_2X).Value(), -1);
}

TEST(BuffStatus, ABuffRunsThroughThePulseThatTakesItPastZero)
{
    auto record = MakeRecord<BuffStatus>();
    record->ApplyBuff(Type::SHOP_GOLD_2X, 0.01);
    EXPECT_FALSE(record->HasBuff(Type::SHOP_GOLD_2X));
    record->Pulse(0.016f);
    EXPECT_TRUE(record->HasBuff(Type::SHOP_GOLD_2X));
    EXPECT_NEAR(record->Get(Type::SHOP_GOLD_2X).Value(), -0.006, 1e-6);
    record->Pulse(0.016f);
    EXPECT_FALSE(record->HasBuff(Type::SHOP_GOLD_2X));
    EXPECT_EQ(record->Get(Type::SHOP_GOLD_2X).Value(), 0);
}

TEST(BuffStatus, OutsideTheTownOnlyTheHeroDamageBuffCountsDown)
{
    auto record = MakeRecord<BuffStatus>();
    record->ApplyBuff(Type::TOUCH_GOLD_2X, 10);
    record->ApplyBuff(Type::HERO_DAMAGE_2x, 10);
    record->Pulse(1);
    record->SetBlockTimeSpend(true);
    EXPECT_TRUE(record->BlockTimeSpend());
    // Twenty pulses are more than the nine seconds left, so the hero damage buff runs out while
    // the gold buff stays at 9. After unblocking, 9 - 1.5 = 7.5 is reported as 7.
    for (int i = 0; i < 20; ++i) {
        record->Pulse(1);
    }
    EXPECT_TRUE(record->HasBuff(Type::TOUCH_GOLD_2X));
    EXPECT_EQ(record->RemainSec(Type::TOUCH_GOLD_2X), 9);
    EXPECT_FALSE(record->HasBuff(Type::HERO_DAMAGE_2x));
    EXPECT_EQ(record->Get(Type::HERO_DAMAGE_2x).Value(), 0);
    record->SetBlockTimeSpend(false);
    record->Pulse(1.5f);
    EXPECT_EQ(record->RemainSec(Type::TOUCH_GOLD_2X), 7);
}

TEST(BuffStatus, TypesOutsideTheListAreIgnoredOrThrow)
{
    auto record = MakeRecord<BuffStatus>();
    const auto beyond = static_cast<Type>(6);
    record->ApplyBuff(beyond, 60);
    record->Pulse(1);
    EXPECT_FALSE(record->HasBuff(beyond));
    EXPECT_EQ(SavedBytes(*record), ByteBuilder().Header(Tag, 2).F64(0).F64(0).F64(0).F64(0).F64(0).F64(0).Bytes());
    EXPECT_THROW(record->Get(beyond), std::out_of_range);
    EXPECT_THROW(record->RemainSec(beyond), std::out_of_range);
}

TEST(BuffStatus, RemainingSecondsTruncateTowardZeroAndStayInRange)
{
    auto record = MakeRecord<BuffStatus>();
    QMModel::SecValueDouble& buff = record->Get(Type::AUTO_TOUCH);
    // Converting a double outside the range of int, or NaN, is undefined in C++, so RemainSec has
    // to clamp such values and turn NaN into 0.
    const std::pair<double, int> cases[] = {
        {59.99, 59},
        {-0.5, 0},
        {-1.5, -1},
        {1e300, std::numeric_limits<int>::max()},
        {-1e300, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [seconds, expected] : cases) {
        buff.SetValue(seconds);
        EXPECT_EQ(record->RemainSec(Type::AUTO_TOUCH), expected) << seconds;
    }
}

TEST(BuffStatus, ResetClearsTheTimes)
{
    auto record = MakeRecord<BuffStatus>();
    record->ApplyBuff(Type::HERO_BARRIER, 30);
    record->Reset();
    EXPECT_EQ(record->Get(Type::HERO_BARRIER).Value(), 0);
}

/*
 * Exercises how records are written to and read from binary streams. A table of fields, each with
 * the versions it belongs to, drives both directions: saving writes the layout of one version, and
 * loading reads the fields that the given version had. The tests build streams by hand or by
 * saving, rewind them, load them and check the values and the bytes left over. Two sample records
 * cover plain fields and nested shapes such as lists and paired arrays. Bad input must end in
 * StreamError or a false result, depending on what is wrong.
 */
#include <array>
#include <bit>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/QMBinaryStream.h"
#include "framework/model/Status.h"
#include "tests/support/LogCapture.h"

using namespace QMModel;

using ByteList = std::vector<std::uint8_t>;

namespace {

// A record of the usual shape: tag, local version, then fields that came and went over three versions.
class SampleRecord final : public Status {
public:
    static constexpr std::uint32_t Tag = 0x51A7u;
    static constexpr std::int32_t NewestVersion = 3;

    // Starts at the newest version and takes the stream's version on Load.
    SecValueInt32 m_localVersion{NewestVersion};
    SecValueInt64 m_gold;
    SecValueFloat m_speed;
    SecValueDouble m_oldRate;
    std::string m_name;
    static const FieldTable<SampleRecord> Fields;

    void Initialize() override { }
    // The tag comes first, then the version, then the fields. The version is checked before the
    // table is used, so an unknown layout returns false with no field touched. The global version
    // passed in is ignored.
    bool Load(MemoryStream& stream, std::int32_t) override
    {
        CheckSignature(stream, Tag);
        Status::Load(stream, m_localVersion);
        if (m_localVersion.Value() < 1 || m_localVersion.Value() > NewestVersion) {
            return false;
        }
        return Fields.Load(stream, *this, m_localVersion.Value());
    }
    void Save(MemoryStream& stream) override
    {
        SaveSignature(stream, Tag);
        // Writes the newest version rather than m_localVersion, which may still hold 1 or 2 after
        // an old record was loaded; the fields that follow are in the newest layout.
        Status::Save(stream, std::int32_t{NewestVersion});
        Fields.Save(stream, *this, NewestVersion);
    }
    void Reset() override { }

    using Status::CheckSignature;
    using Status::Load;
    using Status::LoadString;
    using Status::Save;
};

// The numbers are the first and, if given, the last version that has the field. The order here is
// the order in the stream, so m_oldRate stands before m_speed in version 2 and is absent from
// version 3.
const Status::FieldTable<SampleRecord> SampleRecord::Fields{{&SampleRecord::m_gold, 1},
    {&SampleRecord::m_oldRate, 1, 2}, {&SampleRecord::m_speed, 2}, {&SampleRecord::m_name, 3}};

// Bytes of an older layout, written by hand as an old build would have.
ByteList layoutOfVersion(std::int32_t version)
{
    MemoryStream stream;
    QMBinaryStream binary(stream);
    binary.Write(static_cast<std::int32_t>(SampleRecord::Tag));
    binary.Write(version);
    binary.Write(std::int64_t{500});
    if (version <= 2) {
        binary.Write(0.25);
    }
    if (version >= 2) {
        binary.Write(1.5f);
    }
    return stream.Bytes();
}

} // namespace

TEST(Status, FieldTableWritesTheNewestLayoutAndReadsOlderOnes)
{
    SampleRecord saved;
    saved.m_gold.SetValue(-7);
    saved.m_speed.SetValue(2.5f);
    saved.m_name = "Hans";
    MemoryStream stream;
    saved.Save(stream);
    // Tag, version, gold, speed, the name's byte count and its four letters make 28 bytes.
    // m_oldRate ended with version 2 and takes no room.
    EXPECT_EQ(stream.Length(), 4u + 4 + 8 + 4 + 4 + 4);

    stream.Seek(0);
    SampleRecord loaded;
    ASSERT_TRUE(loaded.Load(stream, 0));
    EXPECT_EQ(loaded.m_gold.Value(), -7);
    EXPECT_EQ(loaded.m_speed.Value(), 2.5f);
    EXPECT_EQ(loaded.m_name, "Hans");
    // Nothing left over means that loading consumed just what saving wrote.
    EXPECT_EQ(stream.Remaining(), 0u);

    for (const std::int32_t version : {1, 2}) {
        MemoryStream old(layoutOfVersion(version));
        SampleRecord record;
        ASSERT_TRUE(record.Load(old, 0)) << version;
        EXPECT_EQ(record.m_gold.Value(), 500);
        EXPECT_EQ(record.m_oldRate.Value(), 0.25);
        // Version 1 had no speed, so the field keeps the 0 it was built with.
        EXPECT_EQ(record.m_speed.Value(), version == 2 ? 1.5f : 0.0f);
        EXPECT_EQ(old.Remaining(), 0u) << version;
    }

    // A version newer than the code knows is refused by a false result, not by an exception.
    MemoryStream future(layoutOfVersion(4));
    EXPECT_FALSE(SampleRecord().Load(future, 0));
}

TEST(Status, CheckSignatureConsumesTheTagOrThrowsNamingIt)
{
    // Numbers are stored lowest byte first, so A7 51 00 00 is 0x51A7. The fifth byte must stay
    // unread.
    MemoryStream right(ByteList{0xA7, 0x51, 0, 0, 0xEE});
    SampleRecord::CheckSignature(right, SampleRecord::Tag);
    EXPECT_EQ(right.Position(), 4u);

    const TestSupport::LogCapture log;
    MemoryStream wrong(ByteList{0x01, 0, 0, 0});
    try {
        SampleRecord::CheckSignature(wrong, SampleRecord::Tag);
        ADD_FAILURE() << "a wrong tag was accepted";
    } catch (const StreamError& e) {
        EXPECT_STREQ(e.what(), "Incompatible SaveData. Wrong Signature 1");
    }
    EXPECT_TRUE(log.Contains("Incompatible SaveData. Wrong Signature 1"));

    // The tag is reported as unsigned: four FF bytes read as 4294967295, not -1.
    MemoryStream high(ByteList{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(SampleRecord::CheckSignature(high, SampleRecord::Tag), StreamError);
    EXPECT_TRUE(log.Contains("Wrong Signature 4294967295"));
}

TEST(Status, StringsAreAByteCountAndUtf8)
{
    MemoryStream stream;
    SampleRecord::Save(stream, std::string_view{});
    // An empty string still takes four bytes, its count of 0.
    EXPECT_EQ(stream.Bytes(), (ByteList{0, 0, 0, 0}));
    SampleRecord::Save(stream, "Müde 용사");
    // Byte 4 is the low byte of the second count, after the empty string's four. The count is in
    // bytes, not characters: 6 for the Latin part with its two-byte letter and the space, and 3
    // for each Korean syllable.
    EXPECT_EQ(stream.Bytes()[4], 12u);

    stream.Seek(0);
    EXPECT_EQ(SampleRecord::LoadString(stream), "");
    EXPECT_EQ(SampleRecord::LoadString(stream), "Müde 용사");
}

TEST(Status, InvalidUtf8BecomesReplacementCharacters)
{
    // U+FFFD, the replacement character, in UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    // A sequence that is merely cut short, such as E2 82, becomes one mark. Where the second byte
    // can't follow the first, each byte gets its own: C0 AF gives two, the surrogate ED A0 80
    // three, and F4 90 80 80, which lies above U+10FFFF, four. Valid text passes unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ok \xC3\xA9", "ok \xC3\xA9"},
        {"\xFF", r},
        {"a\xC3", "a" + r},
        {"\xE2\x82", r},
        {"\xE2\x82x", r + "x"},
        {"\xC0\xAF", r + r},
        {"\xED\xA0\x80", r + r + r},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xF4\x90\x80\x80", r + r + r + r},
    };
    for (const auto& [bytes, expected] : cases) {
        MemoryStream stream;
        SampleRecord::Save(stream, bytes);
        stream.Seek(0);
        EXPECT_EQ(SampleRecord::LoadString(stream), expected);
    }
}

TEST(Status, HostileCountsAndShortReadsFailCleanly)
{
    struct Case {
        const char* what;
        ByteList bytes;
    };
    // The huge count claims 2147483647 bytes where one follows, so the count has to be held
    // against the data left before it is relied on.
    const Case cases[] = {
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"count beyond the data", {0x05, 0, 0, 0, 'a', 'b'}},
        {"huge count", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
        {"count cut short", {0x01, 0x00}},
    };
    for (const auto& c : cases) {
        MemoryStream stream(c.bytes);
        EXPECT_THROW(SampleRecord::LoadString(stream), StreamError) << c.what;
        // A failed read puts the stream back where it began, even when the count itself was read
        // successfully.
        EXPECT_EQ(stream.Position(), 0u) << c.what;
    }

    // One byte too few for an int64. The holder keeps 42 because it is not set until the whole
    // number has been read.
    MemoryStream shortInt64(ByteList{1, 2, 3, 4, 5, 6, 7});
    SecValueInt64 holder(42);
    EXPECT_THROW(SampleRecord::Load(shortInt64, holder), StreamError);
    EXPECT_EQ(holder.Value(), 42);
}

TEST(Status, HoldersKeepSpecialFloatsBitForBit)
{
    MemoryStream stream;
    SampleRecord::Save(stream, SecValueFloat(-0.0f));
    // A NaN with its quiet bit clear: arithmetic or a conversion to double and back could set that
    // bit, so the bits must travel as they are.
    SampleRecord::Save(stream, SecValueFloat(std::bit_cast<float>(0x7FA00001u)));
    SampleRecord::Save(stream, SecValueDouble(-std::numeric_limits<double>::quiet_NaN()));
    stream.Seek(0);
    SecValueFloat a;
    SecValueFloat b;
    SecValueDouble c;
    SampleRecord::Load(stream, a);
    SampleRecord::Load(stream, b);
    SampleRecord::Load(stream, c);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.Value()), 0x80000000u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(b.Value()), 0x7FA00001u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c.Value()),
        std::bit_cast<std::uint64_t>(-std::numeric_limits<double>::quiet_NaN()));
}

namespace {

struct Item {
    SecValueInt32 Level;
};

// A record with the shapes beyond plain holders: array runs, side-by-side arrays, a double kept as a float in
// version 1, a part with its own table and counted lists.
struct ShapedRecord {
    std::array<SecValueInt32, 3> Marks;
    std::array<SecValueInt32, 3> Levels;
    std::array<SecValueDouble, 2> Seconds;
    // Made up front, so the part exists before the first load.
    std::unique_ptr<Item> Current = std::make_unique<Item>();
    std::vector<std::unique_ptr<Item>> Items;
    std::array<SecValueInt32, 2> Slots;
    std::deque<SecValueInt32> Counters;

    // Serves both the single part and the items of the list, which therefore share one layout.
    static const Status::FieldTable<Item> ItemFields;
    static const Status::FieldTable<ShapedRecord> Fields;
};

using Shaped = Status::FieldTable<ShapedRecord>;

// Defined before Fields, whose initializer refers to it: statics in one source file are
// initialized in the order of their definitions.
const Status::FieldTable<Item> ShapedRecord::ItemFields{{&Item::Level}};
// Version 1 has marks 1 and 2 and the seconds as floats. From version 2 on, three pairs of mark
// and level replace the marks, and the seconds become doubles. The part and the lists carry no
// version numbers and follow in both. Items takes 1 to 4 entries.
const Shaped ShapedRecord::Fields{
    Shaped::Elements(&ShapedRecord::Marks, 1, 2, 1, 1),
    Shaped::Interleaved({&ShapedRecord::Marks, &ShapedRecord::Levels}, 3, 2),
    Shaped::Elements<float>(&ShapedRecord::Seconds, 0, 2, 1, 1),
    Shaped::Elements(&ShapedRecord::Seconds, 0, 2, 2),
    Shaped::Of(&ShapedRecord::Current, ItemFields),
    Shaped::List(&ShapedRecord::Items, ItemFields, {.minimum = 1, .maximum = 4}),
    Shaped::List(&ShapedRecord::Slots),
    Shaped::List(&ShapedRecord::Counters),
};

// Version 2 written by hand: pairs, doubles, the part, then the three lists.
ByteList shapedVersion2(std::int32_t items, std::int32_t slots, std::int32_t counters)
{
    MemoryStream stream;
    QMBinaryStream binary(stream);
    // Marks become 10, 11, 12 and levels 20, 21, 22, so a swapped pair or a shifted index shows in
    // the values.
    for (std::int32_t i = 0; i < 3; ++i) {
        binary.Write(10 + i);
        binary.Write(20 + i);
    }
    binary.Write(1.5);
    binary.Write(-2.25);
    binary.Write(std::int32_t{7});
    // Each list is its count followed by elements numbered from 100.
    for (const std::int32_t count : {items, slots, counters}) {
        binary.Write(count);
        for (std::int32_t i = 0; i < count; ++i) {
            binary.Write(100 + i);
        }
    }
    return stream.Bytes();
}

} // namespace

TEST(Status, TableShapesWriteTheLayoutTheyRead)
{
    const ByteList golden = shapedVersion2(2, 1, 3);
    MemoryStream stream(golden);
    ShapedRecord record;
    // A marker in the second slot: the stream holds one slot, and this shows whether loading
    // touches the other.
    record.Slots[1].SetValue(55);
    ASSERT_TRUE(ShapedRecord::Fields.Load(stream, record, 2));
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(record.Marks[2].Value(), 12);
    EXPECT_EQ(record.Levels[2].Value(), 22);
    EXPECT_EQ(record.Seconds[1].Value(), -2.25);
    EXPECT_EQ(record.Current->Level.Value(), 7);
    ASSERT_EQ(record.Items.size(), 2u);
    EXPECT_EQ(record.Items[1]->Level.Value(), 101);
    EXPECT_EQ(record.Slots[0].Value(), 100);
    // Elements past a fixed array's count keep their values.
    EXPECT_EQ(record.Slots[1].Value(), 55);
    ASSERT_EQ(record.Counters.size(), 3u);
    EXPECT_EQ(record.Counters[2].Value(), 102);

    // A fixed array writes all its elements.
    record.Slots[1].SetValue(101);
    MemoryStream saved;
    ShapedRecord::Fields.Save(saved, record, 2);
    // The slot count is now 2 where 1 was read, so the bytes are compared with a new layout and
    // not with golden.
    EXPECT_EQ(saved.Bytes(), shapedVersion2(2, 2, 3));
    // Every field's fewest bytes: six pairs' ints, two doubles, the part and three counts.
    EXPECT_EQ(ShapedRecord::Fields.MinimumBytes(2), 6u * 4 + 2 * 8 + 4 + 3 * 4);
}

TEST(Status, TableKeepsAFloatLayoutInADoubleHolder)
{
    MemoryStream stream;
    QMBinaryStream binary(stream);
    // These go to marks 1 and 2; index 0 is not part of this layout.
    binary.Write(std::int32_t{8});
    binary.Write(std::int32_t{9});
    // Both numbers are exact in float and in double, so widening on load and narrowing on save
    // lose nothing and the bytes can be compared.
    binary.Write(0.5f);
    binary.Write(-1.0f);
    stream.Seek(0);
    ShapedRecord record;
    // Version 1 holds marks 1 and 2 and the seconds as floats; the lists come later.
    const Status::FieldTable<ShapedRecord> version1{Shaped::Elements(&ShapedRecord::Marks, 1, 2, 1, 1),
        Shaped::Elements<float>(&ShapedRecord::Seconds, 0, 2, 1, 1)};
    ASSERT_TRUE(version1.Load(stream, record, 1));
    EXPECT_EQ(record.Marks[1].Value(), 8);
    EXPECT_EQ(record.Seconds[0].Value(), 0.5);
    EXPECT_EQ(record.Seconds[1].Value(), -1.0);
    MemoryStream saved;
    version1.Save(saved, record, 1);
    EXPECT_EQ(saved.Bytes(), stream.Bytes());
}

TEST(Status, ListCountsAreCheckedBeforeAnythingIsMade)
{
    // The item count stands after the pairs, the doubles and the part.
    constexpr std::size_t itemCountAt = 6 * 4 + 2 * 8 + 4;
    // Overwrites a count, lowest byte first, in a layout of one item and two empty lists. The item
    // count is at byte 44, the item at 48, the slot count at 52 and the counter count at 56, hence
    // the offset of 12 used below.
    const auto withCount = [](std::size_t at, std::int32_t count) {
        ByteList bytes = shapedVersion2(1, 0, 0);
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i));
        }
        return bytes;
    };
    struct Case {
        const char* what;
        ByteList bytes;
        bool throws;
        bool itemsKept;
    };
    // A count outside a list's own limits makes Load return false, while one that the remaining
    // bytes can't supply throws. 1 << 28 breaks both rules and throws, so the bytes are checked
    // before the maximum. -1 returns false for the items, which have a minimum, and throws for the
    // counters, which have no limits set.
    const Case cases[] = {
        {"no item, below the minimum", withCount(itemCountAt, 0), false, true},
        {"negative item count, below the minimum", withCount(itemCountAt, -1), false, true},
        {"item count beyond the bytes left", withCount(itemCountAt, 1 << 28), true, true},
        {"item count above the maximum", shapedVersion2(5, 0, 0), false, true},
        {"more slots than the array holds", shapedVersion2(1, 3, 0), false, false},
        {"negative counter count", withCount(itemCountAt + 12, -1), true, false},
        {"counter count beyond the bytes left", withCount(itemCountAt + 12, 1), true, false},
    };
    for (const auto& c : cases) {
        MemoryStream stream(c.bytes);
        ShapedRecord record;
        // The value -3 marks the old list. The streams that get past the items also hold one item,
        // so the size stays 1 and the level tells the lists apart.
        record.Items.push_back(std::make_unique<Item>());
        record.Items[0]->Level.SetValue(-3);
        if (c.throws) {
            EXPECT_THROW(ShapedRecord::Fields.Load(stream, record, 2), StreamError) << c.what;
        } else {
            EXPECT_FALSE(ShapedRecord::Fields.Load(stream, record, 2)) << c.what;
        }
        // A list that was not read whole stays as it was.
        ASSERT_EQ(record.Items.size(), 1u) << c.what;
        // A later failure does not undo earlier fields: when the slots or counters fail, the items
        // have already been replaced by the one with level 100.
        EXPECT_EQ(record.Items[0]->Level.Value(), c.itemsKept ? -3 : 100) << c.what;
        EXPECT_TRUE(record.Counters.empty()) << c.what;
    }
}

TEST(Status, HeaderHoldsTagAndVersionByGlobalVersion)
{
    // The second number is the first global version whose streams carry the tag.
    constexpr Status::Header tagged{0xABCDu, 2};
    constexpr Status::Header untagged{};
    EXPECT_FALSE(tagged.IsIn(1));
    EXPECT_TRUE(tagged.IsIn(2));

    MemoryStream written;
    SecValueInt32 local;
    tagged.Save(written, local, 5);
    untagged.Save(written, local, 6);
    // The tagged header writes CD AB 00 00 and then its version 5; the untagged one writes just
    // its version 6.
    EXPECT_EQ(written.Bytes(), (ByteList{0xCD, 0xAB, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}));

    struct Case {
        Status::Header header;
        std::int32_t globalVersion;
        ByteList bytes;
        std::int32_t local;
    };
    // With global version 2 the tag comes before the local version. With 1 the tag is not expected
    // and the local version stands alone. With 0 nothing is read and the local version is 0.
    const Case cases[] = {
        {tagged, 2, {0xCD, 0xAB, 0, 0, 4, 0, 0, 0}, 4},
        {tagged, 1, {3, 0, 0, 0}, 3},
        {tagged, 0, {}, 0},
        {untagged, 3, {9, 0, 0, 0}, 9},
        {untagged, 0, {}, 0},
    };
    for (const auto& c : cases) {
        MemoryStream stream(c.bytes);
        // Starts at an unrelated number, so the cases expecting 0 prove that the holder is set
        // even when the stream is empty.
        SecValueInt32 version(77);
        EXPECT_EQ(c.header.Load(stream, c.globalVersion, version), c.local) << c.globalVersion;
        EXPECT_EQ(version.Value(), c.local);
        EXPECT_EQ(stream.Remaining(), 0u);
    }
    MemoryStream wrong(ByteList{1, 0, 0, 0, 4, 0, 0, 0});
    SecValueInt32 version;
    const TestSupport::LogCapture log;
    EXPECT_THROW(tagged.Load(wrong, 2, version), StreamError);
}

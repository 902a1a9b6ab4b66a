#include <bit>
#include <cmath>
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

    SecValueInt32 m_localVersion{NewestVersion};
    SecValueInt64 m_gold;
    SecValueFloat m_speed;
    SecValueDouble m_oldRate;
    std::string m_name;
    const FieldTable m_fields{{&m_gold, 1}, {&m_oldRate, 1, 2}, {&m_speed, 2}, {&m_name, 3}};

    void Initialize() override { }
    bool Load(MemoryStream& stream, std::int32_t) override
    {
        CheckSignature(stream, Tag);
        Status::Load(stream, m_localVersion);
        if (m_localVersion.Value() < 1 || m_localVersion.Value() > NewestVersion) {
            return false;
        }
        m_fields.Load(stream, m_localVersion.Value());
        return true;
    }
    void Save(MemoryStream& stream) override
    {
        SaveSignature(stream, Tag);
        Status::Save(stream, std::int32_t{NewestVersion});
        m_fields.Save(stream, NewestVersion);
    }
    void Reset() override { }

    using Status::CheckSignature;
    using Status::Load;
    using Status::LoadString;
    using Status::Save;
};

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
    EXPECT_EQ(stream.Length(), 4u + 4 + 8 + 4 + 4 + 4);

    stream.Seek(0);
    SampleRecord loaded;
    ASSERT_TRUE(loaded.Load(stream, 0));
    EXPECT_EQ(loaded.m_gold.Value(), -7);
    EXPECT_EQ(loaded.m_speed.Value(), 2.5f);
    EXPECT_EQ(loaded.m_name, "Hans");
    EXPECT_EQ(stream.Remaining(), 0u);

    for (const std::int32_t version : {1, 2}) {
        MemoryStream old(layoutOfVersion(version));
        SampleRecord record;
        ASSERT_TRUE(record.Load(old, 0)) << version;
        EXPECT_EQ(record.m_gold.Value(), 500);
        EXPECT_EQ(record.m_oldRate.Value(), 0.25);
        EXPECT_EQ(record.m_speed.Value(), version == 2 ? 1.5f : 0.0f);
        EXPECT_EQ(old.Remaining(), 0u) << version;
    }

    MemoryStream future(layoutOfVersion(4));
    EXPECT_FALSE(SampleRecord().Load(future, 0));
}

TEST(Status, CheckSignatureConsumesTheTagOrThrowsNamingIt)
{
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

    MemoryStream high(ByteList{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(SampleRecord::CheckSignature(high, SampleRecord::Tag), StreamError);
    EXPECT_TRUE(log.Contains("Wrong Signature 4294967295"));
}

TEST(Status, StringsAreAByteCountAndUtf8)
{
    MemoryStream stream;
    SampleRecord::Save(stream, std::string_view{});
    EXPECT_EQ(stream.Bytes(), (ByteList{0, 0, 0, 0}));
    SampleRecord::Save(stream, "Müde 용사");
    EXPECT_EQ(stream.Bytes()[4], 12u);

    stream.Seek(0);
    EXPECT_EQ(SampleRecord::LoadString(stream), "");
    EXPECT_EQ(SampleRecord::LoadString(stream), "Müde 용사");
}

TEST(Status, InvalidUtf8BecomesReplacementCharacters)
{
    const std::string r = "\xEF\xBF\xBD";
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
    const Case cases[] = {
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"count beyond the data", {0x05, 0, 0, 0, 'a', 'b'}},
        {"huge count", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
        {"count cut short", {0x01, 0x00}},
    };
    for (const auto& c : cases) {
        MemoryStream stream(c.bytes);
        EXPECT_THROW(SampleRecord::LoadString(stream), StreamError) << c.what;
        EXPECT_EQ(stream.Position(), 0u) << c.what;
    }

    MemoryStream shortInt64(ByteList{1, 2, 3, 4, 5, 6, 7});
    SecValueInt64 holder(42);
    EXPECT_THROW(SampleRecord::Load(shortInt64, holder), StreamError);
    EXPECT_EQ(holder.Value(), 42);
}

TEST(Status, HoldersKeepSpecialFloatsBitForBit)
{
    MemoryStream stream;
    SampleRecord::Save(stream, SecValueFloat(-0.0f));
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

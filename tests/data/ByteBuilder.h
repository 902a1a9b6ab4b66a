#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/MemoryStream.h"

namespace TestData {

using ByteList = std::vector<std::uint8_t>;

// Writes the bytes of a save by hand, little-endian, the way the format defines them, so that golden images
// never come from the code under test.
class ByteBuilder {
public:
    ByteBuilder& U32(std::uint32_t value) { return put(value, 4); }
    ByteBuilder& I32(std::int32_t value) { return put(static_cast<std::uint32_t>(value), 4); }
    ByteBuilder& I64(std::int64_t value) { return put(static_cast<std::uint64_t>(value), 8); }
    ByteBuilder& F32(float value) { return put(std::bit_cast<std::uint32_t>(value), 4); }
    ByteBuilder& F64(double value) { return put(std::bit_cast<std::uint64_t>(value), 8); }
    ByteBuilder& Str(std::string_view text)
    {
        I32(static_cast<std::int32_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteBuilder& Append(const ByteList& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // The standard record header: tag, then local version.
    ByteBuilder& Header(std::uint32_t tag, std::int32_t localVersion) { return U32(tag).I32(localVersion); }

    const ByteList& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }
    QMModel::MemoryStream Stream() const { return QMModel::MemoryStream(m_bytes); }

private:
    ByteBuilder& put(std::uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        return *this;
    }

    ByteList m_bytes;
};

// What a record writes, as bytes.
template <class Record> ByteList SavedBytes(Record& record)
{
    QMModel::MemoryStream stream;
    record.Save(stream);
    return stream.Bytes();
}

// A record made the way its holder makes it, apart from the one the game uses.
template <class Record> std::unique_ptr<Record> MakeRecord()
{
    auto record = std::make_unique<Record>();
    record->Initialize();
    return record;
}

// A fresh record loaded from `bytes` of an image of `globalVersion`; a refused load or bytes left unread fail the
// test.
template <class Record> std::unique_ptr<Record> LoadWhole(const ByteList& bytes, std::int32_t globalVersion = 3)
{
    auto record = MakeRecord<Record>();
    QMModel::MemoryStream stream(bytes);
    EXPECT_TRUE(record->Load(stream, globalVersion)) << "the record refused its bytes";
    EXPECT_EQ(stream.Remaining(), 0u) << "bytes left unread";
    return record;
}

} // namespace TestData

#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace TestData {

// Writes the expected bytes of a save by hand, little-endian, independent of the code under test.
class ByteBuilder {
public:
    ByteBuilder& U32(std::uint32_t value) { return little(value, 4); }
    ByteBuilder& I32(std::int32_t value) { return little(static_cast<std::uint32_t>(value), 4); }
    ByteBuilder& I64(std::int64_t value) { return little(static_cast<std::uint64_t>(value), 8); }
    ByteBuilder& F32(float value) { return little(std::bit_cast<std::uint32_t>(value), 4); }
    ByteBuilder& F64(double value) { return little(std::bit_cast<std::uint64_t>(value), 8); }
    ByteBuilder& Str(std::string_view text)
    {
        I32(static_cast<std::int32_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteBuilder& Append(const std::vector<std::uint8_t>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    ByteBuilder& little(std::uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        return *this;
    }

    std::vector<std::uint8_t> m_bytes;
};

} // namespace TestData

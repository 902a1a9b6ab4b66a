/*
 * Builds a byte buffer through chained calls that each append to the end, lowest byte first. The
 * row count goes in at construction and is not compared with the cells that follow, so keeping
 * them in step is up to the caller.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// Packaged table bytes, cell by cell: the row count, then the cells in the order a table reads them.
class TableBytes {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit TableBytes(std::int32_t rows) { Int(rows); }

    TableBytes& Int(std::int32_t v) { return put(static_cast<std::uint32_t>(v), 4); }
    TableBytes& Long(std::int64_t v) { return put(static_cast<std::uint64_t>(v), 8); }
    // Stores the bit pattern, not a rounded number: 1.5f is 0x3FC00000 and becomes 00 00 C0 3F.
    TableBytes& Float(float v) { return put(std::bit_cast<std::uint32_t>(v), 4); }
    TableBytes& Double(double v) { return put(std::bit_cast<std::uint64_t>(v), 8); }
    TableBytes& Count(std::int16_t n) { return put(static_cast<std::uint16_t>(n), 2); }
    TableBytes& String(const std::string& s)
    {
        // The prefix counts bytes, not characters, and holds at most 32767: "ab" becomes 02 00 61
        // 62.
        Count(static_cast<std::int16_t>(s.size()));
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Writes no length of its own; where the reader expects one, call Count() first.
    TableBytes& Ints(const std::vector<std::int32_t>& values)
    {
        for (const std::int32_t v : values) {
            Int(v);
        }
        return *this;
    }
    // Drops bytes from the end to make truncated data. The number must not exceed the current
    // size, since the subtraction is unsigned.
    TableBytes& Cut(std::size_t bytes)
    {
        m_bytes.resize(m_bytes.size() - bytes);
        return *this;
    }
    const Bytes& Get() const { return m_bytes; }

private:
    TableBytes& put(std::uint64_t v, int size)
    {
        for (int i = 0; i < size; ++i) {
            // 258 in four bytes comes out as 02 01 00 00.
            m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
        return *this;
    }

    Bytes m_bytes;
};

} // namespace TestSupport

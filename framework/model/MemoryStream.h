#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace QMModel {

// A read that runs past the end of the data, or data that cannot be what it claims to be.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A growable byte buffer with one position for reading and writing, like a file in memory.
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes)
        : m_bytes(std::move(bytes))
    {
    }

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::size_t Length() const { return m_bytes.size(); }
    std::size_t Position() const { return m_position; }
    // May go past the end; a write there fills the gap with zeros.
    void Seek(std::size_t position) { m_position = position; }
    std::size_t Remaining() const { return m_position < m_bytes.size() ? m_bytes.size() - m_position : 0; }

    void Write(std::span<const std::uint8_t> bytes);
    // Fills all of `bytes`, or throws StreamError and leaves the position where it was.
    void ReadExactly(std::span<std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

} // namespace QMModel

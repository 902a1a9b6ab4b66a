/*
 * Stores numbers in a MemoryStream as fixed-size little-endian bytes, whatever the host's byte
 * order. The public overloads pick the type, and the two templates convert through an unsigned
 * word of the same size.
 */
#include "framework/model/QMBinaryStream.h"

#include <array>
#include <bit>

namespace QMModel {
namespace {

// bit_cast needs equal sizes, so only 4-byte and 8-byte types fit.
template <class T> using WordOf = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

} // namespace

template <class T> void QMBinaryStream::write(T value)
{
    auto word = std::bit_cast<WordOf<T>>(value);
    std::array<std::uint8_t, sizeof(T)> bytes{};
    // Lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(word & 0xff);
        word >>= 8;
    }
    m_stream.Write(bytes);
}

template <class T> T QMBinaryStream::read()
{
    std::array<std::uint8_t, sizeof(T)> bytes{};
    m_stream.ReadExactly(bytes);
    WordOf<T> word = 0;
    // Runs from the last byte down, so the highest byte is shifted furthest and write's order is
    // undone.
    for (std::size_t i = sizeof(T); i-- > 0;) {
        word = static_cast<WordOf<T>>((word << 8) | bytes[i]);
    }
    return std::bit_cast<T>(word);
}

void QMBinaryStream::Write(std::int32_t value)
{
    write(value);
}
void QMBinaryStream::Write(std::int64_t value)
{
    write(value);
}
void QMBinaryStream::Write(float value)
{
    write(value);
}
void QMBinaryStream::Write(double value)
{
    write(value);
}
std::int32_t QMBinaryStream::ReadInt32()
{
    return read<std::int32_t>();
}
std::int64_t QMBinaryStream::ReadInt64()
{
    return read<std::int64_t>();
}
float QMBinaryStream::ReadSingle()
{
    return read<float>();
}
double QMBinaryStream::ReadDouble()
{
    return read<double>();
}

} // namespace QMModel

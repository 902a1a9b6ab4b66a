/*
 * Writes and reads share one position, so reading back what was just written needs a Seek first.
 */
#include "framework/model/MemoryStream.h"

#include <algorithm>
#include <string>

namespace QMModel {

void MemoryStream::Write(std::span<const std::uint8_t> bytes)
{
    // Grows only when the write passes the end: with 10 bytes held and the position at 8, writing
    // 4 resizes to 12 and overwrites the last 2.
    if (m_position + bytes.size() > m_bytes.size()) {
        m_bytes.resize(m_position + bytes.size());
    }
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position));
    m_position += bytes.size();
}

void MemoryStream::ReadExactly(std::span<std::uint8_t> bytes)
{
    if (bytes.size() > Remaining()) {
        throw StreamError("Unexpected end of data: " + std::to_string(bytes.size()) + " bytes wanted, "
            + std::to_string(Remaining()) + " left");
    }
    const auto from = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position);
    std::copy(from, from + static_cast<std::ptrdiff_t>(bytes.size()), bytes.begin());
    m_position += bytes.size();
}

} // namespace QMModel

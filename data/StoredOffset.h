#pragma once

#include <cstdint>

namespace Model {

// Some saved numbers are kept as the value plus a constant of the build, so that the plain value stands
// neither in memory nor in the save. The arithmetic wraps, like the holders', whatever a save holds.
inline std::int32_t WithOffset(std::int32_t value, std::int32_t offset)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(offset));
}

inline std::int32_t WithoutOffset(std::int32_t stored, std::int32_t offset)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(stored) - static_cast<std::uint32_t>(offset));
}

} // namespace Model

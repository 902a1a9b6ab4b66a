#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Model::CheckedMath {

// Saturating 64-bit arithmetic for prices and stats: an overflow gives the nearest end of the range instead of
// undefined behaviour.
inline std::int64_t Add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

inline std::int64_t Mul(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return product;
}

inline std::int32_t Add(std::int32_t a, std::int32_t b)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    }
    return sum;
}

// Truncates toward zero; NaN gives 0 and values past the int64 range its nearest end, so the cast never runs
// outside its range.
inline std::int64_t Truncate(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exact in a double; every double below it converts.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

// A stat above `cap`, or negative, is taken as the cap (an overflowed product reads as a huge one).
inline std::int64_t CapStat(std::int64_t value, std::int64_t cap)
{
    return value < 0 || value > cap ? cap : value;
}

} // namespace Model::CheckedMath

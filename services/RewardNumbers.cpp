/*
 * Reads reward values of several JSON types as whole numbers, then narrows or scales them without
 * wrapping round.
 */
#include "services/RewardNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "heroes/CheckedMath.h"

namespace Model::RewardNumbers {

std::optional<std::int64_t> Read(const QMModel::JsonValue& value)
{
    if (const auto* small = std::get_if<std::int32_t>(&value.value)) {
        return *small;
    }
    if (const auto* whole = std::get_if<std::int64_t>(&value.value)) {
        return *whole;
    }
    if (const auto* fraction = std::get_if<double>(&value.value)) {
        // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        return CheckedMath::Truncate(std::nearbyint(*fraction));
    }
    if (const auto* text = std::get_if<std::string>(&value.value)) {
        std::int64_t number = 0;
        const char* const end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, number);
        // "12" is read as 12; "12.5" and "12 " stop before the end, and a number beyond 64 bits
        // sets the error, so these give none.
        if (error == std::errc() && stop == end && !text->empty()) {
            return number;
        }
    }
    return std::nullopt;
}

std::int32_t Saturate32(std::int64_t value)
{
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}

std::int64_t Scale(std::int64_t v, std::int64_t factor)
{
    // 1500 with factor 3 is 1.5 x 3 = 4.5, truncated to 4. The product is formed in float before
    // widening; integer arithmetic could round differently.
    const auto perThousand = static_cast<float>(static_cast<double>(v) / 1000.0);
    return CheckedMath::Truncate(static_cast<double>(perThousand * static_cast<float>(factor)));
}

} // namespace Model::RewardNumbers

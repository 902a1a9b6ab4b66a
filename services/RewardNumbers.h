#pragma once

#include <cstdint>
#include <optional>

#include "framework/model/Util.h"

namespace Model::RewardNumbers {

// A reward value as a whole number: an integer as it is, a fraction rounded half to even and saturated, a text
// when it is a decimal integer; none for anything else.
std::optional<std::int64_t> Read(const QMModel::JsonValue& value);

// The value within the 32-bit range, its nearest end when beyond.
std::int32_t Saturate32(std::int64_t value);

// v / 1000 times `factor`, in single precision as the reward scalings are, truncated toward zero and saturated.
std::int64_t Scale(std::int64_t v, std::int64_t factor);

} // namespace Model::RewardNumbers

#pragma once

#include <deque>
#include <vector>

#include "framework/model/SecValueInt32.h"

namespace QMModel {

// A masked level table: the price of each upgrade step and the effect at each level.
// Levels outside the table throw std::out_of_range; callers test HasMoreLevel first.
class SecValueIntLevelTuner {
public:
    // prices[level] is the step from level to level + 1; effects[level - 1] the effect at level >= 1.
    // Throws std::invalid_argument("Value has different size") when the two lists differ in length.
    SecValueIntLevelTuner(
        const std::vector<std::int32_t>& prices, std::int32_t initEffect, const std::vector<std::int32_t>& effects);

    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(m_prices.size()); }
    bool HasMoreLevel(std::int32_t level) const { return level < MaxLevel(); }
    std::int32_t GetPrice(std::int32_t level) const;
    // The initial effect below level 1.
    std::int32_t GetEffect(std::int32_t level) const;
    // Entry i, or the last entry when i is past the end.
    std::int32_t PriceWithIndex(std::int32_t i) const;
    std::int32_t EffectWithIndex(std::int32_t i) const;

private:
    SecValueInt32 m_initValue;
    std::deque<SecValueInt32> m_prices;
    std::deque<SecValueInt32> m_effects;
};

} // namespace QMModel

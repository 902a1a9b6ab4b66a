/*
 * Looks up upgrade prices and effects in two masked lists of equal length, the Get methods
 * throwing past the end and the WithIndex ones settling on the last entry.
 */
#include "framework/model/SecValueIntLevelTuner.h"

#include <algorithm>
#include <stdexcept>

namespace QMModel {
namespace {

std::int32_t entry(const std::deque<SecValueInt32>& list, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range("Level " + std::to_string(index) + " is outside the level table");
    }
    return list[static_cast<std::size_t>(index)].Value();
}

// Only the upper end is clamped: with three entries index 7 reads entry 2, while a negative index,
// or any index on an empty list, reaches entry as a negative number and throws.
std::int32_t clamped(const std::deque<SecValueInt32>& list, std::int32_t index)
{
    return entry(list, std::min(index, static_cast<std::int32_t>(list.size()) - 1));
}

} // namespace

SecValueIntLevelTuner::SecValueIntLevelTuner(
    const std::vector<std::int32_t>& prices, std::int32_t initEffect, const std::vector<std::int32_t>& effects)
    : m_initValue(initEffect, 1)
    , m_prices(SecValueInt32::SingleArr(prices))
    , m_effects(SecValueInt32::SingleArr(effects))
{
    // MaxLevel counts the prices alone, so equal lengths keep GetEffect valid up to that level.
    if (prices.size() != effects.size()) {
        throw std::invalid_argument("Value has different size");
    }
}

std::int32_t SecValueIntLevelTuner::GetPrice(std::int32_t level) const
{
    return entry(m_prices, level);
}

std::int32_t SecValueIntLevelTuner::GetEffect(std::int32_t level) const
{
    return level < 1 ? m_initValue.Value() : entry(m_effects, level - 1);
}

std::int32_t SecValueIntLevelTuner::PriceWithIndex(std::int32_t i) const
{
    return clamped(m_prices, i);
}

std::int32_t SecValueIntLevelTuner::EffectWithIndex(std::int32_t i) const
{
    return clamped(m_effects, i);
}

} // namespace QMModel

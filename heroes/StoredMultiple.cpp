/*
 * Keeps one integer under a preferences key and steps it through the list given at construction.
 * The factories fix both, so changing a key there loses the player's saved choice.
 */
#include "heroes/StoredMultiple.h"

#include <algorithm>

#include "platform/prefs/Preferences.h"

namespace Model {

StoredMultiple::StoredMultiple(std::string key, std::vector<std::int32_t> cycle)
    : m_key(std::move(key))
    , m_cycle(std::move(cycle))
{
}

StoredMultiple StoredMultiple::MaintainUpgrade()
{
    return StoredMultiple("MaintainMultipleUpgrade", {1, 10, 100});
}

StoredMultiple StoredMultiple::CaptainUpgrade()
{
    return StoredMultiple("CaptainUpgradeMult", {1, 10, 100});
}

StoredMultiple StoredMultiple::PieceExchange()
{
    return StoredMultiple("PieceExchangeMultiple", {1, 10, 100, 1000, 10000});
}

std::int32_t StoredMultiple::Read() const
{
    const int stored = Platform::Preferences::Instance().GetInt(m_key, 1);
    return stored < 1 ? 1 : stored;
}

std::int32_t StoredMultiple::Next(std::int32_t from) const
{
    std::int32_t value = from;
    const auto at = std::find(m_cycle.begin(), m_cycle.end(), value);
    // From 10 the cycle goes to 100, then back to 1. A value such as 50, or an empty cycle, skips
    // this step but is still stored below.
    if (at != m_cycle.end()) {
        value = std::next(at) == m_cycle.end() ? m_cycle.front() : *std::next(at);
    }
    Platform::Preferences::Instance().SetInt(m_key, value);
    return value;
}

} // namespace Model

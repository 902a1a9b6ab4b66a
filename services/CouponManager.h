#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/model/Util.h"

namespace Model {

// Every reward that comes from outside the game's own rules (a coupon's reply, the server-granted rewards, the
// raid's rewards) is a flat object of reward keys. One manager reads one such object, applies its keys to the
// saved records and describes them, or only describes them. Make one per use: Parse or SetRewards, then Apply
// once. Main thread only.
class CouponManager {
public:
    using Rewards = QMModel::JsonMap;
    using Translate = std::int64_t (*)(std::int64_t);

    // Keeps the reward keys of a reply; false, with none kept, for a text that is no JSON or that names a
    // property twice, even nested.
    bool Parse(std::string_view reply);
    void SetRewards(Rewards rewards);
    const Rewards& GetRewards() const { return m_rewards; }

    // With directApply the keys are granted and the game is saved; without, nothing changes and the keys are only
    // described. Returns the description, one line a key. Every value the fixed steps read is read before the
    // first is applied: one that is no number changes nothing and gives no description.
    std::string Apply(bool directApply);

    // The key's value as a whole number, through translate when given; 0 when the key is absent, none when its
    // value is no number.
    static std::optional<std::int64_t> GetValueBase(
        const Rewards& rewards, const std::string& key, Translate translate = nullptr);
    // The "_level" scaling: per thousand of (normal floor + 1). The "_tower" one: per thousand of (last cleared
    // tower floor + 2), 0 below the first floor.
    static std::int64_t translateByLevel(std::int64_t v);
    static std::int64_t translateByTower(std::int64_t v);

private:
    // The first key of the fixed steps whose value is no number, if any.
    std::optional<std::string> unreadableKey() const;
    std::int64_t value(const std::string& key, Translate translate = nullptr) const;
    bool has(const std::string& key) const { return m_rewards.contains(key); }
    // The "_add", "_level" and "_tower" keys of a group summed; none when none of them is present.
    std::optional<std::int64_t> amount(const std::string& group) const;

    void wallet(bool apply);
    void tickets(bool apply);
    void buffs(bool apply);
    void towerKeysRunesAndSoulStones(bool apply);
    void packages(bool apply);
    void storesAndCaptain();

    Rewards m_rewards;
    std::string m_message;
};

} // namespace Model

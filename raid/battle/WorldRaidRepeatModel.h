#pragma once

#include <cstdint>

namespace Model {

// The repeat kind of a raid run: how many tries it counts, the tickets it takes, how much it multiplies the score
// and the upload's rewards, and whether it runs again by itself.
class WorldRaidRepeatModel {
public:
    enum class Type : std::int32_t { X1 = 0, X2 = 1, X10 = 2 };

    WorldRaidRepeatModel(Type type, bool repeat);

    Type RepeatType() const { return m_type; }
    bool AutoRepeat() const { return m_repeat; }
    void SetAutoRepeat(bool repeat) { m_repeat = repeat; }
    std::int32_t TryCount() const { return TryCount(m_type); }
    std::int32_t NeedTicket() const { return GetNeedTicket(m_type); }
    std::int32_t ScoreRate() const { return ScoreRate(m_type); }

    // Each throws std::invalid_argument for a type outside the three kinds.
    static std::int32_t TryCount(Type type);
    static std::int32_t GetNeedTicket(Type type);
    // Percents: 200 doubles the score, 1000 multiplies the rewards by ten.
    static std::int32_t ScoreRate(Type type);
    static std::int32_t RewardRate(Type type);

    // Repeat is on and the player holds the tickets of another run of this kind.
    bool DoAgain() const;

private:
    Type m_type;
    bool m_repeat;
};

} // namespace Model

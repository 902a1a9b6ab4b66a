#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/model/Util.h"

namespace Model {

// The raid status the service last sent: its four raids and which one runs now. The raid screen of the same
// short name is View::WorldRaid.
class WorldRaid {
public:
    // Also a raid's index everywhere in the raid.
    enum class Type : std::int32_t { GREEN_DRAGON = 0, BLUE_DRAGON = 1, RED_DRAGON = 2, GOLD_DRAGON = 3 };
    static constexpr int NUMBER_OF_RAID = 4;

    // Of a type 0..3; any other throws std::invalid_argument.
    static const char* Name(int type);
    static const char* BtnSpriteName(int type);
    static const char* EntranceSpriteName(int type);
    static const char* DragonNameKey(int type);
    // In the current language.
    static std::string DragonName(int type);

    class Raid {
    public:
        // Throws RaidReplyError when "has_reward" or "remain_sec" is missing or not an integer. The remaining
        // time counts from now, on the wall clock.
        Raid(Type type, QMModel::JsonMap info);

        Type GetType() const { return m_type; }
        const char* Name() const { return WorldRaid::Name(static_cast<int>(m_type)); }
        bool HasReward() const { return m_hasReward == 1; }
        // Seconds left: those sent, less the whole seconds passed since the record was made; never below 0.
        std::int32_t RemainSec() const;
        bool IsCalculating() const { return m_bIsCalculating; }
        void SetCalculating(bool calculating) { m_bIsCalculating = calculating; }
        const QMModel::JsonMap& Info() const { return m_info; }

    private:
        std::int64_t pivotTime;
        QMModel::JsonMap m_info;
        Type m_type;
        std::int32_t m_hasReward;
        std::int32_t m_remainSec;
        bool m_bIsCalculating;
    };

    // From the reply's "raids"; throws RaidReplyError when a raid is missing or incomplete. The current raid is
    // the highest type with time left now, else the green dragon.
    explicit WorldRaid(const QMModel::JsonMap& raids);

    Raid& GetCurrentRaid() { return m_raids[static_cast<std::size_t>(m_curRaidType)]; }
    const Raid& GetCurrentRaid() const { return m_raids[static_cast<std::size_t>(m_curRaidType)]; }
    Type CurrentRaidType() const { return m_curRaidType; }
    // Throws std::invalid_argument for a type outside 0..3.
    Raid& GetRaid(Type type);
    const Raid& GetRaid(Type type) const;

private:
    static Raid makeRaid(const QMModel::JsonMap& raids, Type type);

    QMModel::JsonMap m_curInfo;
    std::array<Raid, NUMBER_OF_RAID> m_raids;
    Type m_curRaidType = Type::GREEN_DRAGON;
};

} // namespace Model

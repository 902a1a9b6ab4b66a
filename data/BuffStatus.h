#pragma once

#include <array>
#include <cstdint>

#include "data/SavedRecord.h"
#include "framework/model/QMHeartBeatListner.h"

namespace Model {

// The remaining seconds of the six timed buffs, counted down by the save manager's heartbeat.
class BuffStatus final : public SavedRecord<BuffStatus>, public QMModel::QMHeartBeatListner {
public:
    enum class Type : std::int32_t {
        TOUCH_GOLD_2X = 0,
        SHOP_GOLD_2X = 1,
        HERO_DAMAGE_2x = 2,
        HERO_BARRIER = 3,
        AUTO_TOUCH = 4,
        SAFE_STORE = 5,
        NUMBER_OF_BUFFS = 6,
    };
    static constexpr std::size_t NUMBER_OF_BUFFS = static_cast<std::size_t>(Type::NUMBER_OF_BUFFS);

    static constexpr std::uint32_t Signature = 0x0B6FF57Au;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t NewestVersion = 2;

    QMModel::SecValueInt32 LocalVersion;
    std::array<QMModel::SecValueDouble, NUMBER_OF_BUFFS> BuffElements;

    void Initialize() override;
    // Any local version: 0 held five buffs as floats, 1 six floats, 2 and later six doubles; below 0 nothing.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    // Get and RemainSec throw std::out_of_range outside TOUCH_GOLD_2X .. SAFE_STORE; HasBuff and ApplyBuff
    // ignore such a type.
    QMModel::SecValueDouble& Get(Type type);
    // The buff was running at the last pulse.
    bool HasBuff(Type type) const;
    void ApplyBuff(Type type, double seconds);
    // Whole seconds left, truncated toward zero.
    int RemainSec(Type type) const;

    // True while the player is outside the town: only the hero-damage buff counts down then.
    bool BlockTimeSpend() const { return m_bBlockedTimeSpend; }
    void SetBlockTimeSpend(bool blocked) { m_bBlockedTimeSpend = blocked; }

    // A buff is reported running in the pulse that takes its time past zero, and stopped from the next on.
    void Pulse(float seconds) override;

private:
    static const FieldTable<BuffStatus> Fields;

    static std::size_t index(Type type);
    void countDown(std::size_t buff, float seconds);

    std::array<bool, NUMBER_OF_BUFFS> isActivated{};
    bool m_bBlockedTimeSpend = false;
};

} // namespace Model

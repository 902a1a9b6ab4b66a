#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/model/SecValueInt64.h"

namespace Model {

// An integer stat: a 64-bit base raised by five stages of integer percents compounded in stage order, so that
// skills, buffs and touch bonuses can add percents without recomputing the hero. Stage 0 holds the hero's own
// bonuses, the later ones the effects laid on top. The value is capped at MaxValue.
class StatValue {
public:
    static constexpr std::int64_t MaxValue = 90'000'000'000'000'000;
    static constexpr int Stages = 5;

    // Nothing depends on reusing values, so Get simply makes one.
    static std::unique_ptr<StatValue> Get(std::int64_t init);

    explicit StatValue(std::int64_t init);
    StatValue(const StatValue&) = delete;
    StatValue& operator=(const StatValue&) = delete;

    // Base = init, every stage 0.
    void Init(std::int64_t init);
    // Stages outside 0 .. 4 are ignored by all three. Accum adds (saturating at the int32 range).
    void Accum(int stage, std::int32_t percent);
    void Set(int stage, std::int32_t percent);
    void Clear(int stage);
    std::int32_t Increase(int stage) const;
    std::int64_t Base() const { return m_initValue; }

    std::unique_ptr<StatValue> Clone() const;

    // For each stage with a percent p other than 0: v += v * p / 100 (truncated). When v * p overflows, or the
    // increment reaches MaxValue, the value is MaxValue and the later stages are skipped.
    std::int64_t Value() const;

private:
    static bool validStage(int stage) { return stage >= 0 && stage < Stages; }

    std::int64_t m_initValue;
    mutable QMModel::SecValueInt64 m_calculatedValue;
    std::array<std::int32_t, Stages> m_increase{};
    mutable bool m_bIsDirty = true;
};

} // namespace Model

#pragma once

#include <cstdint>

#include "data/tables/CellLayout.h"

namespace Model {

// The four battle-stat cells the hero tables share.
struct BattleStatCells {
    // Milliseconds per attack.
    std::int32_t attackSpeed;
    // Thousandths of a percent.
    std::int32_t criticalRate;
    // Hundredths of the multiplier of a critical hit.
    std::int32_t criticalDamage;
    // Percent.
    std::int32_t evadeRate;

    // The sides of the dice the chances are rolled on.
    static constexpr std::int32_t DiceSize = 10000;

    float CriticalRatePercent() const { return static_cast<float>(criticalRate) / 1000.0f; }
    float CriticalMultiplier() const { return static_cast<float>(criticalDamage) / 100.0f; }
    float EvadePercent() const { return static_cast<float>(evadeRate); }

    static const CellLayout<BattleStatCells>& Layout()
    {
        static const CellLayout<BattleStatCells> layout{&BattleStatCells::attackSpeed, &BattleStatCells::criticalRate,
            &BattleStatCells::criticalDamage, &BattleStatCells::evadeRate};
        return layout;
    }
};

} // namespace Model

#pragma once

#include <cstdint>

namespace Model {

// The seven runes of a store; NumberOfRunes stands for none.
enum class Rune : std::int32_t {
    HP = 0,
    Evade = 1,
    MoveSpeed = 2,
    CriticalRate = 3,
    CriticalPower = 4,
    AttackSpeed = 5,
    GoldProfit = 6,
    NumberOfRunes = 7,
};

} // namespace Model

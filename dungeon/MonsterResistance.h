#pragma once

#include <cstdint>

namespace Model {

// What a monster shrugs off: a resistance halves the damage of the matching attack kind, an immunity cancels it.
enum class MonsterResistance : int {
    None = 0,
    PhysicalResistance = 1,
    MagicalResistance = 2,
    RangeResistance = 3,
    MilliResistance = 4,
    PhysicalImmune = 5,
    MagicalImmune = 6,
    RangeImmune = 7,
    MilliImmune = 8,
    NumberOfResistances = 9,
    ResistanceStart = 1,
    ResistanceEnd = 5,
    ImmuneStart = 5,
    ImmuneEnd = 9,
};

// Whether an attack of class `who` is of the resisted kind. Class 22 (items and other classless damage) never is.
bool IsMatchedResistance(MonsterResistance resistance, int who);
// Half the damage (rounded toward zero) for a resistance, 0 for an immunity, the damage itself otherwise.
std::int64_t TranslateDamageByResistance(MonsterResistance resistance, std::int64_t damage);

} // namespace Model

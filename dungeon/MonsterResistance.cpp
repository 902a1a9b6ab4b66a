/*
 * Tells whether a monster's resistance covers an attacker's class, and separately cuts the damage.
 * The second step does not look at the attacker, so it should follow only when the first has
 * returned true.
 */
#include "dungeon/MonsterResistance.h"

#include "heroes/HeroModel.h"

namespace Model {

bool IsMatchedResistance(MonsterResistance resistance, int who)
{
    switch (resistance) {
    case MonsterResistance::PhysicalResistance:
    case MonsterResistance::PhysicalImmune:
        return HeroModel::IsPhysicalAttack(who);
    case MonsterResistance::MagicalResistance:
    case MonsterResistance::MagicalImmune:
        return HeroModel::IsMagicAttack(who);
    case MonsterResistance::RangeResistance:
    case MonsterResistance::RangeImmune:
        return HeroModel::IsRangeAttack(who);
    case MonsterResistance::MilliResistance:
    case MonsterResistance::MilliImmune:
        return HeroModel::IsMilliAttack(who);
    default:
        return false;
    }
}

std::int64_t TranslateDamageByResistance(MonsterResistance resistance, std::int64_t damage)
{
    const int r = static_cast<int>(resistance);
    // These range tests rely on the enum's order: 1 to 4 halve, 5 to 8 cancel, and other values
    // change nothing. Damage of 101 becomes 50 against a resistance.
    if (r >= static_cast<int>(MonsterResistance::ResistanceStart) && r < static_cast<int>(MonsterResistance::ResistanceEnd)) {
        return damage / 2;
    }
    if (r >= static_cast<int>(MonsterResistance::ImmuneStart) && r < static_cast<int>(MonsterResistance::ImmuneEnd)) {
        return 0;
    }
    return damage;
}

} // namespace Model

/*
 * Turns an effect kind into its name and prefab path, and tells which kinds optimise mode leaves
 * out. The enum's number is the index into the name table. EffectName checks the range first, and
 * EffectResourcePath rejects bad values through it.
 */
#include "dungeon/EffectType.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace Model {

namespace {

// Follows the order of the enum's numbers: Rescue is 6, so it is the seventh name. The array's
// size comes from NumberOfTypes; a surplus name does not compile, but a forgotten one leaves an
// empty name at the end without an error.
constexpr std::array<std::string_view, static_cast<std::size_t>(EffectType::NumberOfTypes)> Names{"Touch",
    "WitchAttack", "SwordAttack", "PunchAttack", "DropCoin", "MonsterStun", "Rescue", "Turret1", "Turret2", "Turret3",
    "DuplicatorGate", "BarrierGate", "LevelClearCeremony", "CaptainRevive", "Fireworks", "DamageTouchBonus",
    "DefenceTouchBonus", "SpeedTouchBonus", "HandPointingEffect", "MonsterHit", "Upgrade", "Upgrade2", "Rewards",
    "CaptainHPBonus", "Explosion", "FireBall", "Poison", "Weaken", "SummonAttack", "RuneUpgrade", "RuneUpgradeFake",
    "UniqueHeroAppeard", "UniqueHeroAppeardInTower", "ShieldBearerGuard", "SSClassMaterial", "SSClassAppear",
    "SSClassAppearInTower", "LordOfTerrorStun", "WitchAttack_High", "GreenDragonShield", "RedDragonSkill",
    "RedDragonSkillDead", "HighPriestHeal", "BigFireball", "BigExplosion", "BlueDragonSkill", "BlueDragonSlowEffect",
    "GoldDragonSKill", "GreenDragonSkill", "BlueDragonSkill_Thunder", "StunLoop", "CoinResearchFail",
    "CoinResearchSuccess"};

} // namespace

std::string EffectName(EffectType type)
{
    const int n = static_cast<int>(type);
    if (n < 0 || n >= static_cast<int>(EffectType::NumberOfTypes)) {
        throw std::invalid_argument("Unknown effect type " + std::to_string(n));
    }
    return std::string(Names[static_cast<std::size_t>(n)]);
}

std::string EffectResourcePath(EffectType type)
{
    return "Prefab/Effect/" + (type == EffectType::MonsterStun ? std::string("Stun") : EffectName(type));
}

bool IsSkippedWhenOptimized(EffectType type)
{
    // A kind listed here makes MakeEffect return null in optimise mode, so callers that use the
    // result must check it.
    switch (type) {
    case EffectType::WitchAttack:
    case EffectType::SwordAttack:
    case EffectType::PunchAttack:
    case EffectType::DropCoin:
    case EffectType::Rescue:
    case EffectType::DuplicatorGate:
    case EffectType::BarrierGate:
    case EffectType::CaptainRevive:
    case EffectType::WitchAttack_High:
    case EffectType::HighPriestHeal:
        return true;
    default:
        return false;
    }
}

} // namespace Model

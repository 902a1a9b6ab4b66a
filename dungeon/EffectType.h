#pragma once

#include <string>

namespace Model {

// Every short-lived visual effect of the game, made by EffectManager from "Prefab/Effect/" plus the kind's name.
enum class EffectType : int {
    Touch = 0,
    WitchAttack = 1,
    SwordAttack = 2,
    PunchAttack = 3,
    DropCoin = 4,
    MonsterStun = 5,
    Rescue = 6,
    Turret1 = 7,
    Turret2 = 8,
    Turret3 = 9,
    DuplicatorGate = 10,
    BarrierGate = 11,
    LevelClearCeremony = 12,
    CaptainRevive = 13,
    Fireworks = 14,
    DamageTouchBonus = 15,
    DefenceTouchBonus = 16,
    SpeedTouchBonus = 17,
    HandPointingEffect = 18,
    MonsterHit = 19,
    Upgrade = 20,
    Upgrade2 = 21,
    Rewards = 22,
    CaptainHPBonus = 23,
    Explosion = 24,
    FireBall = 25,
    Poison = 26,
    Weaken = 27,
    SummonAttack = 28,
    RuneUpgrade = 29,
    RuneUpgradeFake = 30,
    UniqueHeroAppeard = 31,
    UniqueHeroAppeardInTower = 32,
    ShieldBearerGuard = 33,
    SSClassMaterial = 34,
    SSClassAppear = 35,
    SSClassAppearInTower = 36,
    LordOfTerrorStun = 37,
    WitchAttack_High = 38,
    GreenDragonShield = 39,
    RedDragonSkill = 40,
    RedDragonSkillDead = 41,
    HighPriestHeal = 42,
    BigFireball = 43,
    BigExplosion = 44,
    BlueDragonSkill = 45,
    BlueDragonSlowEffect = 46,
    GoldDragonSKill = 47,
    GreenDragonSkill = 48,
    BlueDragonSkill_Thunder = 49,
    StunLoop = 50,
    CoinResearchFail = 51,
    CoinResearchSuccess = 52,
    NumberOfTypes = 53,
};

// The kind's name; throws std::invalid_argument for a value outside the kinds.
std::string EffectName(EffectType type);
// The kind's resource ("Prefab/Stun" is the monster stun's); throws like EffectName.
std::string EffectResourcePath(EffectType type);
// The purely cosmetic kinds that optimise mode does not make.
bool IsSkippedWhenOptimized(EffectType type);

} // namespace Model

#pragma once

#include <cstdint>
#include <string>

namespace View {

// Every sound of the game; each plays the packaged clip "Sound/" followed by its name (SoundFile).
enum class SoundType : std::int32_t {
    GameBGM1 = 0,
    GameBGM2 = 1,
    ButtonTouch = 2,
    Heal = 3,
    CaptainRevive = 4,
    EnhanceTouchBonus = 5,
    SpeedTouchBonus = 6,
    Turret = 7,
    SwordAttack1 = 8,
    SwordAttack2 = 9,
    DefaultAttack = 10,
    PunchAttack = 11,
    BowAttack = 12,
    GunAttack = 13,
    MerchantAttack = 14,
    Gotcha = 15,
    ButtonClick = 16,
    Payment = 17,
    TouchGold = 18,
    MonsterHit = 19,
    Upgrade = 20,
    TimeCount = 21,
    TowerFloorOpen = 22,
    TowerStartFight = 23,
    TowerRewardExpand = 24,
    TowerWin = 25,
    TowerLose = 26,
    RuneUpgrade = 27,
    TouchBuild = 28,
    ThunderStun = 29,
    BossThunderMagic = 30,
    BossEarthMagic = 31,
    BossWindMagic = 32,
    CoinResearchFail = 33,
    WorldRaid_BGM = 34,
    DragonGrowl = 35,
    GoldDragonAOE = 36,
    GreenDragonAOE = 37,
    BlueDragonAOE = 38,
    BlueDragonSkill = 39,
    MeteoFlying = 40,
    MeteoExplosion = 41,
    RedDragonSkill = 42,
    NUMBER_OF_SOUNDS = 43,
};

constexpr int NumberOfSounds = static_cast<int>(SoundType::NUMBER_OF_SOUNDS);

// "Sound/bgm1" and so on; throws std::out_of_range for NUMBER_OF_SOUNDS and anything outside the kinds.
const std::string& SoundFile(SoundType type);
// The three tunes; every other kind is an effect.
constexpr bool IsMusic(SoundType type)
{
    return type == SoundType::GameBGM1 || type == SoundType::GameBGM2 || type == SoundType::WorldRaid_BGM;
}

} // namespace View

/*
 * Maps a sound kind to the path of its clip, without extension, through a table indexed by the
 * kind's number. The table must list the clips in enum order: Heal is 3 and finds the fourth
 * entry.
 */
#include "shell/sound/SoundType.h"

#include <array>
#include <stdexcept>

namespace View {

const std::string& SoundFile(SoundType type)
{
    // One clip too many would not compile, but one too few would leave an empty string at the end,
    // so a new kind needs its entry here as well as in the enum.
    static const std::array<std::string, NumberOfSounds> soundFiles{
        "Sound/bgm1",
        "Sound/bgm2",
        "Sound/ButtonTouch",
        "Sound/Heal",
        "Sound/CaptainRevive",
        "Sound/EnhanceTouchBonus",
        "Sound/SpeedTouchBonus",
        "Sound/Turret",
        "Sound/SwordAttack1",
        "Sound/SwordAttack2",
        "Sound/DefaultAttack",
        "Sound/PunchAttack",
        "Sound/BowAttack",
        "Sound/GunAttack",
        "Sound/MerchantAttack",
        "Sound/Gotcha",
        "Sound/ButtonClick",
        "Sound/Payment",
        "Sound/TouchGold",
        "Sound/MonsterHit",
        "Sound/Upgrade",
        "Sound/TimeCount",
        "Sound/TowerFloorOpen",
        "Sound/TowerStartFight",
        "Sound/TowerRewardExpand",
        "Sound/TowerWin",
        "Sound/TowerLose",
        "Sound/RuneUpgrade",
        "Sound/TouchBuild",
        "Sound/ThunderStun",
        "Sound/BossThunderMagic",
        "Sound/BossEarthMagic",
        "Sound/BossWindMagic",
        "Sound/CoinResearchFail",
        "Sound/WorldRaid_BGM",
        "Sound/DragonGrowl",
        "Sound/GoldDragonAOE",
        "Sound/GreenDragonAOE",
        "Sound/BlueDragonAOE",
        "Sound/BlueDragonSkill",
        "Sound/MeteoFlying",
        "Sound/MeteoExplosion",
        "Sound/RedDragonSkill",
    };
    // A negative kind becomes a huge unsigned index, so the one comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    if (index >= soundFiles.size()) {
        throw std::out_of_range("No sound kind " + std::to_string(static_cast<int>(type)));
    }
    return soundFiles[index];
}

} // namespace View

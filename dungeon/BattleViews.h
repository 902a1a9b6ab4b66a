#pragma once

#include <functional>

#include "data/DungeonDecoStatus.h"

namespace Model {

// The dungeon views the battle model tells of its steps: the battle-field background, the level-clear banner, the
// clear popup, the damage indicator, the boss-reward choice, the touch coins and the
// dungeon items. The dungeon's views install them when they start;
// until then nothing is shown.
struct BattleViews {
    // BattleFieldBGImageManager: the boss look on (true) or off.
    static inline std::function<void(bool boss)> SetBossLook = [](bool) { };
    // BattleFieldBGImageManager.Clear: the cleared look of a finished dungeon.
    static inline std::function<void()> ShowClearedField = [] { };
    // The level-clear banner (EffectType LevelClearCeremony under "ScreenEffectPanel") with the floor counter
    // reached and the gems it paid.
    static inline std::function<void(int clearLevel, int rewardGemAmount)> LevelClearCeremony = [](int, int) { };
    // DungeonClearPopup (add type Overlap).
    static inline std::function<void()> OpenDungeonClearPopup = [] { };
    // CaptainEffectIndicator.UpdateIndicator.
    static inline std::function<void()> UpdateIndicator = [] { };
    // BossRewardsView.Show.
    static inline std::function<void()> ShowBossRewards = [] { };
    // A touch paid whole gold: the DropCoin effect under the battle field and the TouchGold sound at volume 0.1.
    static inline std::function<void()> TouchGoldPaid = [] { };
    // GoldBonusDeco.TouchGold: the gold-bonus item counts every counted touch.
    static inline std::function<void()> GoldBonusTouch = [] { };
    // A dungeon item was bought: its view (for a turret, that turret's) reads its placement again.
    static inline std::function<void(DungeonDecoStatus::Items item)> DungeonItemPlaced = [](DungeonDecoStatus::Items) { };

    static void Reset();
};

} // namespace Model

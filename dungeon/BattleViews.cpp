#include "dungeon/BattleViews.h"

namespace Model {

void BattleViews::Reset()
{
    SetBossLook = [](bool) { };
    ShowClearedField = [] { };
    LevelClearCeremony = [](int, int) { };
    OpenDungeonClearPopup = [] { };
    UpdateIndicator = [] { };
    ShowBossRewards = [] { };
    TouchGoldPaid = [] { };
    GoldBonusTouch = [] { };
    DungeonItemPlaced = [](DungeonDecoStatus::Items) { };
    ShowEarnedReward = [](const Engine::Transform&, EarnedRewardKind, std::int64_t, std::int64_t) { };
    SoulStoneEarnEffect = [] { };
    TryEarnSoulStoneByTouch = [] { };
    HarvestSoulStones = [] { };
}

} // namespace Model

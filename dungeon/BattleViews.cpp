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
}

} // namespace Model

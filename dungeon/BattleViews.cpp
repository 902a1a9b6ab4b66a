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
    TrySkill = [](IBattleHero&) { return false; };
    ShowSkill = [](IBattleHero&) { };
    ShowPowerUp = [](IBattleHero&, float) { };
    SacrifyPlay = [](IBattleHero&) { };
    HeroWasDead = [](const Engine::Transform&) { };
    DropSoulstone = [](const Engine::Transform&) { };
    DropMagicStone = [](const Engine::Transform&) { };
    DuplicatorGateEntrance = [](IBattleHero&) { };
    BarrierGateEntrance = [](IBattleHero&) { };
}

} // namespace Model

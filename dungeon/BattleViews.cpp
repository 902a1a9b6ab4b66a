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

/*
 * Gives the battle's view hooks fallbacks that show nothing, so a hook can be called before a view
 * has installed its own. The hooks are static members shared by the whole program, so Reset also
 * drops whatever views had put there. DefaultHeroClass is the one fallback that looks at the hero
 * it is given.
 */
#include "dungeon/BattleViews.h"

#include "dungeon/IBattleHero.h"

namespace Model {

int BattleViews::DefaultHeroClass(IBattleHero& hero)
{
    const IFightingState* state = hero.FightingState();
    return state != nullptr ? state->Class() : -1;
}

void BattleViews::Reset()
{
    // Each hook gets a callable rather than an empty std::function, because calling an empty one
    // throws std::bad_function_call.
    SetBossLook = [](bool) { };
    ShowClearedField = [] { };
    LevelClearCeremony = [](int, int) { };
    OpenDungeonClearPopup = [] { };
    UpdateIndicator = [] { };
    ShowBossRewards = [] { };
    TouchGoldPaid = [] { };
    GoldBonusTouch = [] { };
    DungeonItemPlaced = [](DungeonDecoStatus::Items) { };
    OpenDungeonSelectPopup = [] { };
    DuplicatorGateEntrance = [](IBattleHero&) { };
    BarrierGateEntrance = [](IBattleHero&) { };
    HeroWasDead = [](const Engine::Transform&) { };
    HarvestSoulStones = [] { };
    TryEarnSoulStoneByTouch = [] { };
    DropSoulstone = [](const Engine::Transform&) { };
    DropMagicStone = [](const Engine::Transform&) { };
    ShowEarnedReward = [](Engine::Transform&, EarnedReward, std::int64_t, std::int64_t) { };
    SoulStoneEarnEffect = [] { };
    CaptainState = [] { return std::optional<CaptainStats>(); };
    HeroClass = DefaultHeroClass;
    CloneHero = [](IBattleHero&) -> Engine::Transform* { return nullptr; };
    HeroTransform = [](IBattleHero&) -> Engine::Transform* { return nullptr; };
    SetBarrierDuration = [](IBattleHero&, float) { };
    TrySkill = [](IBattleHero&) { return false; };
    ShowSkill = [](IBattleHero&) { };
    ShowPowerUp = [](IBattleHero&, float) { };
    SacrifyPlay = [](IBattleHero&) { };
}

} // namespace Model

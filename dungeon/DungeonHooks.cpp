/*
 * Puts the dungeon's outward calls back to defaults that do nothing or answer false, zero or null,
 * so that a replacement installed earlier does not carry over.
 */
#include "dungeon/DungeonHooks.h"

namespace Model {

// These defaults repeat the initialisers in the header, so a new or changed hook needs the same
// edit in both places. Each hook gets a callable and not an empty std::function, because calling
// an empty one throws std::bad_function_call.
void DungeonHooks::Reset()
{
    DailyMissionIncrease = [](DailyMissionType) { };
    CanGetRaidTicket = [] { return false; };
    RaidTicketRatio = [] { return 0.0f; };
    GetRaidTicket = [](int) { };
    PostDungeonRanking = [](bool) { };
    ReviewPopup = [] { };
    CheckOnGoingPackage = [](bool) { };
    ShowShopSuggest = [] { };
    SetKidnapee = [] { };
    IsTowerShowing = [] { return false; };
    IsTowerFighting = [] { return false; };
    IsRaidFighting = [] { return false; };
    PackageTouchGoldBonus = [] { return 0.0f; };
    BeginnersMissionTouchGoldBonus = [] { return 0.0f; };
    BattleTowerTouchGoldBonus = [] { return 0.0f; };
    GoldEarnPerSecond = [] { return 0.0; };
    FameEarnPerSecond = [] { return 0.0; };
    TowerStunTarget = [](IBattleHero&, float, bool) { return false; };
    TowerStunAllEnemies = [](float, bool) { };
    TowerSetHolyPower = [](IFightingState&) { };
    TowerTargetOf = [](IBattleHero&) -> IBattleHero* { return nullptr; };
    TowerAttackTarget = [](IBattleHero&, std::int64_t) { };
    TowerAddCloneHero = [](IBattleHero&) { };
    TowerHPIncreased = [](std::int64_t, IBattleHero&) { };
    TowerHealSide = [](IBattleHero&, std::int64_t) { };
    RaidAddHero = [](IBattleHero&) { };
}

} // namespace Model

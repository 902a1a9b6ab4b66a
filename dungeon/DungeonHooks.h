#pragma once

#include <cstdint>
#include <functional>

namespace Model {

class IBattleHero;
class IFightingState;

// The daily-mission kinds the dungeon counts.
enum class DailyMissionType : int {
    MonsterKill = 0,
    PlayTime = 1,
    MonsterTouch = 2,
    BossKill = 3,
    TowerClear = 4,
    RaidClear = 5,
};

// The dungeon's calls into the shop, the online services, the tower, the raid and the town's captive cage, which
// live in layers above the dungeon or are not there yet. Those layers install them at start-up; until then each
// does what its comment says, which keeps the dungeon playable on its own.
struct DungeonHooks {
    // DailyMissionModel.Increase(type). Default: nothing is counted.
    static inline std::function<void(DailyMissionType type)> DailyMissionIncrease = [](DailyMissionType) { };

    // WorldRaidModel.CanGetTicket, GetTicketRatio (percent) and GetTicket(n). Default: no ticket drops.
    static inline std::function<bool()> CanGetRaidTicket = [] { return false; };
    static inline std::function<float()> RaidTicketRatio = [] { return 0.0f; };
    static inline std::function<void(int quantity)> GetRaidTicket = [](int) { };

    // RankingModel.PostDungeonRanking(showBadge). Default: nothing is posted.
    static inline std::function<void(bool showBadge)> PostDungeonRanking = [](bool) { };
    // ReviewViewController.Popup. Default: no prompt.
    static inline std::function<void()> ReviewPopup = [] { };
    // PackageModel.CheckOnGoingPackage(newlyBought). Default: no package runs.
    static inline std::function<void(bool newlyBought)> CheckOnGoingPackage = [](bool) { };
    // ShopSuggest.Show. Default: no suggestion.
    static inline std::function<void()> ShowShopSuggest = [] { };
    // CitizenCage.SetKidnapee, after every floor advance. Default: no cage view.
    static inline std::function<void()> SetKidnapee = [] { };

    // BattleTowerEntranceViewController.IsShowing: the tower screen is open. Default: it never is.
    static inline std::function<bool()> IsTowerShowing = [] { return false; };
    // BattleTowerModel's fighting flag. Default: no tower fight.
    static inline std::function<bool()> IsTowerFighting = [] { return false; };
    // WorldRaidBattleModel.IsFighting. Default: no raid fight.
    static inline std::function<bool()> IsRaidFighting = [] { return false; };

    // The touch-gold bonuses of PackageModel, BeginnersMissionModel and BattleTowerModel. Default: 0 each.
    static inline std::function<float()> PackageTouchGoldBonus = [] { return 0.0f; };
    static inline std::function<float()> BeginnersMissionTouchGoldBonus = [] { return 0.0f; };
    static inline std::function<float()> BattleTowerTouchGoldBonus = [] { return 0.0f; };

    // PurchaseModel.GoldEarnPerSecond and FameEarnPerSecond, which size the boss rewards. Default: 0 each.
    static inline std::function<double()> GoldEarnPerSecond = [] { return 0.0; };
    static inline std::function<double()> FameEarnPerSecond = [] { return 0.0; };

    // The class skills' calls into the tower fight (BattleTowerModel and the tower fighter states) and the raid
    // fight (WorldRaidBattleModel). Defaults: no tower or raid fight holds anyone, so nothing happens.
    // The hero's current tower target stunned; false when it has none.
    static inline std::function<bool(IBattleHero& hero, float seconds, bool fromSSClassHero)> TowerStunTarget
        = [](IBattleHero&, float, bool) { return false; };
    // Every enemy of the tower stunned.
    static inline std::function<void(float seconds, bool fromSSClassHero)> TowerStunAllEnemies = [](float, bool) { };
    // BattleTowerModel.SetHolyPower(state).
    static inline std::function<void(IFightingState& state)> TowerSetHolyPower = [](IFightingState&) { };
    // The hero's current tower target, or none.
    static inline std::function<IBattleHero*(IBattleHero& hero)> TowerTargetOf = [](IBattleHero&) -> IBattleHero* {
        return nullptr;
    };
    // BattleTowerModel.AttackTarget(target, damage).
    static inline std::function<void(IBattleHero& target, std::int64_t damage)> TowerAttackTarget
        = [](IBattleHero&, std::int64_t) { };
    // BattleTowerModel.AddCloneHero (after the clone's revive flags are cleared) and HPIncreased(maxHP, side).
    static inline std::function<void(IBattleHero& clone)> TowerAddCloneHero = [](IBattleHero&) { };
    static inline std::function<void(std::int64_t maxHP, IBattleHero& clone)> TowerHPIncreased
        = [](std::int64_t, IBattleHero&) { };
    // Heals every fighting member of the hero's tower side by `heal` and grows the side's HP totals.
    static inline std::function<void(IBattleHero& hero, std::int64_t heal)> TowerHealSide
        = [](IBattleHero&, std::int64_t) { };
    // WorldRaidBattleModel.AddHero, with the hero's figure moved into the raid's skeleton layer.
    static inline std::function<void(IBattleHero& hero)> RaidAddHero = [](IBattleHero&) { };

    // Puts every hook back to its default (for tests).
    static void Reset();
};

} // namespace Model

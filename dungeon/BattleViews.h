#pragma once

#include <cstdint>
#include <functional>

#include "data/DungeonDecoStatus.h"

namespace Engine {
class Transform;
}

namespace Model {

class IBattleHero;

// What a floating reward over the monster shows (EarnGoldEffect's Setup, SetupForKey, SetupForSoulStone and
// SetupForTicket).
enum class EarnedRewardKind { GoldAndFame, Key, SoulStone, Ticket };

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

    // EarnGoldEffect under the monster: gold and fame of a kill (`amount` gold, `fame`), or one key, soul stone or
    // raid ticket (`amount`, `fame` unused).
    static inline std::function<void(const Engine::Transform& monster, EarnedRewardKind kind, std::int64_t amount,
        std::int64_t fame)>
        ShowEarnedReward = [](const Engine::Transform&, EarnedRewardKind, std::int64_t, std::int64_t) { };
    // MonsterObject.SoulStoneEarnEffect: the monster shows one soul stone won.
    static inline std::function<void()> SoulStoneEarnEffect = [] { };
    // SoulstoneDrop.TryEarnSoulStoneByTouch: a battle-field tap may win a soul stone.
    static inline std::function<void()> TryEarnSoulStoneByTouch = [] { };
    // SoulstoneDrop.Harvest: a battle-field tap collects the soul stones lying in the field.
    static inline std::function<void()> HarvestSoulStones = [] { };
    // HeroSkill.TrySkill: one roll of the hero's class skill, with its effects. Default: the skill never fires.
    static inline std::function<bool(IBattleHero& hero)> TrySkill = [](IBattleHero&) { return false; };
    // HeroSkill.Show: the hero's skill icon. Default: none.
    static inline std::function<void(IBattleHero& hero)> ShowSkill = [](IBattleHero&) { };
    // HeroSkill's power-up label over a Necromancer, shown `delay` seconds later. Default: none.
    static inline std::function<void(IBattleHero& hero, float delay)> ShowPowerUp = [](IBattleHero&, float) { };
    // SacrifyNotifier.Play: the animation of a hero taken as SS-class material. Default: none.
    static inline std::function<void(IBattleHero& hero)> SacrifyPlay = [](IBattleHero&) { };
    // SoulstoneDrop.HeroWasDead: a hero died or faded out there; a soul stone may drop. Default: none drops.
    static inline std::function<void(const Engine::Transform& where)> HeroWasDead = [](const Engine::Transform&) { };
    // DropSomething.DropSoulstone and DropMagicStone: the picture of a stone dropping from there (the stone itself
    // is counted by the caller). Default: no picture.
    static inline std::function<void(const Engine::Transform& from)> DropSoulstone = [](const Engine::Transform&) { };
    static inline std::function<void(const Engine::Transform& from)> DropMagicStone = [](const Engine::Transform&) { };
    // DungeonDecoDuplicatorGate.Entrance and DungeonDecoBarrierGate.Entrance: a hero coming out of the field
    // portal passes the gates. Default: no gate acts.
    static inline std::function<void(IBattleHero& hero)> DuplicatorGateEntrance = [](IBattleHero&) { };
    static inline std::function<void(IBattleHero& hero)> BarrierGateEntrance = [](IBattleHero&) { };

    static void Reset();
};

} // namespace Model

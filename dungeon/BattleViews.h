#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "data/DungeonDecoStatus.h"

namespace Engine {
class Transform;
}

namespace Model {

class IBattleHero;

// What a floating reward number shows (EarnGoldEffect's Setup, SetupForKey, SetupForSoulStone, SetupForTicket).
enum class EarnedReward { GoldAndFame, Key, SoulStone, Ticket };

// The captain state's numbers the dungeon items and the damage panel read.
struct CaptainStats {
    std::int64_t Damage = 0;
    // Seconds between attacks.
    float AttackSpeed = 1;
};

// The dungeon views the battle model tells of its steps: the battle-field background, the level-clear banner, the
// clear popup, the damage indicator, the boss-reward choice, the touch coins and the
// dungeon items. The dungeon's views install them when they start;
// until then nothing is shown.
struct BattleViews {
    // The fighting state's class, else -1.
    static int DefaultHeroClass(IBattleHero& hero);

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

    // DungeonSelectPopup.Show: opens the difficulty popup, or closes it when open.
    static inline std::function<void()> OpenDungeonSelectPopup = [] { };
    // The gates a hero passes as it starts walking to its battle position: duplicator first, then barrier.
    static inline std::function<void(IBattleHero& hero)> DuplicatorGateEntrance = [](IBattleHero&) { };
    static inline std::function<void(IBattleHero& hero)> BarrierGateEntrance = [](IBattleHero&) { };
    // SoulstoneDrop.HeroWasDead: a soul stone may drop where a hero died or faded out.
    static inline std::function<void(const Engine::Transform& hero)> HeroWasDead = [](const Engine::Transform&) { };
    // SoulstoneDrop.Harvest: collects every stone lying on the field.
    static inline std::function<void()> HarvestSoulStones = [] { };
    // SoulstoneDrop.TryEarnSoulStoneByTouch: the chance of a soul stone per counted touch.
    static inline std::function<void()> TryEarnSoulStoneByTouch = [] { };
    // DropSomething.DropSoulstone and DropMagicStone: a falling soul stone or gem where `from` stands.
    static inline std::function<void(const Engine::Transform& from)> DropSoulstone = [](const Engine::Transform&) { };
    static inline std::function<void(const Engine::Transform& from)> DropMagicStone = [](const Engine::Transform&) { };
    // EarnGoldEffect: a floating reward number made under `parent`; `fame` counts only for GoldAndFame.
    static inline std::function<void(Engine::Transform& parent, EarnedReward kind, std::int64_t amount, std::int64_t fame)>
        ShowEarnedReward = [](Engine::Transform&, EarnedReward, std::int64_t, std::int64_t) { };

    // MonsterObject.SoulStoneEarnEffect. Default: nothing shown.
    static inline std::function<void()> SoulStoneEarnEffect = [] { };
    // The captain's current state (SuperHeroState's Damage and AttackSpeed). Default: no captain state.
    static inline std::function<std::optional<CaptainStats>()> CaptainState = [] { return std::optional<CaptainStats>(); };
    // HeroObject's class of a field hero. Default: the fighting state's, else none (-1).
    static inline std::function<int(IBattleHero& hero)> HeroClass = DefaultHeroClass;
    // HeroObject.Clone: the copy's transform, or none. Default: no copy is made.
    static inline std::function<Engine::Transform*(IBattleHero& hero)> CloneHero = [](IBattleHero&) -> Engine::Transform* {
        return nullptr;
    };
    // HeroObject's transform, where its gate effects play. Default: none, and no effect is made.
    static inline std::function<Engine::Transform*(IBattleHero& hero)> HeroTransform = [](IBattleHero&) -> Engine::Transform* {
        return nullptr;
    };
    // HeroObject.SetBarrierDuration. Default: nothing.
    static inline std::function<void(IBattleHero& hero, float seconds)> SetBarrierDuration = [](IBattleHero&, float) { };
    // HeroSkill.TrySkill: one roll of the hero's class skill, with its effects. Default: the skill never fires.
    static inline std::function<bool(IBattleHero& hero)> TrySkill = [](IBattleHero&) { return false; };
    // HeroSkill.Show: the hero's skill icon. Default: none.
    static inline std::function<void(IBattleHero& hero)> ShowSkill = [](IBattleHero&) { };
    // HeroSkill's power-up label over a Necromancer, shown `delay` seconds later. Default: none.
    static inline std::function<void(IBattleHero& hero, float delay)> ShowPowerUp = [](IBattleHero&, float) { };
    // SacrifyNotifier.Play: the animation of a hero taken as SS-class material. Default: none.
    static inline std::function<void(IBattleHero& hero)> SacrifyPlay = [](IBattleHero&) { };

    static void Reset();
};

} // namespace Model

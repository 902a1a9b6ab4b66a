#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/model/ModelBase.h"
#include "framework/model/SecValueInt32.h"
#include "platform/http/HttpRequestHandle.h"

namespace Model {
class BattleTowerData;
class BattleTowerDataFile;
class BattleTowerInfoDataFile;
struct BattleTowerInfo;
} // namespace Model

namespace View {
class HeroObject;
class HeroObjectBase;
class HeroStateBattleTowerBase;
class SuperHeroObject;
class TowerFighterStates;
} // namespace View

namespace Model {

// The battle tower's fight: the player's heroes and captain against a team made for the floor, in five lanes,
// until one side has nobody left. It builds both teams, runs one step per frame for the arena, resolves every hit
// between fighters, keeps the HP totals of the gauges and pays the per-fight and first-clear rewards. Floors are
// 0-based here and shown as floor + 1. Only the record's floors and keys are saved; nothing of a fight is.
//
// One fight: PrepareBattle(data, info) -> the arena places the fighters (AddHeroToGround) -> after its countdown
// the arena calls UpdateBattle() late in every frame until it returns false -> it shows Win, WasClear,
// WasGemReward and LastRuneReward -> FinishBattle() (on leaving, or before an automatic repeat's PrepareBattle()).
class BattleTowerModel final : public QMModel::ModelBase<BattleTowerModel> {
public:
    static constexpr std::int32_t PositionLines = 5;
    static constexpr std::int32_t CaptainPositionLine = 2;
    static constexpr std::int32_t AttackDistantFactor = 80;
    // Wall-clock milliseconds a gem reward must be older than before the next may come.
    static constexpr std::int64_t GemRewardGapMs = 599'999;
    static constexpr std::int32_t HolyPowerCharges = 5;
    // The cleared floor before, and the floor whose first clear is reported to the team.
    static constexpr std::int32_t ReportedFloor = 1799;
    // The sorting layer of every fighter's skeleton in the arena.
    static constexpr const char* SkeletonLayer = "Skeleton";

    using Lanes = std::array<std::vector<View::HeroObjectBase*>, PositionLines>;

    BattleTowerModel();
    ~BattleTowerModel() override;

    void loadDataFile() override;
    void InitAsFirstPlay() override { }

    // Seconds of game time between two dungeon key drops, and the key capacity the inventory level gives.
    float KeyGetDelayTime() const { return 50.0f; }
    std::int32_t MaxKeyQuantity() const;

    // Throws std::out_of_range past the last floor.
    const BattleTowerData& GetData(std::int32_t floor);
    // The class limit of a 0-based floor, or none: every owned class fights there.
    const BattleTowerInfo* GetInfo(std::int32_t floor);
    bool IsCleared(std::int32_t floor) const;
    std::int32_t MaxFloor();

    // Builds both teams of the floor; the fight is then on (IsFighting), waiting for the arena's countdown.
    void PrepareBattle(const BattleTowerData& data, const BattleTowerInfo* info);
    // The stored floor again (automatic repeat).
    void PrepareBattle();
    // One battle step; false once the battle has ended (then Win and the rewards describe it).
    bool UpdateBattle();
    // Returns every skeleton to its pool and destroys every fighter object, each once.
    void FinishBattle();

    // True while the target still stands after the hit.
    bool AttackTarget(View::HeroObjectBase& target, std::int64_t damage);
    // The hero's side and lane; the captain searches as an ally from the middle lane.
    View::HeroObjectBase* FindTarget(View::HeroObjectBase& hero);
    // A fighter that has not attacked yet looks first in the opposing lane `line`, then at the whole other side;
    // the nearest wins and ties keep the earlier fighter.
    View::HeroObjectBase* FindTarget(View::HeroObjectBase& hero, bool isEnemy, std::int32_t line);
    // Puts a placed fighter into a lane of its side and records the lane in its state.
    void AddHeroToGround(View::HeroObjectBase& hero, std::int32_t line);
    // A new fighter (a revived life, a summoned copy) that joins its side and lane at the next step.
    void AddCloneHero(View::HeroObject& hero);
    // A positive gain of maximum HP raises both totals of the side.
    void HPIncreased(std::int64_t diff, bool isEnemy);
    // Heals every living hero of the side; what they gain grows the side's totals.
    void HealSide(bool isEnemy, std::int64_t heal);
    void SetHolyPower(const View::HeroStateBattleTowerBase& state);
    void SetHolyPower(bool isEnemy);
    // n barrier charges on one random living hero of the side: its index, or -1.
    std::int32_t AddBarrierCountToHero(std::int32_t n, bool isEnemy);
    // One barrier as above, then one more on each other living hero by a roll of `chance` percent; how many got one.
    std::int32_t AddBarrierProbabilityAtLeastOne(float chance, bool isEnemy);
    std::int32_t TotalAliveHeros(bool isEnemy) const;
    // The lives still waiting on that side.
    std::int32_t TotalHasReviveHeros(bool isEnemy) const;

    // The sum of the first-clear touch-gold rewards up to the last cleared floor.
    std::int32_t TouchGoldBonus() const { return m_currentTouchGold.Value(); }

    // The fighters of each side in battle order; the captain is the first member.
    const std::vector<View::HeroObjectBase*>& Allies() const { return m_members; }
    const std::vector<View::HeroObjectBase*>& Enemies() const { return m_enemies; }
    std::int32_t AlliesCount() const { return static_cast<std::int32_t>(m_members.size()); }
    std::int32_t EnemiesCount() const { return static_cast<std::int32_t>(m_enemies.size()); }
    std::int32_t ParyMembers(bool isEnemy) const { return isEnemy ? EnemiesCount() : AlliesCount(); }
    const Lanes& AlliesPlace() const { return m_alliesPlace; }
    const Lanes& EnemiesPlace() const { return m_enemiesPlace; }
    View::SuperHeroObject* Captain() const { return m_Captain; }
    // The captain waits in its first state until the arena's countdown ends.
    void SetCaptainWaiting(bool waiting);

    std::int32_t CurrentFloor() const { return m_currentFloor; }
    const BattleTowerData* CurrentTowerData() const { return m_currentTowerData; }
    const BattleTowerInfo* CurrentTowerInfo() const { return m_currentTowerInfo; }
    // The next per-battle serial number; each life of a hero takes one.
    std::int64_t TakeHeroNumber() { return m_heroCounts++; }
    std::int64_t HeroCounts() const { return m_heroCounts; }
    std::int64_t TotalAlliesMaxHP() const { return m_totalAlliesMaxHP; }
    std::int64_t TotalAlliesRemainHP() const { return m_totalAlliesRemainHP; }
    std::int64_t TotalEnemiesMaxHP() const { return m_totalEnemiesMaxHP; }
    std::int64_t TotalEnemiesRemainHP() const { return m_totalEnemiesRemainHP; }
    std::int32_t AlliesHolyPower() const { return m_alliesHolyPower; }
    std::int32_t EnemiesHollyPower() const { return m_enemiesHollyPower; }
    bool IsFighting() const { return m_bIsFighting; }
    bool Win() const { return m_bWin; }
    bool IsCaptainAlive() const { return m_bIsCaptainAlive; }
    void CaptainDied() { m_bIsCaptainAlive = false; }
    bool WasClear() const { return m_wasClear; }
    bool WasGemReward() const { return m_wasGemReward; }
    std::int32_t LastRuneReward() const { return m_lastRuneReward; }
    bool AutoRepeat = false;
    // The time scale of tower fights, which the tower screen sets and restores after a pause or a burst.
    float CurrentTimeScale = 1.0f;

    // The fighters' states, made new at every switch and kept here until no step can still run in them.
    View::TowerFighterStates& States() { return *m_states; }
    // Dead hero objects kept until the battle is torn down (each once), and the fighters waiting to join.
    std::size_t DeadHeroObjectCount() const { return m_deadHeroObjects.size(); }
    std::size_t ClonedHeroCount() const { return m_clonedHeros.size(); }

    // The level of an enemy near the table's: within +-10 percent of `base`, truncated; below 2 it is 1.
    static std::int32_t genLevel(std::int32_t base, float draw);
    std::int32_t genLevel(std::int32_t base) const;

private:
    void prepareCaptain();
    void prepareAlly(const BattleTowerInfo* info);
    void makeAllyMember(std::int32_t type);
    void prepareEnemies(const BattleTowerData& data);
    View::HeroObject& makeEnemy(std::int32_t type, std::int32_t att, std::int32_t hp, std::int32_t craft,
        bool isEnhanced, bool isEpic, bool isUnique);
    void markDead(bool isEnemy, View::HeroObjectBase& fighter);
    void cleanDead(bool isEnemy);
    void applyCloneHeros();
    void win();
    void applyBaseReward();
    void applyClearReward();
    void TestGemReward();
    void calcTouchBonus();
    bool attackCaptain(std::int64_t damage);
    void stopAll();
    void giveCaptainModelBack();

    std::vector<View::HeroObjectBase*>& side(bool isEnemy) { return isEnemy ? m_enemies : m_members; }
    const std::vector<View::HeroObjectBase*>& side(bool isEnemy) const { return isEnemy ? m_enemies : m_members; }
    Lanes& lanes(bool isEnemy) { return isEnemy ? m_enemiesPlace : m_alliesPlace; }

    std::unique_ptr<BattleTowerDataFile> m_towerData;
    std::unique_ptr<BattleTowerInfoDataFile> m_towerInfo;
    const BattleTowerData* m_currentTowerData = nullptr;
    const BattleTowerInfo* m_currentTowerInfo = nullptr;
    std::int32_t m_currentFloor = 0;
    std::int64_t m_heroCounts = 0;
    std::int64_t m_totalAlliesMaxHP = 0;
    std::int64_t m_totalAlliesRemainHP = 0;
    std::int64_t m_totalEnemiesMaxHP = 0;
    std::int64_t m_totalEnemiesRemainHP = 0;
    View::SuperHeroObject* m_Captain = nullptr;
    std::vector<View::HeroObjectBase*> m_members;
    std::vector<View::HeroObjectBase*> m_enemies;
    Lanes m_alliesPlace;
    Lanes m_enemiesPlace;
    std::vector<View::HeroObjectBase*> m_deadMembers;
    std::vector<View::HeroObjectBase*> m_deadEnemies;
    std::vector<View::HeroObject*> m_clonedHeros;
    std::vector<View::HeroObject*> m_deadHeroObjects;
    std::int32_t m_alliesHolyPower = 0;
    std::int32_t m_enemiesHollyPower = 0;
    bool m_bIsFighting = false;
    bool m_bWin = false;
    bool m_bIsCaptainAlive = false;
    bool m_wasClear = false;
    bool m_wasGemReward = false;
    std::int32_t m_lastRuneReward = 0;
    std::int64_t m_lastGemRewardTiming = 0;
    QMModel::SecValueInt32 m_currentTouchGold;
    std::shared_ptr<Platform::HttpRequestHandle> m_push;
    std::unique_ptr<View::TowerFighterStates> m_states;
};

} // namespace Model

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "dungeon/DungeonMode.h"
#include "dungeon/IBattleHero.h"
#include "dungeon/ICaptainObject.h"
#include "dungeon/IMonsterObject.h"
#include "framework/link/Signal.h"
#include "framework/model/ModelBase.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The dungeon fight: the heroes in the battle field, the one monster view, every hit on the monster with the kill
// sequence on the killing hit, the monster's attacks on heroes and captain, and the group help of skills and items.
// Floors, gems, the battle clock and the battle record live in the saved records; nothing here is saved.
//
// A hit can land inside another loop over the same heroes (a counter-attack, a melee hit during an area attack),
// and a kill then empties the field. So every loop walks its own snapshot of the heroes and skips any that have
// left the field meanwhile; the hero views return heroes to their pool only late in the frame.
class BattleModel final : public QMModel::ModelBase<BattleModel> {
public:
    // Class number of damage that comes from no hero class (dungeon items and the like); no resistance matches it.
    static constexpr int NoClass = 22;
    static constexpr float AppearSeconds = 0.5f;

    BattleModel() = default;

    void loadDataFile() override { }
    void InitAsFirstPlay() override;

    // The monster view and the captain's view object register themselves when they start (none to unregister).
    void SetMonster(IMonsterObject* monster) { m_monster = monster; }
    void SetSuperHero(ICaptainObject* captain) { m_captain = captain; }
    ICaptainObject* Captain() const { return m_captain; }
    // The registered captain's current numbers; none without a captain or its state.
    std::optional<CaptainStats> CaptainState() const
    {
        return m_captain != nullptr ? m_captain->Stats() : std::nullopt;
    }

    void AddBattleField(IBattleHero& hero);
    void StartFight(IBattleHero& hero);
    const std::vector<IBattleHero*>& InFieldHeros() const { return m_allHeros; }
    bool IsInField(const IBattleHero& hero) const;
    // A hero that leaves the field without a monster's kill (it died otherwise, or its object goes): out of every
    // list of the field, no kill counted. Nothing for a hero not in the field.
    void LeaveField(IBattleHero& hero);
    std::size_t MovingHeroCount() const { return m_movingHeros.size(); }
    std::size_t FightingHeroCount() const { return m_fightingHeros.size(); }

    bool isFighting() const;
    bool isMonsterAlive() const;
    IMonsterObject* CurrentMonster() const { return m_monster; }
    IFightable* GetEnemy() const { return m_monster; }
    std::int32_t MonsterCharacteristic() const;
    void StunMonster(float seconds, bool fromSSClassHero);
    std::int64_t TotalDamagePerSecondWithoutCaptain() const;

    bool CaptainInField() const { return m_bCaptainIsInField; }
    void SetCaptainInField(bool inField) { m_bCaptainIsInField = inField; }
    std::int32_t HeroStateMarker() const { return m_iHeroStateMarker; }

    bool ChangeDungeonDifficulty(DungeonMode mode);
    void prepareBattle();
    void clearField();
    // `who` is the attacker's class, NoClass for items and classless damage.
    void AttackMonster(std::int64_t damage, int who, bool ignoreCaptainBuff);
    void RetireBoss();

    void AttackHero(std::int64_t damage);
    void AttackAllHero(std::int64_t damage);
    void DecreaseAllHeroHP(float percent);
    // The number of targets of a group monster by the normal floor.
    int MonsterAttackCount() const;
    // `number` field heroes, the near ones more likely; called with fewer than the field holds.
    std::vector<IBattleHero*> chooseTargetHeros(int number) const;

    void RescueHero(bool all);
    void AddBarrierCountToHero(int n);
    int AddBarrierProbabilityAtLeastOne(float percent);

    // The battle's notices to the field's views, which connect as they start.
    // A boss fight began (true) or ended (false).
    QMModel::Signal<bool> BossFightChanged;
    // The normal dungeon's last floor was cleared for the first time: its clear popup.
    QMModel::Signal<> DungeonCleared;
    // The normal dungeon's last floor was cleared: the field's cleared look.
    QMModel::Signal<> FieldCleared;
    // A floor was cleared: the floor counter reached and the gems it paid.
    QMModel::Signal<int, int> FloorAdvanced;
    // The field was emptied after a monster went: the damage rates changed.
    QMModel::Signal<> FightEnded;

private:
    // The held target of a single-target monster: a hero, the captain, or none.
    struct Target {
        IBattleHero* hero = nullptr;
        bool captain = false;
        bool Empty() const { return hero == nullptr && !captain; }
    };

    void killSequence();
    void advanceFloor();
    void attackSingle(std::int64_t damage);
    void attackGroup(std::int64_t damage);
    // Hits the captain when it stands in the battle field; a death is counted. True when it was hit.
    bool hitCaptainInField(std::int64_t damage);
    void hitVictims(const std::vector<IBattleHero*>& victims, std::int64_t damage);
    void removeFromField(IBattleHero& hero);
    void countKill();
    void bindRecordLevel(bool normalFloor);

    std::unordered_map<std::int64_t, IBattleHero*> m_movingHeros;
    std::unordered_map<std::int64_t, IBattleHero*> m_fightingHeros;
    std::vector<IBattleHero*> m_allHeros;
    IMonsterObject* m_monster = nullptr;
    ICaptainObject* m_captain = nullptr;
    Target m_currentTarget;
    // The battle record's own holder of heroes killed by this monster.
    std::shared_ptr<QMModel::SecValueInt32> currentKillCounter;
    bool m_bCaptainIsInField = false;
    std::int32_t m_iHeroStateMarker = 0;
};

} // namespace Model

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dungeon/IBattleHero.h"
#include "dungeon/IFightable.h"
#include "dungeon/view/HeroState.h"

namespace Model {
class HeroStat;
}

namespace View {

// A hero that can fight: its computed stats (one stat object handed from state to state), HP with healing above
// the maximum, barrier charges and timed barriers, hiding, the damage it deals with its critical hits, and what it
// does when hit, including the class reactions at a hit and at its death. The dungeon's fighting-ready states and
// the tower's and raid's fighters derive from it.
class HeroStateReadyForFight : public HeroState, public Model::IFightable, public Model::IFightingState {
public:
    static constexpr float PriestBarrierSeconds = 6.0f;

    // From a novice: its holder, serial number, touch bits and character, then the stats as the stores stand.
    void Initializer(std::int32_t type, HeroState& novice, HeroObjectBase* parent, HeroViewController* controller);
    // A new hero of the holder (an SS hero): a new serial number, no bonuses, NORMAL, the stats as they stand.
    void Initializer(std::int32_t type, std::shared_ptr<Model::HeroStatHolder> holder, HeroObjectBase* parent,
        HeroViewController* controller);
    // Every fight value of the previous state, the very same stat object included.
    void Initializer(std::int32_t type, const HeroStateReadyForFight& previous);

    std::int64_t MaxHP() const override;
    std::int64_t Damage() const override;
    float CriticalDamage() const;
    std::int32_t AttackDistance() const override;
    float MovingSpeed() const;
    float AttackSpeed() const override;
    std::int32_t Class() const override { return HeroStateBase::Class(); }
    std::int64_t CurrentHP() const override { return m_curHP.Value(); }
    std::int64_t HP() const { return m_curHP.Value(); }
    void SetHP(std::int64_t hp) { m_curHP.SetValue(hp); }
    Model::HeroStat& Stat() const { return *m_heroStat; }
    std::string ClassName() const;

    // The damage of the next hit, with its critical roll.
    virtual std::int64_t AttackDamage();
    bool WasCritical() const { return m_wasCritical; }
    bool Evade() override;
    bool Critical() override;
    float EvadeProbability() const;
    // True while it survives.
    bool UnderAttack(std::int64_t damage) override;
    void TranslateCurrentHP(float rate) override;
    void TranslateDamage(float rate) override;
    bool IsAlive() const override { return m_curHP.Value() > 0; }
    Engine::Transform& mTransform() const { return ownerTransform(); }

    void Hide(bool hide);
    bool IsHiding() const { return m_bIsHiding; }
    // Heals; what goes above the maximum raises it. Returns the HP bonus.
    std::int64_t Heal(std::int64_t hp);
    // Scales the maximum, keeping the share of HP.
    void MaxHPBonus(float rate);
    void AttackSpeedBonus(float rate);
    void Rescue() override;
    void RescueEffect();
    void AddBarrierWithEffect(int n);
    void FriendDead(int num) override;
    bool ApplyTouchBonus(std::int32_t type) override;

    std::int32_t BarrierCount() const { return m_barrierCount.Value(); }
    void SetBarrierCount(std::int32_t count) { m_barrierCount.SetValue(count); }
    float BarrierSecond() const { return m_barrierSecconds; }
    void SetBarrierSecond(float seconds) { m_barrierSecconds = seconds; }
    float PowerUpPoint() const { return m_fPowerUpPoint; }
    std::int64_t HPBonus() const { return m_hpBonus; }
    // After the death just taken the owner is returned 2 s later instead of at once.
    bool DelayDestory() const { return m_bDelayDestroy; }

    void Update() override;
    // A fighter is never rebuilt from a save: it positions its owner, then fails.
    void JustLoaded() override;
    void LoadSelf(QMModel::MemoryStream& stream, std::int32_t version) override;
    void SaveSelf(QMModel::MemoryStream& stream) const override;

    // The Merchant's gift and the Randomoner's; true when it happened.
    bool doMerchantSkill();
    bool doRandomonerkill();

protected:
    void Initialize() override;
    // A fighter of the tower or the raid: the holder and a fresh stat of it as it stands, full HP, no barrier,
    // nothing hidden; the stores' records, the buffs and the unique-hero mark are not touched.
    void loadStat(std::shared_ptr<Model::HeroStatHolder> holder);
    // One roll of the hero's class skill.
    bool trySkill();
    void refreshLabels();
    // A tower life copied from the one before keeps that life's stat.
    void setStat(std::shared_ptr<Model::HeroStat> stat) { m_heroStat = std::move(stat); }

private:
    void loadHeroWithCurrentStatus();
    void applyHeroStat();
    float minerBonus() const;

    QMModel::SecValueInt32 m_barrierCount;
    QMModel::SecValueInt64 m_curHP;
    std::shared_ptr<Model::HeroStat> m_heroStat;
    float m_barrierSecconds = 0;
    bool m_bIsHiding = false;
    float m_fPowerUpPoint = 0;
    std::int64_t m_hpBonus = 0;
    bool m_wasCritical = false;
    float m_barrierTimingForCleric = 0;
    bool m_bDelayDestroy = false;
    // This hero's unique life holds its class's unique-hero mark of the town's field: a tower or raid fighter's
    // unique life never does, so its death must not free a mark a dungeon hero holds.
    bool m_holdsUniqueMark = false;
};

} // namespace View

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/model/SecValueDice.h"
#include "framework/model/SecValueInt64.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/StatValue.h"

namespace Model {

class ValorkeepDataRow;

// The fighting stats of one hero, computed from its holder, the store tables, the balance constants, the store
// records and the rune bonuses. Damage is a StatValue so that later effects add percents to its stages.
class HeroStat {
public:
    static constexpr std::int64_t MaxHP = 90'000'000'000'000'000;
    static constexpr std::int64_t MaxDamage = 90'000'000'000'000'000;
    static constexpr std::int32_t DiceSize = 10000;

    // A stat of the holder, with its class's rune bonuses unless it is an SS hero.
    static std::unique_ptr<HeroStat> Load(std::shared_ptr<HeroStatHolder> holder);
    // Computes everything again from the own holder.
    void Reload();
    // Computes every field from the holder, without the rune bonuses. A unique holder loses its enhanced flag.
    void setStat(std::shared_ptr<HeroStatHolder> holder);
    std::unique_ptr<HeroStat> Clone() const;

    HeroStat();
    HeroStat(const HeroStat&) = delete;
    HeroStat& operator=(const HeroStat&) = delete;

    // HP x rate, truncated; a result below 0, not finite or above MaxHP is MaxHP.
    void TranslateHP(float rate);
    // Stage 1 of the damage gains trunc(rate x 100) - 100 percent.
    void TranslateDamage(float rate);
    void TranslateAttackSpeed(float rate) { m_attackSpeed *= rate; }
    void TranslateMovingSpeed(float rate) { m_movingSpeed *= rate; }
    bool Evade(float bonus) const { return m_evadeRate->Play(bonus); }
    bool Critical(float bonus) const { return m_criticalRate->Play(CriticalRateBonus + bonus); }
    // The hero state's character: STRONG 1, ANGRY 2, WEAK 3 and TIMID 4 change HP or damage.
    void ApplyCharacterCondition(int character);

    HeroStatHolder& Stat() const { return *m_statHolder; }
    std::int32_t Class() const { return m_statHolder->Class(); }
    std::int32_t AttLevel() const { return m_statHolder->AttLevel(); }
    std::int32_t HPLevel() const { return m_statHolder->HPLevel(); }
    std::int32_t CraftLevel() const { return m_statHolder->CraftLevel(); }
    bool IsEnhancedHero() const { return m_statHolder->IsEnhancedHero(); }
    bool IsEpicHero() const { return m_statHolder->IsEpicHero(); }
    bool IsUniqueHero() const { return m_statHolder->IsUniqueHero(); }
    bool IsSSClassHero() const { return m_statHolder->IsSSClassHero(); }
    std::int64_t Damage() const { return m_Damage->Value(); }
    StatValue& DamageStat() const { return *m_Damage; }
    std::int64_t HP() const { return m_HP.Value(); }
    std::int32_t AttackDistance() const { return m_attackDistance; }
    float AttackSpeed() const { return m_attackSpeed; }
    float MovingSpeed() const { return m_movingSpeed; }
    float CriticalDamage() const { return m_criiticalDamage + CriticalDamageBonus; }
    std::int32_t Grade() const { return m_Grade; }
    // Percent.
    float EvadaProbability() const { return m_evadeRate->Rate(); }
    float CriticalProbability() const { return m_criticalRate->Rate(); }

    // Percents of the balance constants for the holder's tier; 0 where the tier does not apply.
    std::int32_t UniqueDefaultBonus() const;
    std::int32_t UniqueLevelupBonus() const;
    std::int32_t EnhancedLevelupBonus() const;
    std::int32_t SSClassDefaultBonus(bool isATT) const;
    std::int32_t SSClassLevelupBonus(bool isATT) const;
    // The craftsmanship percent at the holder's craftsmanship level.
    std::int64_t getCraftBonus() const;
    // For an SS holder, the stat of each of its three material classes as the store stands (no runes step).
    std::vector<std::unique_ptr<HeroStat>> GetSSClassMaterials() const;

    std::int32_t m_attackDistance = 0;
    // Seconds per attack.
    float m_attackSpeed = 0.0f;
    float m_movingSpeed = 0.0f;
    // Percent added to every critical roll.
    float CriticalRateBonus = 0.0f;
    // Added to the critical damage multiplier.
    float CriticalDamageBonus = 0.0f;

private:
    void setStoreClassStat();
    void setSSClassStat();
    void applyRunes();
    std::int64_t getInitValue(int elem, const ValorkeepDataRow& row, std::int32_t level, std::int64_t bonus,
        std::int64_t equipment) const;

    std::shared_ptr<HeroStatHolder> m_statHolder;
    std::unique_ptr<StatValue> m_Damage;
    QMModel::SecValueInt64 m_HP;
    std::unique_ptr<QMModel::SecValueDice> m_criticalRate;
    std::unique_ptr<QMModel::SecValueDice> m_evadeRate;
    std::int32_t m_Grade = 0;
    float m_criiticalDamage = 0.0f;
};

} // namespace Model

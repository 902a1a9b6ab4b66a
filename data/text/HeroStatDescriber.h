#pragma once

#include <string>

namespace Model {

// The descriptions of a hero's eight stats for one class, store grade and store level, with a mark for the
// stats that improve. A description is a text key, or literal text around one key in braces ("{Key}+").
class HeroStatDescriber {
public:
    // Each getter gives the description in the current language; each setter replaces the pattern.
    std::string AttackSpeed() const { return translate(m_attSpeed); }
    std::string Frequency() const { return translate(m_freq); }
    std::string Damage() const { return translate(m_damage); }
    std::string HP() const { return translate(m_hp); }
    std::string GoldProfit() const { return translate(m_goldProfit); }
    std::string MovingSpeed() const { return translate(m_movSpeed); }
    std::string CriticalRate() const { return translate(m_criRate); }
    std::string CriticalPower() const { return translate(m_criPower); }
    void SetAttackSpeed(std::string pattern) { m_attSpeed = std::move(pattern); }
    void SetFrequency(std::string pattern) { m_freq = std::move(pattern); }
    void SetDamage(std::string pattern) { m_damage = std::move(pattern); }
    void SetHP(std::string pattern) { m_hp = std::move(pattern); }
    void SetGoldProfit(std::string pattern) { m_goldProfit = std::move(pattern); }
    void SetMovingSpeed(std::string pattern) { m_movSpeed = std::move(pattern); }
    void SetCriticalRate(std::string pattern) { m_criRate = std::move(pattern); }
    void SetCriticalPower(std::string pattern) { m_criPower = std::move(pattern); }

    bool AttackSpeedUp = false;
    bool FrequencyUp = false;
    bool DamageUp = false;
    bool HPUp = false;
    bool GoldProfitUp = false;
    bool MovingSpeedUp = false;
    bool CriticalRateUp = false;
    bool CriticalPowerUp = false;

    // The text of the key in braces with the text around it kept, or the text of the whole pattern as a key
    // when it holds no "{" followed later by a "}".
    static std::string translate(const std::string& pattern);

private:
    std::string m_attSpeed;
    std::string m_freq;
    std::string m_damage;
    std::string m_hp;
    std::string m_goldProfit;
    std::string m_movSpeed;
    std::string m_criRate;
    std::string m_criPower;
};

} // namespace Model

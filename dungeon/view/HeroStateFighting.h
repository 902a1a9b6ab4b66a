#pragma once

#include "dungeon/view/HeroStateReadyForFight.h"
#include "dungeon/view/StatePool.h"

namespace View {

// A hero at its place beside the monster: it attacks on its attack interval and lands each hit its class's hit
// moment after the attack begins, by a shot or (the Thief) at once; bursts of quick hits for the classes that have
// them. A hero scrolled out of view goes on fighting unseen.
class HeroStateFighting final : public HeroStateReadyForFight {
public:
    static constexpr std::int32_t StateType = 3;

    static HeroStateFighting& Get(const HeroStateReadyForFight& previous);

    void Initializer(std::int32_t type, const HeroStateReadyForFight& previous);
    void ReturnObject() override { StatePool<HeroStateFighting>::Return(*this); }
    void Update() override;
    void State_Complete() override;
    void JustLoaded() override;
    void LoadSelf(QMModel::MemoryStream& stream, std::int32_t version) override;
    void SaveSelf(QMModel::MemoryStream& stream) const override;

    std::int32_t AttackCount() const { return m_attackCount; }
    bool IsVisible() const { return m_bIsVisible; }
    bool IsBursting() const { return m_bFastAttacking; }

protected:
    void Initialize() override;

private:
    void Attack();
    void doRangeAttack(std::int64_t damage);
    void doMiliAttack(std::int64_t damage);
    void checkVisibility();
    void fightStartSkills();

    float m_attackTime = 0;
    bool m_bAttacking = false;
    bool m_bIsLoaded = false;
    float m_effectTiming = 0;
    std::int32_t m_attackCount = 0;
    bool m_bFastAttacking = false;
    std::int32_t m_iFastAttackRemainCount = 0;
    bool m_bIsVisible = true;
    Engine::Vector3 m_initPosition;
};

} // namespace View

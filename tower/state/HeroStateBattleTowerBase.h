#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/view/HeroStateReadyForFight.h"

namespace Model {
class BattleTowerModel;
}

namespace View {

class HeroObject;

// A tower hero (ally or enemy): its side, lane, target, stun and the lives still to come. It finds a target
// and fights it; each switch makes a new state that copies this one. A dying hero with a life left comes back in
// a copy of its object with new stats and a new serial number, so shots aimed at the old life are lost.
class HeroStateBattleTowerBase : public HeroStateReadyForFight {
public:
    static constexpr std::int32_t FindTargetState = 2;
    static constexpr std::int32_t FightingState = 3;

    // Loads the holder's stats for a new life: a life still to come is not this one, so the holder's enhanced
    // and unique flags are cleared first when those lives are pending.
    void LoadStat(std::shared_ptr<Model::HeroStatHolder> holder);
    // Binds the state to the object and makes it the object's state.
    void SetParent(HeroObject& hero);
    // This life's maximum HP and those of the lives still to come.
    std::int64_t AccumMaxHP() const;
    void ReviveToEnhancedHero();
    void ReviveToUniqueHero();
    // Everything of `src` this state goes on with; the stat and holder become copies of its own.
    void CopyStat(const HeroStateBattleTowerBase& src);
    void SetBoss();
    // Replaces what remains of a stun and shows it.
    void Stun(float seconds, bool fromSSClassHero);
    // A living target within 80 x (attack distance - 1) + 30.
    bool TargetIsClose() const;
    // The HP lost goes through the model's hit, so holy power may absorb it.
    void TranslateCurrentHP(float rate) override;
    bool UnderAttack(std::int64_t damage) override;
    bool IsAlive() const override { return m_isAlive; }
    void Update() override;
    void ReturnObject() override { }

    HeroObjectBase* Target() const { return m_Target; }
    bool IsBoss() const { return m_isBoss; }
    bool IsEnemy() const { return m_isEnemy; }
    std::int32_t Currentline() const { return m_curLine; }
    void SetCurrentline(std::int32_t line) { m_curLine = line; }
    std::int32_t AttackCount() const { return m_attackCount; }
    std::int32_t LifeCycle() const { return m_lifeCycle; }
    float StunSeconds() const { return m_fStunSeconds; }
    bool HasLifeLeft() const { return WillReviveToEnhanced || WillReviveToUnique; }
    HeroObject* Hero() const { return ParentHero(); }

    bool WillReviveToEnhanced = false;
    bool WillReviveToUnique = false;

protected:
    explicit HeroStateBattleTowerBase(bool isEnemy);
    HeroStateBattleTowerBase(std::int32_t whichState, const HeroStateBattleTowerBase& previous);

    // Hands the object to the state made from this one, with the life cycle raised; this state lives on until
    // its step returns.
    void attachNext(std::unique_ptr<HeroStateBattleTowerBase> next);
    // The model's pick for this hero; it turns to face a target on its left.
    void findTarget();
    // Faces left when the target lies left of it, right when it lies right.
    void setDirection();
    bool targetAlive() const;
    Model::BattleTowerModel& model() const;

    HeroObjectBase* m_Target = nullptr;
    bool m_isBoss = false;
    bool m_isAlive = true;
    bool m_isEnemy = false;
    std::int32_t m_curLine = 0;
    std::int32_t m_attackCount = 0;
    std::int32_t m_lifeCycle = 0;
    bool m_isRightDirection = true;
    float m_fStunSeconds = 0;

    // The base step: false while stunned, when nothing else runs.
    bool stepBase();

private:
    void revive(bool toUnique);
    void refreshFigure();
    // The next life in a copy of the object, joining at the next step.
    void comeBack(HeroObject& hero);
};

} // namespace View

#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/view/HeroStateReadyForFight.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace View {

class HeroObject;
class WorldRaidDragon;

// A hero in the raid fight, under every raid state: the dragon it goes for, the stun and the slowed attacks that
// the dragons lay on it, its death by the red breath, and how one state hands over to the next (a new state at
// every switch, copying this one). Heroes lose no HP in the raid.
//
// The states of a fight are kept until the fight is cleaned up, so a state replaced in its own step lives until
// that step returns, and a routine that outlives its state still finds it.
class HeroStateWorldRaidBase : public HeroStateReadyForFight {
public:
    // Seconds per attack below which a slowed hero still waits this long.
    static constexpr float SlowestAttack = 1.1f;
    static constexpr float SlowTint = 0.2f;
    static constexpr float SlowMarkHeight = 500;

    // A new state of type T of the running fight, kept until the fight is cleaned up.
    template <class T> static T& Make()
    {
        auto made = std::make_unique<T>();
        T& state = *made;
        keep(std::move(made));
        return state;
    }
    // Frees every state made for the fight; its heroes must have let go of them first.
    static void ReleaseAll();
    static std::size_t KeptCount();

    // The first state of a fighter: the holder's stats with the coin laboratory's bonus against the current
    // dragon, no stun, nothing done yet.
    void LoadStat(std::shared_ptr<Model::HeroStatHolder> holder);
    // Binds the state to the hero object and makes it its state.
    void SetParent(HeroObject& hero);
    // Everything the next state keeps of `src`.
    void CopyStat(const HeroStateWorldRaidBase& src);

    // The dragons' doing.
    // A hero not stunned now falls into its stunned pose; the stun grows by `seconds`, to at most `max` when
    // that is above 0.
    void Stun(float seconds, float max);
    void MakeSlowAttack(float seconds);
    // A knockback flight takes over from this state.
    void Knockback();
    void HitRedDragonSkill();
    bool IsDead() const { return m_bIsDead; }

    float StunSeconds() const { return m_fStunSeconds; }
    float SlowSeconds() const { return m_slowAttackSpeedDuration; }
    std::int32_t AttackCount() const { return m_attackCount; }
    std::int32_t LifeCycle() const { return m_lifeCycle; }
    WorldRaidDragon* Target() const { return m_Target.Get(); }
    const Engine::Vector3& TargetPosition() const { return targetPosition; }

    void Update() override;
    float AttackSpeed() const override;
    // The fight keeps its states: nothing goes back to a pool.
    void ReturnObject() override { }
    // Raid heroes take no touch bonuses.
    bool ApplyTouchBonus(std::int32_t) override { return false; }

protected:
    // The walk or idle loop the hero shows when a stun ends.
    virtual const char* idleAnimation() const { return "waiting"; }
    // Makes `next` the hero's state, copying this one; this state's life cycle grows by one after.
    void switchTo(HeroStateWorldRaidBase& next);
    // The hero object's field, where the fight stands.
    Engine::Transform* field() const;

    Engine::WeakRef<WorldRaidDragon> m_Target;
    Engine::Vector3 targetPosition;
    float m_fStunSeconds = 0;
    float m_slowAttackSpeedDuration = 0;
    std::int32_t m_attackCount = 0;
    std::int32_t m_lifeCycle = 0;
    bool m_bIsDead = false;
    // The fight this state belongs to (WorldRaidBattleModel::FightSerial).
    std::uint64_t m_fight = 0;

private:
    static void keep(std::unique_ptr<HeroStateWorldRaidBase> state);
    Engine::Routine dieNextFrame(std::uint64_t fight);
};

} // namespace View

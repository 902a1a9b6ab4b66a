/*
 * Carries what a raid hero takes from state to state: its target, stun, slowed attacks, counters,
 * death mark and the serial of its fight. LoadStat sets these up for the first state, and each
 * later switch goes through switchTo, which copies them into a freshly made state before the hero
 * object changes over. The dragons act through Stun, MakeSlowAttack, Knockback and
 * HitRedDragonSkill, and Update runs the two timers down. Work that finishes later compares the
 * stored serial with the running fight before it acts.
 */
#include "raid/state/HeroStateWorldRaidBase.h"

#include <algorithm>
#include <vector>

#include "data/StoreType.h"
#include "dungeon/ShotAim.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "raid/WorldRaidModel.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "raid/state/HeroStateWorldRaidFlyingKnockback.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

std::vector<std::unique_ptr<HeroStateWorldRaidBase>>& keptStates()
{
    // The list holds pointers, so references given out by Make stay valid while it grows, until
    // ReleaseAll clears it.
    static std::vector<std::unique_ptr<HeroStateWorldRaidBase>> states;
    return states;
}

void tint(HeroObject* hero, float redGreen)
{
    if (hero == nullptr) {
        return;
    }
    if (Skeletal::SkeletonAnimation* figure = hero->HeroAnimation()) {
        UI::Colour colour = figure->GetColour();
        // Only red and green change, so 0.2 leaves a bluish figure and 1 gives both channels back
        // in full.
        colour.r = redGreen;
        colour.g = redGreen;
        figure->SetColour(colour);
    }
}

} // namespace

void HeroStateWorldRaidBase::keep(std::unique_ptr<HeroStateWorldRaidBase> state)
{
    keptStates().push_back(std::move(state));
}

void HeroStateWorldRaidBase::ReleaseAll()
{
    keptStates().clear();
}

std::size_t HeroStateWorldRaidBase::KeptCount()
{
    return keptStates().size();
}

void HeroStateWorldRaidBase::LoadStat(std::shared_ptr<Model::HeroStatHolder> holder)
{
    HeroState::Initializer(0);
    loadStat(std::move(holder));
    SetNumber(Model::WorldRaidModel::HeroCounts++);
    Model::WorldRaidBattleModel& battle = Model::WorldRaidBattleModel::Instance();
    WorldRaidDragon* dragon = battle.GetEnemy();
    // Without a dragon the bonus is asked for raid -1.
    const std::int32_t raid = dragon != nullptr ? dragon->DragonType() : -1;
    Stat().DamageStat().Accum(0, Model::CoinResearchModel::Instance().WorldRaidEffect(Class(), raid));
    m_fStunSeconds = 0;
    m_slowAttackSpeedDuration = 0;
    // Starting at 1 keeps these classes from the opening TrySkill, which the fighting state calls
    // only while the count is 0.
    m_attackCount = Class() > HeroClass::LastStoreClass ? 1 : 0;
    m_lifeCycle = 0;
    m_bIsDead = false;
    m_Target = Engine::WeakRef<WorldRaidDragon>(dragon);
    // Later callbacks and routines carry this serial, so that one left over from an earlier fight
    // is recognised and dropped.
    m_fight = battle.FightSerial();
}

void HeroStateWorldRaidBase::SetParent(HeroObject& hero)
{
    Setup(&hero, hero.Controller);
    hero.ChangeFighterState(*this);
    if (Class() <= 22) {
        hero.setCharacterSkeleton();
    }
    hero.setHPLabelText();
}

void HeroStateWorldRaidBase::CopyStat(const HeroStateWorldRaidBase& src)
{
    HeroStateReadyForFight::Initializer(src.WhichState(), src);
    seeRightSide = src.seeRightSide;
    m_attackCount = src.m_attackCount;
    m_lifeCycle = src.m_lifeCycle;
    m_Target = src.m_Target;
    targetPosition = src.targetPosition;
    m_slowAttackSpeedDuration = src.m_slowAttackSpeedDuration;
    m_fStunSeconds = src.m_fStunSeconds;
    m_bIsDead = src.m_bIsDead;
    m_fight = src.m_fight;
}

void HeroStateWorldRaidBase::switchTo(HeroStateWorldRaidBase& next)
{
    // The copy comes before the change, so that the next state already has the stun, death mark
    // and counters when the hero object starts using it.
    next.CopyStat(*this);
    if (HeroObject* hero = ParentHero()) {
        hero->ChangeFighterState(next);
    }
}

Engine::Transform* HeroStateWorldRaidBase::field() const
{
    return m_parent != nullptr ? m_parent->GetTransform().Parent() : nullptr;
}

void HeroStateWorldRaidBase::Update()
{
    HeroStateReadyForFight::Update();
    const float dt = Engine::Time::DeltaTime();
    if (m_fStunSeconds > 0) {
        m_fStunSeconds -= dt;
        // This branch is reached only in the frame where the stun runs out, so the loop animation
        // starts once. The remainder is set to exactly 0, as the other states test for a value
        // above 0.
        if (m_fStunSeconds <= 0) {
            m_fStunSeconds = 0;
            if (m_parent != nullptr && !m_bIsDead) {
                m_parent->SetAnimation(idleAnimation(), true);
            }
        }
    }
    if (m_slowAttackSpeedDuration > 0) {
        m_slowAttackSpeedDuration -= dt;
        if (m_slowAttackSpeedDuration <= 0) {
            m_slowAttackSpeedDuration = 0;
            tint(ParentHero(), 1);
        }
    }
}

// The result is a waiting time between attacks, so a larger value means a slower hero. While
// slowed, 2 s becomes 2 * 2.1 = 4.2 s, and 0.8 s gives 0.72, which is under 1 and is replaced by
// 1.1 s.
float HeroStateWorldRaidBase::AttackSpeed() const
{
    const float s = HeroStateReadyForFight::AttackSpeed();
    if (m_slowAttackSpeedDuration <= 0) {
        return s;
    }
    const float slowed = s * (s + 0.1f);
    return slowed < 1 ? SlowestAttack : slowed;
}

void HeroStateWorldRaidBase::Stun(float seconds, float max)
{
    // The pose is started only when no stun is running, so a second stun lengthens the first
    // without restarting the animation.
    if (m_fStunSeconds <= 0 && m_parent != nullptr && !m_bIsDead) {
        m_parent->SetAnimation("dead", false);
    }
    m_fStunSeconds += seconds;
    if (max > 0) {
        // The limit applies to the total, not to the added part: with 2 s left, Stun(3, 4) ends at
        // 4 s. A max of 0 or less leaves the sum unlimited.
        m_fStunSeconds = std::min(m_fStunSeconds, max);
    }
}

void HeroStateWorldRaidBase::MakeSlowAttack(float seconds)
{
    tint(ParentHero(), SlowTint);
    // Repeated slows add up without a limit, and the tint stays until the whole sum has run out in
    // Update.
    m_slowAttackSpeedDuration += seconds;
    if (m_parent != nullptr) {
        const Engine::Vector3 at = m_parent->GetTransform().LocalPosition();
        HeroObject::Effect(Model::EffectType::BlueDragonSkill_Thunder, {at.x, at.y + SlowMarkHeight, at.z}, field());
    }
}

void HeroStateWorldRaidBase::Knockback()
{
    // A hero the breath has killed lies where it fell.
    if (m_bIsDead) {
        return;
    }
    switchTo(Make<HeroStateWorldRaidFlyingKnockback>());
    // The flight has already copied the old count, so this raises only the count of the replaced
    // state.
    ++m_lifeCycle;
}

void HeroStateWorldRaidBase::HitRedDragonSkill()
{
    if (m_bIsDead) {
        return;
    }
    HeroObject* hero = ParentHero();
    if (hero != nullptr) {
        HeroObject::Effect(Model::EffectType::RedDragonSkillDead, {}, &hero->GetTransform());
    }
    // The mark is set at once, before the routine's one-frame wait, so a second breath or a
    // knockback in between is ignored and the hero dies once.
    m_bIsDead = true;
    if (hero != nullptr) {
        hero->StartRoutine(dieNextFrame(m_fight));
    }
}

Engine::Routine HeroStateWorldRaidBase::dieNextFrame(std::uint64_t fight)
{
    co_await Engine::NextFrame();
    Model::WorldRaidBattleModel& battle = Model::WorldRaidBattleModel::Instance();
    // The hero is looked up after the wait, since it may have gone or the fight may have changed
    // during that frame.
    HeroObject* hero = ParentHero();
    if (hero == nullptr || !battle.IsCurrentFight(fight)) {
        co_return;
    }
    hero->SetAnimation("dead", false);
    battle.KillHero(*hero);
}

} // namespace View

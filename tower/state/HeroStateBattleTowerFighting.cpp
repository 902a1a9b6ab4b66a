/*
 * Runs a hero's attacks on its target. Attack starts a swing, and Update moves two clocks: one
 * from the start of the swing to its hit, the other from one attack to the next. When the hit is
 * due, hit chooses between a close blow, a shot and a miss. A close blow lands at once, while
 * shots and spells land later through callbacks that look at the victim again with standing. Once
 * the target is dead, out of reach or brought down, attachNext sends the hero back to looking for
 * one.
 */
#include "tower/state/HeroStateBattleTowerFighting.h"

#include "data/StoreType.h"
#include "dungeon/AttackEffectObject.h"
#include "dungeon/FireBallEffect.h"
#include "dungeon/HeroAttackEffect.h"
#include "dungeon/SummonAttackEffect.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WeakRef.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroStatHolder.h"
#include "shell/sound/SoundManager.h"
#include "tower/BattleTowerModel.h"
#include "tower/state/HeroStateBattleTowerFindTarget.h"
#include "tower/state/TowerFighter.h"
#include "tower/state/TowerFighterStates.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

constexpr float SpellSeconds = 1.5f;
constexpr float BeastStunSeconds = 3;

void playSound(SoundType type, float volume)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type, volume, false);
    }
}

// A fighter as a delayed hit finds it: still there, alive, and (when `number` is given) the same life.
HeroObjectBase* standing(const Engine::WeakRef<HeroObjectBase>& ref, std::optional<std::int64_t> number)
{
    HeroObjectBase* fighter = ref.Get();
    if (fighter == nullptr) {
        return nullptr;
    }
    // Without a number the life is not compared, as for the HighElfMagician's shots at a whole
    // side.
    if (!TowerFighter::IsAlive(*fighter) || (number && fighter->Number() != *number)) {
        return nullptr;
    }
    return fighter;
}

// A delayed hit of the shooter on the target; a target it brought down sends a fighting shooter looking again.
void land(const Engine::WeakRef<HeroObjectBase>& shooter, HeroObjectBase& target, std::int64_t damage)
{
    if (!Model::BattleTowerModel::Instance().AttackTarget(target, damage)) {
        // A delayed hit may land after the shooter has gone or changed its state, so the state is
        // looked up now; a shooter that no longer fights is left alone.
        if (HeroObjectBase* hero = shooter.Get()) {
            if (auto* fighting = hero->GetState<HeroStateBattleTowerFighting>()) {
                fighting->TargetDown();
            }
        }
    }
}

} // namespace

std::unique_ptr<HeroStateBattleTowerFighting> HeroStateBattleTowerFighting::Get(
    const HeroStateBattleTowerBase& previous)
{
    return std::make_unique<HeroStateBattleTowerFighting>(previous);
}

HeroStateBattleTowerFighting::HeroStateBattleTowerFighting(const HeroStateBattleTowerBase& previous)
    : HeroStateBattleTowerBase(FightingState, previous)
{
}

HeroState* HeroStateBattleTowerFighting::Clone()
{
    // Keep takes over ownership, so the returned pointer must not be deleted by the caller.
    return &model().States().Keep(Get(*this));
}

void HeroStateBattleTowerFighting::Initialize()
{
    HeroStateReadyForFight::Initialize();
    m_bAttacking = false;
    m_bFastAttacking = false;
    m_attackTime = 0;
    m_effectTiming = 0;
    m_iFastAttackRemainCount = 0;
    if (m_parent != nullptr) {
        m_parent->SetAnimation("waiting", true);
    }
    Attack();
    // CopyStat carries the count through each switch, so a hero that has already attacked does not
    // get its first-attack skill again with a new target.
    if (m_attackCount == 0) {
        TrySkill();
    }
}

void HeroStateBattleTowerFighting::TargetDown()
{
    attachNext(HeroStateBattleTowerFindTarget::Get(*this));
}

void HeroStateBattleTowerFighting::Attack()
{
    m_bAttacking = true;
    // The hit clock starts from 0 here, so the blow falls when the class's EffectTiming has
    // passed, not at the start of the swing.
    m_effectTiming = 0;
    HeroObject* hero = ParentHero();
    const std::int32_t type = Class();
    // Sets how many hits the burst has left, which hit counts down. It uses hero unchecked, so it
    // may be called only inside the null test below.
    auto burst = [this, hero](std::int32_t hits, float speed) {
        m_bFastAttacking = true;
        m_iFastAttackRemainCount = hits;
        if (Skeletal::SkeletonAnimation* skeleton = hero->HeroAnimation()) {
            skeleton->SetTimeScale(speed);
        }
    };
    if (hero != nullptr) {
        switch (type) {
        case HeroClass::Gunner:
            if (hero->TrySkill()) {
                burst(GunnerBurst, BurstSpeed * model().CurrentTimeScale);
            }
            break;
        case HeroClass::WitchDocter:
        case HeroClass::Alchemist:
        case HeroClass::HighPriest:
            hero->TrySkill();
            break;
        case HeroClass::Artillery:
            if (hero->TrySkill()) {
                burst(ArtilleryBurst, BurstSpeed);
            }
            break;
        case HeroClass::LordOfTerror:
            hero->TrySkill();
            hero->BlockSkill();
            break;
        case HeroClass::BeastFighter:
            // The skill is tried first, even when the target has died; a living target is needed
            // for the stun alone.
            if (hero->TrySkill() && targetAlive()) {
                if (auto* target = m_Target->GetState<HeroStateBattleTowerBase>()) {
                    target->Stun(BeastStunSeconds, true);
                }
            }
            break;
        default:
            break;
        }
    }
    setDirection();
    if (m_parent != nullptr) {
        m_parent->SetAnimation("attack", m_bFastAttacking);
    }
}

void HeroStateBattleTowerFighting::Update()
{
    if (!stepBase()) {
        return;
    }
    if (!directionSet) {
        directionSet = true;
        face(m_isRightDirection);
    }
    // This must come before the hit, which uses m_Target without testing it.
    if (!targetAlive()) {
        attachNext(HeroStateBattleTowerFindTarget::Get(*this));
        return;
    }
    // A burst runs the clock three times as fast: a class timing of 0.6 s is reached after 0.2 s,
    // and again after each hit, since hit sets the clock back to 0.
    const float dt = Engine::Time::DeltaTime() * (m_bFastAttacking ? BurstSpeed : 1.0f);
    if (m_bAttacking) {
        m_effectTiming += dt;
        // False from hit means that the target was out of reach and the hero already has its next
        // state, so this one must not start another attack.
        if (m_effectTiming >= Model::HeroAttackEffect::EffectTiming(Class()) && !hit()) {
            return;
        }
    }
    // The attack clock stands still during a burst; hit sets it to 0 when the last shot is done.
    if (!m_bFastAttacking) {
        m_attackTime += dt;
        if (m_attackTime >= AttackSpeed()) {
            // AttackSpeed is the time between attacks, so a smaller value means faster ones.
            // Subtracting it keeps the overshoot: with 1 s between attacks and the clock at 1.04,
            // the next wait starts at 0.04.
            m_attackTime -= AttackSpeed();
            Attack();
        }
    }
}

bool HeroStateBattleTowerFighting::hit()
{
    const std::int64_t damage = AttackDamage();
    const std::int32_t type = Class();
    if (!TargetIsClose()) {
        TowerFighter::ShowEvade(*m_Target);
        // A missed shot is still seen to fly, but its handler returns without doing damage.
        if (Model::HeroAttackEffect::IsRangeAttack(type)) {
            fire(false);
        }
        attachNext(HeroStateBattleTowerFindTarget::Get(*this));
        return false;
    }
    // Counted first: the hit may end this state (a target brought down), and the copy must know it attacked.
    ++m_attackCount;
    if (m_bFastAttacking) {
        m_effectTiming = 0;
        // A Gunner's burst counts 4, 3, 2, 1, 0 and ends with the fifth hit. The figure then
        // returns to the fight's normal time scale and waits for the next attack.
        if (--m_iFastAttackRemainCount <= 0) {
            m_attackTime = 0;
            m_bAttacking = false;
            m_bFastAttacking = false;
            if (Skeletal::SkeletonAnimation* skeleton = m_parent->HeroAnimation()) {
                skeleton->SetTimeScale(model().CurrentTimeScale);
            }
            m_parent->SetAnimation("waiting", true);
        }
    } else {
        m_bAttacking = false;
    }
    // The damage drawn above serves the close blow; a ranged attack draws its own for each shot.
    if (Model::HeroAttackEffect::IsRangeAttack(type)) {
        doRangeAttack();
    } else {
        doMiliAttack(damage);
    }
    return true;
}

void HeroStateBattleTowerFighting::State_Complete()
{
    // In a burst the attack animation has to go on until the last hit, so the end of one pass does
    // not bring back the waiting one.
    if (!m_bFastAttacking && m_parent != nullptr) {
        m_parent->SetAnimation("waiting", true);
    }
}

void HeroStateBattleTowerFighting::TrySkill()
{
    HeroObject* hero = ParentHero();
    const std::int32_t type = Class();
    if (hero == nullptr || !targetAlive()
        || (type != HeroClass::Magician && type != HeroClass::Witch && type != HeroClass::ElfArcher
            && type != HeroClass::Summoner)) {
        return;
    }
    // Four classes get as far as the skill call. For Witch and ElfArcher that call is all that
    // happens here; Magician and Summoner go on to launch a spell.
    if (!hero->TrySkill() || (type != HeroClass::Magician && type != HeroClass::Summoner)) {
        return;
    }
    const Engine::WeakRef<HeroObjectBase> shooter(m_parent);
    const Engine::WeakRef<HeroObjectBase> target(m_Target);
    const std::int64_t number = m_Target->Number();
    // Unlike a shot's, this damage is fixed at the launch: with Damage() at 200 the Magician's
    // spell does 600 and the Summoner's 1000.
    const std::int64_t damage = Model::CheckedMath::Mul(Damage(), type == HeroClass::Magician ? 3 : 5);
    // The callback holds weak references and plain values but not this, because the state may have
    // been replaced before the spell lands. The number keeps the spell from hitting a later life.
    auto onHit = [shooter, target, number, damage] {
        if (HeroObjectBase* victim = standing(target, number)) {
            land(shooter, *victim, damage);
        }
    };
    Engine::Transform* field = m_parent->GetTransform().Parent();
    const Engine::Vector3 from = m_parent->GetTransform().LocalPosition();
    Engine::Vector3 to = m_Target->GetTransform().LocalPosition();
    if (type == HeroClass::Magician) {
        to.y += 10;
        FireBallEffect::Make(field, from, to, SpellSeconds, onHit);
    } else {
        SummonAttackEffect::Make(field, from, to, SpellSeconds, onHit);
    }
}

void HeroStateBattleTowerFighting::doMiliAttack(std::int64_t damage)
{
    playSound(SoundType::SwordAttack1, SoundManager::DefaultVolume);
    // The number is the target's present one, so the check comes down to whether the target is
    // alive.
    if (HeroObjectBase* victim = standing(Engine::WeakRef<HeroObjectBase>(m_Target), m_Target->Number())) {
        land(Engine::WeakRef<HeroObjectBase>(m_parent), *victim, damage);
    }
}

void HeroStateBattleTowerFighting::doRangeAttack()
{
    if (Class() == HeroClass::Gunner) {
        playSound(SoundType::GunAttack, 0.3f);
    }
    if (Class() == HeroClass::HighElfMagician) {
        // Each living fighter of the other side gets a shot of its own, though hit measured the
        // reach to m_Target alone.
        for (HeroObjectBase* foe : m_isEnemy ? model().Allies() : model().Enemies()) {
            if (standing(Engine::WeakRef<HeroObjectBase>(foe), std::nullopt) != nullptr) {
                fireAt(*foe, true, std::nullopt);
            }
        }
        return;
    }
    fire(true);
}

void HeroStateBattleTowerFighting::fire(bool withHit)
{
    if (m_Target != nullptr) {
        fireAt(*m_Target, withHit, m_Target->Number());
    }
}

void HeroStateBattleTowerFighting::fireAt(HeroObjectBase& target, bool withHit, std::optional<std::int64_t> number)
{
    HeroObject* hero = ParentHero();
    if (hero == nullptr || hero->AttackEffect == nullptr) {
        return;
    }
    const Engine::WeakRef<HeroObjectBase> shooter(m_parent);
    const Engine::WeakRef<HeroObjectBase> aimed(&target);
    AttackEffectObject::Launch launch;
    launch.heroClass = Class();
    launch.anchor = &hero->AttackEffect->GetTransform();
    launch.isRightDirection = m_isRightDirection;
    launch.target = &target.GetTransform();
    launch.attackDistance = static_cast<float>(AttackDistance());
    launch.heroLevel = StatHolder().AttLevel();
    // Each shot's damage is drawn again when it lands; a shot of a missed attack flies without one.
    launch.attackHandler = [shooter, aimed, number, withHit] {
        if (!withHit) {
            return;
        }
        HeroObjectBase* from = shooter.Get();
        // The damage comes from the state the shooter has when the shot lands, so a switch during
        // the flight does no harm to it. The shooter need not be alive, but its object and a tower
        // state must still be there.
        auto* state = from != nullptr ? from->GetState<HeroStateBattleTowerBase>() : nullptr;
        HeroObjectBase* victim = standing(aimed, number);
        if (state != nullptr && victim != nullptr) {
            land(shooter, *victim, state->AttackDamage());
        }
    };
    try {
        AttackEffectObject::Fire(std::move(launch));
    } catch (const std::logic_error&) {
        // A fighter outside an arena (not placed yet) has nowhere to fly a shot.
    }
}

} // namespace View

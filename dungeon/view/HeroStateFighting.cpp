/*
 * Runs a hero's fight on two clocks: m_attackTime counts toward the next attack, and
 * m_effectTiming counts from the start of an attack to its hit. Attack starts the animation and
 * rolls the class skill, and Update lands the hit later as a shot or a melee blow. A successful
 * burst speeds up time and repeats the hit until its count runs out, while the attack clock stands
 * still. Damage goes on when the hero is scrolled out of view; only the display is switched off.
 */
#include "dungeon/view/HeroStateFighting.h"

#include <exception>

#include "data/StoreType.h"
#include "dungeon/AttackEffectObject.h"
#include "dungeon/BattleModel.h"
#include "dungeon/FireBallEffect.h"
#include "dungeon/HeroAttackEffect.h"
#include "dungeon/ShotAim.h"
#include "dungeon/SummonAttackEffect.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/CheckedMath.h"
#include "platform/log/Log.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

// A burst runs three times as fast as a normal attack.
constexpr float BurstSpeed = 3;
// Shared by the fireball and the summoned attack, whose damage is dealt by the callback handed to
// each.
constexpr float SpecialFlightSeconds = 1.5f;

} // namespace

HeroStateFighting& HeroStateFighting::Get(const HeroStateReadyForFight& previous)
{
    HeroStateFighting& state = StatePool<HeroStateFighting>::getObject();
    state.Initializer(StateType, previous);
    return state;
}

void HeroStateFighting::Initializer(std::int32_t type, const HeroStateReadyForFight& previous)
{
    // The base part takes over from the previous state; the fields below must be reset because a
    // pooled object still holds those of its last fight.
    HeroStateReadyForFight::Initializer(type, previous);
    m_bIsLoaded = false;
    m_attackTime = 0;
    m_effectTiming = 0;
    m_attackCount = 0;
    m_bAttacking = false;
    m_bFastAttacking = false;
    m_iFastAttackRemainCount = 0;
    m_bIsVisible = true;
}

void HeroStateFighting::Initialize()
{
    HeroObject* hero = ParentHero();
    Model::BattleModel& battle = Model::BattleModel::Instance();
    // Only a hero restored from a save is added to the battlefield here, and before StartFight is
    // called. The flag is then dropped so that the next use of this object does not repeat it.
    if (m_bIsLoaded && hero != nullptr) {
        battle.AddBattleField(*hero);
        m_bIsLoaded = false;
    }
    HeroStateReadyForFight::Initialize();
    if (Controller != nullptr && m_parent != nullptr) {
        const Engine::Vector3 inTown = Controller->InTownLayer(m_parent->GetTransform());
        // Stored negated; checkVisibility turns the sign back. It is taken once, so visibility is
        // judged by the place where the fight began.
        m_initPosition = {-inTown.x, -inTown.y, 0};
    }
    m_bAttacking = false;
    if (hero == nullptr) {
        return;
    }
    hero->SetAnimation("waiting", true);
    battle.StartFight(*hero);
    // The first attack starts at once, without waiting for an interval.
    Attack();
    fightStartSkills();
}

void HeroStateFighting::fightStartSkills()
{
    const std::int32_t type = Class();
    // trySkill stands last so that other classes do not roll here. For the ElfArcher the roll is
    // all that happens; the other two go on to launch an effect.
    if ((type != HeroClass::Magician && type != HeroClass::Summoner && type != HeroClass::ElfArcher) || !trySkill()) {
        return;
    }
    if (type == HeroClass::ElfArcher || Controller == nullptr || Controller->BattleField == nullptr
        || Controller->Monster == nullptr || m_parent == nullptr) {
        return;
    }
    Engine::Transform& field = Controller->BattleField->GetTransform();
    const Engine::Vector3 monster = Model::PositionIn(Controller->Monster->GetTransform(), field);
    const Engine::Vector3 hero = Model::PositionIn(m_parent->GetTransform(), field);
    // Fixed at launch; the captain's buff does not raise it.
    if (type == HeroClass::Magician) {
        // A Magician with damage 40 launches 120; a Summoner with the same damage launches 200.
        // The callback captures the number and not this state, which may be back in the pool when
        // the effect lands.
        const std::int64_t damage = Model::CheckedMath::Mul(Damage(), 3);
        FireBallEffect::Make(&field, {hero.x, hero.y + 100, 0}, monster, SpecialFlightSeconds,
            [damage] { Model::BattleModel::Instance().AttackMonster(damage, HeroClass::Magician, true); });
    } else {
        const std::int64_t damage = Model::CheckedMath::Mul(Damage(), 5);
        SummonAttackEffect::Make(&field, SummonAttackEffect::SummonPosition(m_parent->GetTransform(), field),
            {monster.x, monster.y + 30, 0}, SpecialFlightSeconds,
            [damage] { Model::BattleModel::Instance().AttackMonster(damage, HeroClass::Summoner, true); });
    }
}

void HeroStateFighting::Update()
{
    // Must come first: on the first frame it runs Initialize, which already starts an attack that
    // the code below then times.
    HeroStateReadyForFight::Update();
    // During a burst each second counts as three, in step with the skeleton's time scale: a hit
    // moment of 0.6 is reached after 0.2 seconds.
    const float dt = Engine::Time::DeltaTime() * (m_bFastAttacking ? BurstSpeed : 1.0f);
    if (m_bAttacking) {
        m_effectTiming += dt;
        const std::int32_t type = Class();
        if (m_effectTiming >= Model::HeroAttackEffect::EffectTiming(type)) {
            const std::int64_t damage = AttackDamage();
            if (Model::HeroAttackEffect::IsRangeAttack(type)) {
                doRangeAttack(damage);
            } else {
                doMiliAttack(damage);
            }
            if (m_bFastAttacking) {
                // The next hit of the burst is timed from zero while m_bAttacking stays set, so
                // Attack is not called again between hits.
                m_effectTiming = 0;
                --m_iFastAttackRemainCount;
                if (m_iFastAttackRemainCount <= 0) {
                    // The interval starts over when the burst ends, and the skeleton must return
                    // to normal speed or the waiting animation would run three times too fast.
                    m_attackTime = 0;
                    m_bFastAttacking = false;
                    m_bAttacking = false;
                    if (m_parent != nullptr) {
                        if (Skeletal::SkeletonAnimation* figure = m_parent->HeroAnimation()) {
                            figure->SetTimeScale(1);
                        }
                        m_parent->SetAnimation("waiting", true);
                    }
                }
            } else {
                // One hit for each normal attack; nothing more lands until Attack sets the flag
                // again.
                m_bAttacking = false;
            }
            ++m_attackCount;
        }
    }
    if (!m_bFastAttacking) {
        m_attackTime += dt;
        const float interval = AttackSpeed();
        if (interval > 0 && m_attackTime >= interval) {
            // Subtracting keeps the surplus: with an interval of 2, a clock of 2.1 goes on from
            // 0.1. At most one attack starts in a frame. An interval of zero or less starts none,
            // where otherwise each frame would attack.
            m_attackTime -= interval;
            Attack();
        }
    }
    checkVisibility();
}

void HeroStateFighting::Attack()
{
    m_bAttacking = true;
    m_effectTiming = 0;
    bool loop = false;
    HeroObject* hero = ParentHero();
    // If the skill roll fails nothing is changed, and the attack goes on as a normal one with a
    // single hit.
    const auto burst = [&](int hits) {
        if (trySkill()) {
            m_bFastAttacking = true;
            m_iFastAttackRemainCount = hits;
            loop = true;
            if (m_parent != nullptr) {
                if (Skeletal::SkeletonAnimation* figure = m_parent->HeroAnimation()) {
                    figure->SetTimeScale(BurstSpeed);
                }
            }
        }
    };
    switch (Class()) {
    case HeroClass::Witch:
    case HeroClass::WitchDocter:
    case HeroClass::Alchemist:
    case HeroClass::HighPriest:
        // The result is not needed here: the attack itself is the same whether the skill came off
        // or not.
        trySkill();
        break;
    case HeroClass::Gunner:
        burst(5);
        break;
    case HeroClass::Artillery:
        burst(3);
        break;
    case HeroClass::LordOfTerror:
        trySkill();
        if (hero != nullptr) {
            // Called whether or not the roll above succeeded.
            hero->BlockSkill();
        }
        break;
    case HeroClass::BeastFighter:
        if (trySkill()) {
            Model::BattleModel::Instance().StunMonster(3, true);
        }
        break;
    default:
        break;
    }
    if (m_parent != nullptr) {
        // A burst loops the animation through its hits; a normal attack plays it once, and
        // State_Complete then goes back to waiting.
        m_parent->SetAnimation("attack", loop);
    }
}

void HeroStateFighting::doRangeAttack(std::int64_t damage)
{
    const std::int32_t type = Class();
    if (type == HeroClass::Gunner) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySound(SoundType::GunAttack, 0.3f, false);
        }
    }
    HeroObject* hero = ParentHero();
    try {
        if (hero == nullptr || hero->AttackEffect == nullptr || Controller == nullptr
            || Controller->Monster == nullptr) {
            // Thrown to reach the handler below, so that a missing anchor or target and a failure
            // while firing end in the same fallback.
            throw std::logic_error("no shot anchor or target");
        }
        AttackEffectObject::Launch launch;
        launch.heroClass = type;
        launch.damage = damage;
        // Out of view the shot is still fired with its damage, only inactive.
        launch.isActive = m_bIsVisible;
        launch.anchor = &hero->AttackEffect->GetTransform();
        launch.isRightDirection = true;
        launch.target = &Controller->Monster->GetTransform();
        AttackEffectObject::Fire(launch);
    } catch (const std::exception& e) {
        // The hit lands all the same, without its picture.
        Platform::Log::Warning(std::string("A hero's shot was not made: ") + e.what());
        Model::BattleModel::Instance().AttackMonster(damage, type, false);
    }
}

void HeroStateFighting::doMiliAttack(std::int64_t damage)
{
    if (m_bIsVisible && m_parent != nullptr) {
        HeroObject::Effect(Model::EffectType::SwordAttack, {}, m_parent->GetTransform().Parent());
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->SwordAttack(0);
        }
    }
    // Outside the visibility test, so an unseen hero still deals its damage, at once and without a
    // projectile.
    Model::BattleModel::Instance().AttackMonster(damage, Class(), false);
}

void HeroStateFighting::checkVisibility()
{
    HeroObject* hero = ParentHero();
    if (hero == nullptr || Controller == nullptr) {
        return;
    }
    try {
        const float sx = Controller->ScrollOffset();
        const float w = Controller->ScrollWidth();
        const float hx = -m_initPosition.x;
        // A hero at x 300 has -300 stored, which gives hx 300; with offset -200 and width 640 the
        // view runs from 200 to 840, so it is visible.
        const bool visible = -sx <= hx && hx <= w - sx;
        if (visible != m_bIsVisible) {
            hero->ShowSkeleton(visible);
            hero->showHPGauge(visible);
            // Updated after both calls, so if one of them throws, the next frame tries the change
            // again.
            m_bIsVisible = visible;
        }
    } catch (const std::exception&) {
        Platform::Log::Error("Error!");
    }
}

void HeroStateFighting::State_Complete()
{
    // In a burst the looping attack animation also completes, and it must not be replaced by
    // waiting before the last hit.
    if (!m_bFastAttacking && m_parent != nullptr) {
        m_parent->SetAnimation("waiting", true);
    }
}

void HeroStateFighting::JustLoaded()
{
    // Read by Initialize at the first Update, which then registers the hero with the battle.
    m_bIsLoaded = true;
    if (Controller != nullptr && Controller->BattleField != nullptr && m_parent != nullptr) {
        m_parent->GetTransform().SetParent(&Controller->BattleField->GetTransform());
    }
    HeroStateReadyForFight::JustLoaded();
}

void HeroStateFighting::SaveSelf(QMModel::MemoryStream& bytes) const
{
    HeroStateReadyForFight::SaveSelf(bytes);
    // Only the attack clock is kept. A hit under way or a burst is not saved; after loading,
    // Initialize begins a fresh attack.
    QMModel::QMBinaryStream(bytes).Write(m_attackTime);
}

void HeroStateFighting::LoadSelf(QMModel::MemoryStream& bytes, std::int32_t version)
{
    HeroStateReadyForFight::LoadSelf(bytes, version);
    if (version == 0) {
        // Must follow the base fields, as SaveSelf appends the clock after them.
        m_attackTime = QMModel::QMBinaryStream(bytes).ReadSingle();
    }
}

} // namespace View

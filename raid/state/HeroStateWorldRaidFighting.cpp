/*
 * Runs a hero's attacks against the dragon as a timed cycle. Attack starts the animation and may
 * begin a skill; Update then waits for the class's effect moment, draws the damage and hands it to
 * doMiliAttack or doRangeAttack, while a second timer decides when the next Attack begins. A burst
 * replaces this rhythm with several quick hits, and finishBurst returns to the normal one. Damage
 * reaches the raid model only while the fight serial taken at launch still matches, because shots
 * and skill effects land later than they are fired.
 */
#include "raid/state/HeroStateWorldRaidFighting.h"

#include <exception>
#include <limits>

#include "data/StoreType.h"
#include "dungeon/AttackEffectObject.h"
#include "dungeon/FireBallEffect.h"
#include "dungeon/HeroAttackEffect.h"
#include "dungeon/ShotAim.h"
#include "dungeon/SummonAttackEffect.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroStat.h"
#include "heroes/SuperHeroModel.h"
#include "platform/log/Log.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "shell/sound/SoundManager.h"
#include "tower/view/BattleTowerEntranceViewController.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

constexpr float BeastFighterStun = 3;
constexpr float FireballAbove = 10;

void play(SoundType type, float volume)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type, volume, false);
    }
}

// A hit of the fight `fight` on its dragon, when that fight still runs.
void hitDragon(std::uint64_t fight, HeroStateReadyForFight& state, std::int64_t damage, bool critical)
{
    Model::WorldRaidBattleModel& battle = Model::WorldRaidBattleModel::Instance();
    if (battle.IsCurrentFight(fight)) {
        battle.AttackTarget(state, damage, critical);
    }
}

} // namespace

void HeroStateWorldRaidFighting::Initialize()
{
    HeroStateReadyForFight::Initialize();
    HeroObject* hero = ParentHero();
    if (hero != nullptr && hero->HPProgressFrame != nullptr) {
        hero->HPProgressFrame->Owner().SetActive(false);
    }
    m_attackTime = 0;
    m_effectTiming = 0;
    m_bAttacking = false;
    m_bFastAttacking = false;
    m_iFastAttackRemainCount = 0;
    if (m_fStunSeconds <= 0 && m_parent != nullptr && !m_bIsDead) {
        m_parent->SetAnimation("waiting", true);
    }
    // The first attack starts on entry instead of after a full interval.
    Attack();
    // The count is carried over by CopyStat, so a hero that has already struck and returns after a
    // knockback does not open with this skill again.
    if (m_attackCount == 0) {
        TrySkill();
    }
}

void HeroStateWorldRaidFighting::TrySkill()
{
    const std::int32_t type = Class();
    if (type != HeroClass::Magician && type != HeroClass::Witch && type != HeroClass::Summoner
        && type != HeroClass::ElfArcher) {
        return;
    }
    // The skill is tried for all four classes, but Witch and ElfArcher end here; only Magician and
    // Summoner go on to launch an effect.
    if (!trySkill() || type == HeroClass::Witch || type == HeroClass::ElfArcher) {
        return;
    }
    WorldRaidDragon* dragon = m_Target.Get();
    Engine::Transform* space = field();
    if (dragon == nullptr || space == nullptr || m_parent == nullptr) {
        return;
    }
    // Both points are converted into the field's space because the effect is created under that
    // transform.
    const Engine::Vector3 target = Model::PositionIn(dragon->GetTransform(), *space);
    const Engine::Vector3 from = Model::PositionIn(m_parent->GetTransform(), *space);
    const std::uint64_t fight = m_fight;
    HeroStateReadyForFight* self = this;
    if (type == HeroClass::Magician) {
        // The skill's damage is fixed at launch and lands marked as critical. With Damage() at 200
        // the Magician's fireball brings 600, and the Summoner's effect below, at five times,
        // 1000.
        const std::int64_t damage = Model::CheckedMath::Mul(Damage(), 3);
        FireBallEffect::Make(space, {from.x, from.y + 100, 0}, {target.x, target.y + FireballAbove, 0},
            SkillFlightSeconds, [fight, self, damage] { hitDragon(fight, *self, damage, true); });
    } else {
        const std::int64_t damage = Model::CheckedMath::Mul(Damage(), 5);
        SummonAttackEffect::Make(space, SummonAttackEffect::SummonPosition(m_parent->GetTransform(), *space),
            {target.x, target.y + 30, 0}, SkillFlightSeconds,
            [fight, self, damage] { hitDragon(fight, *self, damage, true); });
    }
}

// Begins an attack but deals no damage itself; the hit comes from Update once m_effectTiming
// reaches the class's moment. Resetting that timer here makes each attack wait its full lead time.
void HeroStateWorldRaidFighting::Attack()
{
    m_bAttacking = true;
    m_effectTiming = 0;
    bool loop = false;
    HeroObject* hero = ParentHero();
    const auto burst = [&](int hits, float speed) {
        // When the skill does not come off, the burst flags stay unset and the hero makes one
        // ordinary attack.
        if (!trySkill()) {
            return;
        }
        m_bFastAttacking = true;
        m_iFastAttackRemainCount = hits;
        // The animation has to repeat for the length of the burst; finishBurst ends the loop.
        loop = true;
        if (hero != nullptr) {
            if (Skeletal::SkeletonAnimation* figure = hero->HeroAnimation()) {
                figure->SetTimeScale(speed);
            }
        }
    };
    switch (Class()) {
    case HeroClass::Gunner:
        // The raid fights at the tower screen's time scale, as a tower Gunner's burst does.
        burst(5, BurstSpeed * BattleTowerEntranceViewController::CurrentTimeScale());
        break;
    case HeroClass::WitchDocter:
    case HeroClass::Alchemist:
    case HeroClass::HighPriest:
        trySkill();
        break;
    case HeroClass::Artillery:
        burst(3, BurstSpeed);
        break;
    case HeroClass::LordOfTerror:
        trySkill();
        // This runs whether or not the skill came off, as the result of trySkill is not looked at.
        if (hero != nullptr) {
            hero->BlockSkill();
        }
        break;
    case HeroClass::BeastFighter:
        if (trySkill()) {
            if (WorldRaidDragon* dragon = m_Target.Get()) {
                dragon->Stun(BeastFighterStun);
            }
        }
        break;
    default:
        break;
    }
    if (m_parent != nullptr) {
        m_parent->SetAnimation("attack", loop);
    }
}

void HeroStateWorldRaidFighting::Update()
{
    HeroStateWorldRaidBase::Update();
    // Both timers stand still during a stun, so an attack caught halfway goes on from where it
    // stopped.
    if (m_fStunSeconds > 0 || m_bIsDead) {
        return;
    }
    // In a burst time counts threefold: an effect moment of 0.6 s is reached after 0.2 s, and
    // again after each hit.
    const float dt = Engine::Time::DeltaTime() * (m_bFastAttacking ? BurstSpeed : 1.0f);
    if (m_bAttacking) {
        m_effectTiming += dt;
        const std::int32_t type = Class();
        if (m_effectTiming >= Model::HeroAttackEffect::EffectTiming(type)) {
            // The damage is drawn before the hit is passed on, because WasCritical is read
            // afterwards and has to speak of this draw.
            const std::int64_t damage = AttackDamage();
            if (type != HeroClass::Thief) {
                doRangeAttack(damage);
            } else {
                doMiliAttack(damage);
            }
            if (m_bFastAttacking) {
                // The timer starts over for the next hit of the burst, and m_bAttacking stays set
                // until the last one.
                m_effectTiming = 0;
                if (--m_iFastAttackRemainCount <= 0) {
                    finishBurst();
                }
            } else {
                m_bAttacking = false;
            }
            ++m_attackCount;
        }
    }
    // The interval does not run during a burst; finishBurst sets it to 0, so the wait for the next
    // attack begins after the last hit.
    if (!m_bFastAttacking) {
        m_attackTime += dt;
        const float interval = AttackSpeed();
        // An interval of 0 or less starts no further attacks; without this test one would begin
        // every frame.
        if (interval > 0 && m_attackTime >= interval) {
            // Subtracting keeps the overshoot, so frame length does not slow the rhythm: 1.02 s
            // against an interval of 1 s leaves 0.02 s for the next round.
            m_attackTime -= interval;
            Attack();
        }
    }
}

void HeroStateWorldRaidFighting::finishBurst()
{
    m_attackTime = 0;
    m_bFastAttacking = false;
    m_bAttacking = false;
    if (m_parent != nullptr) {
        if (Skeletal::SkeletonAnimation* figure = m_parent->HeroAnimation()) {
            // The figure goes back to the tower screen's current scale rather than to 1, because
            // that is the scale the raid runs at.
            figure->SetTimeScale(BattleTowerEntranceViewController::CurrentTimeScale());
        }
        m_parent->SetAnimation("waiting", true);
    }
}

std::int64_t HeroStateWorldRaidFighting::AttackDamage()
{
    std::int64_t damage = HeroStateReadyForFight::AttackDamage();
    if (Class() == HeroClass::DragonSlayer) {
        // Multiplying before dividing keeps the factor of 2.5 in whole numbers: 1000 becomes 25000
        // and then 2500, while 25 / 10 alone would give 2. A product at the 64-bit maximum counts
        // as overflow and yields MaxDamage instead of a tenth of that maximum.
        const std::int64_t product = Model::CheckedMath::Mul(damage, DragonSlayerNumerator);
        damage = product == std::numeric_limits<std::int64_t>::max() ? Model::HeroStat::MaxDamage
                                                                     : product / DragonSlayerDenominator;
    }
    // The buff is applied last, so it also multiplies the DragonSlayer's raised damage.
    return Model::CheckedMath::Truncate(
        static_cast<double>(damage) * static_cast<double>(Model::SuperHeroModel::Instance().DamageBuff()));
}

void HeroStateWorldRaidFighting::doMiliAttack(std::int64_t damage)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SwordAttack(0);
    }
    hitDragon(m_fight, *this, damage, WasCritical());
}

void HeroStateWorldRaidFighting::doRangeAttack(std::int64_t damage)
{
    const std::int32_t type = Class();
    if (type == HeroClass::Gunner) {
        play(SoundType::GunAttack, 0.3f);
    }
    // The mark is saved now because AttackDamage is called again on arrival and further attacks
    // may be drawn during the flight.
    const bool critical = WasCritical();
    const std::uint64_t fight = m_fight;
    HeroStateWorldRaidFighting* self = this;
    HeroObject* hero = ParentHero();
    WorldRaidDragon* dragon = m_Target.Get();
    try {
        if (hero == nullptr || hero->AttackEffect == nullptr || dragon == nullptr) {
            // Thrown to reach the handler below, so a missing anchor or dragon ends the same way
            // as a shot that fails to launch.
            throw std::logic_error("no shot anchor or dragon");
        }
        AttackEffectObject::Launch launch;
        launch.heroClass = type;
        launch.damage = damage;
        launch.anchor = &hero->AttackEffect->GetTransform();
        launch.isRightDirection = true;
        launch.target = &dragon->GetTransform();
        launch.attackDistance = static_cast<float>(AttackDistance());
        launch.heroLevel = StatHolder().AttLevel();
        // The damage is drawn again on arrival, with the firing draw's critical mark.
        launch.attackHandler = [fight, self, critical] {
            Model::WorldRaidBattleModel& battle = Model::WorldRaidBattleModel::Instance();
            // The serial is compared before the state is used, as the shot may arrive after its
            // fight has ended.
            if (battle.IsCurrentFight(fight)) {
                battle.AttackTarget(*self, self->AttackDamage(), critical);
            }
        };
        AttackEffectObject::Fire(launch);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("A raid hero's shot was not made: ") + e.what());
        // Without a shot the hit is dealt at once with the damage already drawn, so the attack
        // still counts.
        hitDragon(fight, *this, damage, critical);
    }
}

void HeroStateWorldRaidFighting::State_Complete()
{
    // A single attack returns to the waiting loop when its animation ends. A burst loops on its
    // own, and a stunned or dead hero has to keep its "dead" pose.
    if (!m_bFastAttacking && !m_bIsDead && m_fStunSeconds <= 0 && m_parent != nullptr) {
        m_parent->SetAnimation("waiting", true);
    }
}

} // namespace View

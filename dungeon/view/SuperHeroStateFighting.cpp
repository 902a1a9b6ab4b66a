/*
 * Drives the captain's attacks as a loop. Update starts a swing through attack, State_Complete
 * lands the blow when the animation ends, and the timer then runs up to the next swing.
 * m_bAttackAnimating links the two: it stops the timer during a swing and marks which completion
 * counts.
 */
#include "dungeon/view/SuperHeroStateFighting.h"

#include "data/CommonStatus.h"
#include "data/StoreType.h"
#include "dungeon/BattleModel.h"
#include "engine/Time.h"
#include "framework/model/QMBinaryStream.h"
#include "platform/random/Random.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

constexpr float SwordSoundDelay = 0.2f;

} // namespace

SuperHeroStateFighting::SuperHeroStateFighting()
    : SuperHeroState(Fighting)
{
}

SuperHeroStateFighting::SuperHeroStateFighting(const SuperHeroState& previous)
    : SuperHeroState(Fighting, previous)
{
}

void SuperHeroStateFighting::Initialize()
{
    SuperHeroState::Initialize();
    captain().SetAnimation("waiting", true);
    m_bAttackAnimating = false;
}

void SuperHeroStateFighting::Update()
{
    SuperHeroState::Update();
    if (m_bWaiting) {
        if (!Model::BattleModel::Instance().isMonsterAlive()) {
            return;
        }
        m_bWaiting = false;
        AttackTiming = 0;
        attack();
        return;
    }
    // The timer stands still during a swing, so a swing of 0.5 seconds with an attack speed of 1.5
    // gives a blow about every 2 seconds.
    if (m_bAttackAnimating) {
        return;
    }
    AttackTiming += Engine::Time::DeltaTime();
    if (AttackTiming >= AttackSpeed()) {
        // Subtracting keeps the overshoot: 1.52 against 1.5 carries 0.02 into the next wait.
        AttackTiming -= AttackSpeed();
        attack();
    }
}

void SuperHeroStateFighting::attack()
{
    m_bAttackAnimating = true;
    const bool first = Platform::Random::Instance().Range(0, 100) < 50;
    captain().SetAnimation(first ? "attack1" : "attack2", false);
}

void SuperHeroStateFighting::State_Complete()
{
    if (!m_bAttackAnimating) {
        return;
    }
    m_bAttackAnimating = false;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SwordAttack(SwordSoundDelay);
    }
    SuperHeroObject& owner = captain();
    owner.SetAnimation("waiting", true);
    // In tutorial mode the swing is shown but deals no damage outside the captain's step.
    if (m_bIsTutorialMode && Model::CommonStatus::Instance().TutorialState() != CaptainAppearStep) {
        return;
    }
    std::int64_t damage = Damage();
    if (Critical()) {
        // The cast cuts off the fraction: 25 damage at a factor of 1.5 becomes 37.
        damage = static_cast<std::int64_t>(static_cast<float>(damage) * CriticalDamage());
        owner.Critical();
    }
    Model::BattleModel::Instance().AttackMonster(damage, static_cast<int>(Model::StoreType::NumberOfClass), false);
}

void SuperHeroStateFighting::JustLoaded()
{
    placeInField();
    // Skips the wait for a monster, which would reset the attack timer read from the save.
    m_bWaiting = false;
    Model::BattleModel::Instance().SetCaptainInField(true);
}

void SuperHeroStateFighting::loadOwn(QMModel::QMBinaryStream& stream)
{
    AttackTiming = stream.ReadSingle();
}

} // namespace View

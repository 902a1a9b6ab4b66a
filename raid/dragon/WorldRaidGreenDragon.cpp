/*
 * Alternates between waiting and standing under a shield, and filters incoming damage by which of
 * the two holds. UpdateSelf asks for the next skill while waiting and runs the shield's clock
 * while it is up. m_bDoingSkill switches between them, and UnderAttack reads the same flag to
 * choose its rule. The looping attack animation calls renewShield through state_complete, but only
 * the clock ends the shield.
 */
#include "raid/dragon/WorldRaidGreenDragon.h"

#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroStateReadyForFight.h"
#include "engine/GameObject.h"
#include "framework/model/SecValueDice.h"
#include "heroes/CheckedMath.h"
#include "heroes/HeroModel.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

constexpr float AOEVolume = 0.6f;
constexpr float PhysicalMissRate = 10;
constexpr float MagicMissRate = 30;
// The shield's glow wraps the dragon's body, half its height above its feet.
constexpr Engine::Vector3 ShieldAt{20, 200, 0};

} // namespace

void WorldRaidGreenDragon::Initialize()
{
    m_skillInterval = SkillInterval;
    m_shieldDuration = ShieldSeconds;
    play("waiting", true);
    listenToSkeleton();
    m_bDoingSkill = false;
}

bool WorldRaidGreenDragon::UpdateSelf(float delta)
{
    if (!WorldRaidDragon::UpdateSelf(delta)) {
        return false;
    }
    // This branch returns first, so skillDue gets no delta while the shield stands.
    if (m_bDoingSkill) {
        m_curSkilDuration += delta;
        if (m_curSkilDuration >= m_shieldDuration) {
            play("waiting", true);
            m_bDoingSkill = false;
        }
        return true;
    }
    if (skillDue(delta)) {
        startSkill();
    }
    return true;
}

void WorldRaidGreenDragon::startSkill()
{
    m_bDoingSkill = true;
    // Has to be zero before renewShield, which subtracts it: the first glow gets 10 - 0 = 10 s,
    // and one renewed 4 s in gets 6 s.
    m_curSkilDuration = 0;
    play("attack", true);
    renewShield();
}

void WorldRaidGreenDragon::renewShield()
{
    // Each glow lasts as long as the shield has left.
    keepEffect(Model::EffectType::GreenDragonShield, ShieldAt, &GetTransform(), m_shieldDuration - m_curSkilDuration);
    playSound(SoundType::DragonGrowl, SoundManager::DefaultVolume);
}

void WorldRaidGreenDragon::state_complete(const std::string&)
{
    // Every loop of the roar, and the guard: the glow renews, the shield keeps its own time.
    if (m_bDoingSkill && m_bIsFighting) {
        renewShield();
    }
}

std::int64_t WorldRaidGreenDragon::UnderAttack(
    const HeroStateReadyForFight* state, std::int64_t damage, bool wasCritical)
{
    // Tested before the shield, so such a hit shows no miss effect either.
    if (damage == 0 || !m_bIsFighting) {
        return 0;
    }
    if (!m_bDoingSkill) {
        return damage;
    }
    if (!wasCritical) {
        ShowMissEffect();
        return 0;
    }
    // Without a hero state there is no class to roll for, and the critical hit lands for certain.
    if (state != nullptr) {
        const std::int32_t type = state->Class();
        const float missRate = Model::HeroModel::IsPhysicalAttack(type) ? PhysicalMissRate
            : Model::HeroModel::IsMagicAttack(type)                     ? MagicMissRate
                                                                        : 0.0f;
        // Other classes have a rate of 0 and skip the roll.
        if (missRate > 0 && QMModel::SecValueDice::Test(missRate)) {
            ShowMissEffect();
            return 0;
        }
    }
    // A critical hit of 500 that gets this far returns 5000.
    return Model::CheckedMath::Mul(damage, ShieldCriticalFactor);
}

void WorldRaidGreenDragon::AOESkill(bool isAll)
{
    strikeHeroes(isAll, 0);
}

void WorldRaidGreenDragon::strikeEffect(HeroObject& hero)
{
    HeroObject::Effect(Model::EffectType::GreenDragonSkill, heroSpot(hero), hero.GetTransform().Parent());
    playSound(SoundType::GreenDragonAOE, AOEVolume);
}

} // namespace View

/*
 * Splits the thunder into a start and a strike: startSkill raises m_bDoingSkill and plays the
 * attack once, and state_complete does the damage when an animation completes. While the flag is
 * up, UpdateSelf in the base class starts no further skill. Area attacks take a separate path,
 * through strikeHeroes and strikeEffect.
 */
#include "raid/dragon/WorldRaidGoldDragon.h"

#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "framework/model/SecValueDice.h"
#include "heroes/HeroModel.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/state/HeroStateWorldRaidBase.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

// The gold dragon's strike lands a moment after its flash.
constexpr float KnockbackDelay = 0.02f;

} // namespace

void WorldRaidGoldDragon::startSkill()
{
    m_bDoingSkill = true;
    playSound(SoundType::DragonGrowl, SoundManager::DefaultVolume);
    play("attack", false);
}

void WorldRaidGoldDragon::state_complete(const std::string&)
{
    // A completion that arrives with no skill under way must not strike anyone.
    if (!m_bDoingSkill) {
        return;
    }
    thunder();
    play("waiting", true);
    m_bDoingSkill = false;
}

void WorldRaidGoldDragon::thunder()
{
    for (HeroObject* hero : Model::WorldRaidBattleModel::Instance().HeroList()) {
        auto* state = hero != nullptr ? hero->GetState<HeroStateWorldRaidBase>() : nullptr;
        if (state == nullptr) {
            continue;
        }
        // Stays 0 for a hero who evades and for a class that is neither physical nor magic; stun
        // and effect share this length.
        float seconds = 0;
        // The roll uses four times the hero's own evade value, so 5 is tested as 20.
        if (QMModel::SecValueDice::Test(state->EvadeProbability() * EvadeFactor)) {
            hero->Evade();
        } else {
            const std::int32_t type = state->Class();
            seconds = Model::HeroModel::IsPhysicalAttack(type) ? PhysicalStunSeconds
                : Model::HeroModel::IsMagicAttack(type)        ? MagicStunSeconds
                                                               : 0.0f;
            state->Stun(seconds, 0);
        }
        playSound(SoundType::BossThunderMagic, SoundManager::DefaultVolume);
        keepEffect(Model::EffectType::StunLoop, {}, &hero->GetTransform(), seconds);
    }
}

void WorldRaidGoldDragon::AOESkill(bool isAll)
{
    strikeHeroes(isAll, KnockbackDelay);
}

void WorldRaidGoldDragon::strikeEffect(HeroObject& hero)
{
    playSound(SoundType::GoldDragonAOE, SoundManager::DefaultVolume);
    HeroObject::Effect(Model::EffectType::GoldDragonSKill, heroSpot(hero), hero.GetTransform().Parent());
}

} // namespace View

/*
 * Runs the blue dragon's frost and its area attack. startSkill raises the skill flag and plays the
 * attack animation; the slowing itself waits for state_complete, which the skeleton or the base
 * class's skill guard calls.
 */
#include "raid/dragon/WorldRaidBlueDragon.h"

#include <algorithm>
#include <numeric>

#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "heroes/HeroModel.h"
#include "platform/random/Random.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/state/HeroStateWorldRaidBase.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

constexpr float SkillVolume = 1;
// Fewer heroes than this and nobody is slowed.
constexpr std::size_t FewestToSlow = 3;

} // namespace

void WorldRaidBlueDragon::startSkill()
{
    m_bDoingSkill = true;
    play("attack", false);
    playSound(SoundType::DragonGrowl, SoundManager::DefaultVolume);
    playSound(SoundType::BlueDragonSkill, SkillVolume);
}

void WorldRaidBlueDragon::state_complete(const std::string&)
{
    // The looping "waiting" animation completes too, so without this test heroes would be slowed
    // after every idle loop.
    if (!m_bDoingSkill) {
        return;
    }
    slowSome();
    play("waiting", true);
    m_bDoingSkill = false;
}

void WorldRaidBlueDragon::slowSome()
{
    const std::vector<HeroObject*> heroes = Model::WorldRaidBattleModel::Instance().HeroList();
    std::vector<std::size_t> order(heroes.size());
    std::iota(order.begin(), order.end(), 0);
    Platform::Random& random = Platform::Random::Instance();
    // Shuffles indices from the back; Range leaves out its upper bound, so an entry may also stay
    // where it is. The first entries of the result are then a random choice without repeats.
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    }
    if (heroes.size() < FewestToSlow) {
        return;
    }
    // Whole division: 3 to 5 heroes give one slowed, 6 give two. A pick without a raid state is
    // skipped below and not replaced.
    const std::size_t slowed = heroes.size() / 3;
    for (std::size_t i = 0; i < slowed; ++i) {
        HeroObject* hero = heroes[order[i]];
        auto* state = hero != nullptr ? hero->GetState<HeroStateWorldRaidBase>() : nullptr;
        if (state == nullptr) {
            continue;
        }
        const std::int32_t type = state->Class();
        const float seconds = Model::HeroModel::IsMilliAttack(type) ? MeleeSlowSeconds
            : Model::HeroModel::IsRangeAttack(type)                 ? RangedSlowSeconds
                                                                    : 0.0f;
        keepEffect(Model::EffectType::BlueDragonSlowEffect, {}, &hero->GetTransform(), seconds);
        state->MakeSlowAttack(seconds);
    }
}

void WorldRaidBlueDragon::AOESkill(bool isAll)
{
    // With delay 0 the knockback follows the strike effect without a wait.
    strikeHeroes(isAll, 0);
}

void WorldRaidBlueDragon::strikeEffect(HeroObject& hero)
{
    HeroObject::Effect(Model::EffectType::BlueDragonSkill, heroSpot(hero), hero.GetTransform().Parent());
    playSound(SoundType::BlueDragonAOE, SoundManager::DefaultVolume);
}

} // namespace View

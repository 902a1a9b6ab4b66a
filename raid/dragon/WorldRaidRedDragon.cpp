/*
 * Runs two independent attacks: a breath aimed at one hero, and fireballs that knock heroes back
 * on landing. The breath's visual runs in a delayed routine, while its hit waits for the attack
 * animation to complete. Both the routine and the fireball callbacks carry the serial of the fight
 * they began in, and do nothing once that fight is no longer current. Heroes are held by weak
 * references across the flight and looked up again through raidState before they are touched.
 */
#include "raid/dragon/WorldRaidRedDragon.h"

#include <algorithm>

#include "dungeon/FireBallEffect.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "heroes/HeroModel.h"
#include "platform/random/Random.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/state/HeroStateWorldRaidBase.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

constexpr float BreathVolume = 0.5f;
constexpr float FlyingVolumeOne = 0.5f;
constexpr float FlyingVolumeAll = 0.7f;
constexpr float ExplosionVolumeOne = 0.5f;
constexpr float ExplosionVolumeAll = 0.7f;

} // namespace

void WorldRaidRedDragon::startSkill()
{
    m_bDoingSkill = true;
    play("attack", false);
    // The serial is read now, before the delay, so the routine can tell this fight from a later
    // one.
    StartRoutine(breathEffect(Model::WorldRaidBattleModel::Instance().FightSerial()));
}

Engine::Routine WorldRaidRedDragon::breathEffect(std::uint64_t fight)
{
    co_await Engine::WaitForSeconds(BreathDelay);
    if (!Model::WorldRaidBattleModel::Instance().IsCurrentFight(fight)) {
        co_return;
    }
    Engine::Transform* parent = GetTransform().Parent();
    // The effect hangs two levels above the dragon where that level exists, otherwise on its
    // direct parent.
    Engine::Transform* grandparent = parent != nullptr ? parent->Parent() : nullptr;
    HeroObject::Effect(Model::EffectType::RedDragonSkill, {}, grandparent != nullptr ? grandparent : parent);
}

void WorldRaidRedDragon::state_complete(const std::string&)
{
    if (!m_bDoingSkill) {
        return;
    }
    play("waiting", true);
    // Lowered before the hit, so that an early return in breathKillsOne still leaves the dragon
    // free to start its next skill.
    m_bDoingSkill = false;
    breathKillsOne();
}

void WorldRaidRedDragon::breathKillsOne()
{
    const std::vector<Engine::WeakRef<HeroObject>> heroes = heroSnapshot();
    if (heroes.empty()) {
        return;
    }
    Platform::Random& random = Platform::Random::Instance();
    // Range leaves out its upper bound, as the index draws below rely on, so 70 of the 100 values
    // from 0 to 99 prefer ranged heroes.
    const bool preferRanged = random.Range(0, 100) < PreferRangedBelow;
    // On a roll of 80 preferRanged is false, and the heroes who are not ranged become the
    // preferred group.
    std::vector<HeroStateWorldRaidBase*> preferred;
    std::vector<HeroStateWorldRaidBase*> others;
    for (const Engine::WeakRef<HeroObject>& hero : heroes) {
        if (HeroStateWorldRaidBase* state = raidState(hero)) {
            (Model::HeroModel::IsRangeAttack(state->Class()) == preferRanged ? preferred : others).push_back(state);
        }
    }
    // An empty preferred group gives way to the other, so the breath still finds a target when
    // only one kind is present.
    std::vector<HeroStateWorldRaidBase*>& candidates = preferred.empty() ? others : preferred;
    if (candidates.empty()) {
        return;
    }
    // Shuffles from the back: with three candidates, index 2 swaps with one of 0 to 2, then index
    // 1 with 0 or 1. The hero who ends up in front is hit.
    for (std::size_t i = candidates.size(); i > 1; --i) {
        std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    }
    playSound(SoundType::RedDragonSkill, BreathVolume);
    candidates.front()->HitRedDragonSkill();
}

void WorldRaidRedDragon::AOESkill(bool isAll)
{
    const UI::Widget* area = Model::WorldRaidBattleModel::Instance().HerosArea();
    if (area == nullptr) {
        return;
    }
    const Engine::Vector3 centre{static_cast<float>(area->Width()) / 2, static_cast<float>(area->Height()) / 2, 0};
    Engine::Transform* space = &area->GetTransform();
    const std::uint64_t fight = Model::WorldRaidBattleModel::Instance().FightSerial();
    if (isAll) {
        playSound(SoundType::MeteoFlying, FlyingVolumeAll, true);
        FireBallEffect::MakeBigOne(space, centre, {}, FireballSeconds, [this, fight] {
            if (Model::WorldRaidBattleModel::Instance().IsCurrentFight(fight)) {
                fireballLanded(true, {});
            }
        });
        return;
    }
    const std::vector<Engine::WeakRef<HeroObject>> heroes = heroSnapshot();
    if (heroes.empty()) {
        return;
    }
    const Engine::WeakRef<HeroObject> target
        = heroes[static_cast<std::size_t>(Platform::Random::Instance().Range(0, static_cast<int>(heroes.size())))];
    playSound(SoundType::MeteoFlying, FlyingVolumeOne, true);
    // The ball flies to where the hero stands now; the weak reference lets the landing find out
    // whether the hero is still there.
    FireBallEffect::Make(space, centre, heroSpot(*target.Get()), FireballSeconds, [this, fight, target] {
        if (Model::WorldRaidBattleModel::Instance().IsCurrentFight(fight)) {
            fireballLanded(false, target);
        }
    });
}

void WorldRaidRedDragon::fireballLanded(bool isAll, Engine::WeakRef<HeroObject> target)
{
    // Comes before the check for heroes, so the flying sound ends even when nobody is left to hit.
    stopSound(SoundType::MeteoFlying);
    const std::vector<Engine::WeakRef<HeroObject>> heroes = heroSnapshot();
    if (heroes.empty()) {
        return;
    }
    playSound(SoundType::MeteoExplosion, isAll ? ExplosionVolumeAll : ExplosionVolumeOne);
    if (!isAll) {
        // A target lost during the flight is not replaced by another hero.
        if (HeroObject* hero = raidState(target) != nullptr ? target.Get() : nullptr) {
            knockback(*hero);
        }
        return;
    }
    for (const Engine::WeakRef<HeroObject>& hero : heroes) {
        if (raidState(hero) != nullptr) {
            knockback(*hero.Get());
        }
    }
}

} // namespace View

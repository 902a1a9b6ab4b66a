/*
 * Launches a hero's attack and, for a ranged class, carries its picture from launch to impact.
 * Fire takes a flight from HeroAttackEffect, dresses a pooled or new object for it and gives the
 * flight a callback that ends in land. LateUpdate then advances the flight and copies its position
 * and frame to the object. land clears m_shot, puts the object back in the pool and runs the hit
 * last.
 */
#include "dungeon/AttackEffectObject.h"

#include <algorithm>
#include <stdexcept>

#include "data/CommonStatus.h"
#include "dungeon/EffectManager.h"
#include "dungeon/ShotAim.h"
#include "dungeon/link/IDungeonTowerLink.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "platform/random/Random.h"
#include "shell/link/IShellRaidLink.h"
#include "shell/link/IShellTowerLink.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

// A stepped shot outruns a timed one a little, so a tower volley lands before the next attack starts.
constexpr float SteppedSpeedFactor = 1.3f;
constexpr float BowVolume = 0.3f;

// Classes whose launch plays the default attack sound; classes 3 and 15 sound in land instead.
bool castsASpell(std::int32_t type)
{
    switch (type) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 16:
    case 17:
    case 18:
    case 20:
    case 21:
        return true;
    default:
        return false;
    }
}

void play(SoundType sound, float volume)
{
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(sound, volume, false);
    }
}

} // namespace

// Shots that have landed. The references are weak because an idle shot can be destroyed along with
// its field while it is still listed here.
std::vector<Engine::WeakRef<AttackEffectObject>> AttackEffectObject::m_pool;

void AttackEffectObject::RegisterPrefab()
{
    if (Engine::Resources::LoadPrefab(PrefabPath) != nullptr) {
        return;
    }
    Engine::Resources::RegisterPrefab(PrefabPath, [](Engine::GameObject& root) {
        auto& sprite = root.AddComponent<UI::Sprite>();
        // Wired here because Fire and show use m_sprite without a null test.
        root.AddComponent<AttackEffectObject>().m_sprite = &sprite;
    });
}

AttackEffectObject& AttackEffectObject::idleOne(Engine::Transform& field)
{
    // Dead entries go first, so that the Get() below cannot yield null.
    std::erase_if(m_pool, [](const Engine::WeakRef<AttackEffectObject>& shot) { return !shot; });
    if (!m_pool.empty()) {
        AttackEffectObject& shot = *m_pool.back().Get();
        m_pool.pop_back();
        // An idle shot still hangs under the field it last flew in.
        shot.GetTransform().SetParent(&field);
        return shot;
    }
    RegisterPrefab();
    return *Engine::Resources::LoadPrefab(PrefabPath)->Instantiate(&field).GetComponent<AttackEffectObject>();
}

void AttackEffectObject::Fire(Launch launch)
{
    if (launch.anchor == nullptr || launch.anchor->Parent() == nullptr || launch.anchor->Parent()->Parent() == nullptr
        || launch.target == nullptr) {
        throw std::logic_error("A shot needs a hero's anchor in a battle field and a target");
    }
    Model::HeroAttackEffect::Handler hit = launch.attackHandler
        ? std::move(launch.attackHandler)
        : Model::HeroAttackEffect::HitDungeonMonster(launch.heroClass, launch.damage);
    Model::HeroAttackEffect& flight = Model::HeroAttackEffect::GetEffect();
    if (!Model::HeroAttackEffect::IsRangeAttack(launch.heroClass)) {
        // A class without a ranged attack gets a flight with no path and a step of 0, and no
        // picture is made for it.
        flight.Active(launch.heroClass, launch.damage, {}, {}, 0, std::move(hit));
        return;
    }

    Engine::Transform& field = *launch.anchor->Parent()->Parent();
    AttackEffectObject& shot = idleOne(field);
    shot.m_class = launch.heroClass;
    shot.m_bIsActive = launch.isActive;
    shot.m_isOptimized = Model::CommonStatus::OptimizeMode();
    const Engine::Vector3 source = Model::ShotAim::Source(*launch.anchor, launch.heroClass, launch.isRightDirection);
    const Engine::Vector3 destination = Model::ShotAim::Destination(Model::PositionIn(*launch.target, field),
        Model::DungeonTowerLink->IsTowerShowing(), Platform::Random::Instance());
    const float flightSeconds = Model::HeroAttackEffect::getSpeed(launch.heroClass);
    // The time scale is sampled once, at launch. A reach of 300 with a flight time of 0.5 s at
    // time scale 1 gives 300 / 0.5 * 1.3 = 780; without a reach the step is 0.
    const float step = launch.attackDistance
        ? Engine::Time::TimeScale() * *launch.attackDistance / flightSeconds * SteppedSpeedFactor
        : 0;

    UI::Sprite& sprite = *shot.m_sprite;
    sprite.SetAtlas(launch.heroClass < FirstClassOfUI2 ? AtlasUI : AtlasUI2);
    sprite.SetEnabled(launch.isActive);
    // The pictures fly to the right, leaning with the aim; a hero facing left throws them mirrored and level.
    // A spinning shot looks alike either way round and only spins.
    const bool spins = Model::HeroAttackEffect::Spins(launch.heroClass);
    const bool mirrored = !launch.isRightDirection && !spins;
    sprite.SetFlipX(mirrored);
    // Set on each ranged launch, even to 0, because a pooled shot keeps the angle its last flight
    // or spin left.
    shot.GetTransform().SetLocalAngle(mirrored ? 0 : Model::ShotAim::Tilt(source, destination));
    const float scale = Model::HeroAttackEffect::Scale(launch.heroClass, launch.heroLevel);
    shot.GetTransform().SetLocalScale({scale, scale, 0});
    shot.GetTransform().SetLocalPosition(source);
    shot.Owner().SetActive(true);
    if (castsASpell(launch.heroClass)) {
        play(SoundType::DefaultAttack, SoundManager::DefaultVolume);
    }

    // Set before Active: should the hit run at once, land's clearing of m_shot stands and the show
    // below does nothing.
    shot.m_shot = &flight;
    // The callback holds a plain pointer, which is why OnDestroy cancels a flight that is still
    // under way.
    AttackEffectObject* const self = &shot;
    flight.Active(launch.heroClass, launch.damage, {source.x, source.y}, {destination.x, destination.y}, step,
        [self, hit = std::move(hit)]() mutable { self->land(std::move(hit)); });
    // Puts up the first frame now; a pooled shot would otherwise keep its old picture until
    // LateUpdate.
    shot.show();
}

void AttackEffectObject::show()
{
    if (m_shot == nullptr) {
        return;
    }
    const Engine::Vector2 at = m_shot->Position();
    GetTransform().SetLocalPosition({at.x, at.y, 0});
    if (m_bIsActive) {
        m_sprite->SetSpriteName(Model::HeroAttackEffect::SpriteName(m_class, m_shot->Frame()));
        m_sprite->MakePixelPerfect();
    }
}

void AttackEffectObject::LateUpdate()
{
    if (m_shot == nullptr) {
        return;
    }
    // The spin is a fixed angle per frame, not per second, so a paused game has to be tested for
    // here.
    if (m_bIsActive && Engine::Time::TimeScale() != 0 && Model::HeroAttackEffect::Spins(m_class)) {
        Engine::Transform& transform = GetTransform();
        transform.SetLocalAngle(transform.LocalAngle() - Model::HeroAttackEffect::SpinPerFrame);
    }
    // The hit may run inside Update and clear m_shot, so show tests it again.
    m_shot->Update(Engine::Time::DeltaTime(), Engine::Time::TimeScale());
    show();
}

// The order matters. The object is switched off and pooled before the hit runs, so a hit that
// fires another shot can reuse this very object. After hit() the members may already belong to
// that new flight, so nothing may touch them there.
void AttackEffectObject::land(Model::HeroAttackEffect::Handler hit)
{
    m_shot = nullptr;
    if (m_class == 3 || m_class == 15) {
        play(SoundType::BowAttack, BowVolume);
    }
    // m_isOptimized is the setting as it was at launch; changing it in mid-flight does not affect
    // this impact.
    if (m_bIsActive && !m_isOptimized) {
        const bool bigBattle = Shell::ShellTowerLink->IsFighting() || Shell::ShellRaidLink->IsFighting();
        const Engine::Vector3 at = GetTransform().LocalPosition();
        EffectManager::MakeEffect(bigBattle ? Model::EffectType::WitchAttack_High : Model::EffectType::WitchAttack,
            at.x, at.y, at.z, GetTransform().Parent());
    }
    Owner().SetActive(false);
    m_pool.emplace_back(this);
    hit();
}

void AttackEffectObject::OnDestroy()
{
    if (m_shot != nullptr) {
        m_shot->Cancel();
        m_shot = nullptr;
    }
}

} // namespace View

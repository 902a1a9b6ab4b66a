/*
 * Creates a raid dragon with its figure and runs what the kinds share: stun, area attack timer,
 * skill guard, hit numbers, timed effects and the attack that walks over the heroes. GetDragon
 * builds the object; UpdateSelf then advances the fight, and its first step that is not stunned
 * initialises the kind and lets hits count. Effects run on a second clock, LateUpdate, so they
 * keep expiring while the dragon is stunned. Attacks that span several frames hold weak references
 * and the fight's number, and check both after each wait.
 */
#include "raid/dragon/WorldRaidDragon.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/dragon/DragonDamageEffect.h"
#include "raid/dragon/WorldRaidBlueDragon.h"
#include "raid/dragon/WorldRaidGoldDragon.h"
#include "raid/dragon/WorldRaidGreenDragon.h"
#include "raid/dragon/WorldRaidRedDragon.h"
#include "raid/state/HeroStateWorldRaidBase.h"
#include "shell/sound/SoundManager.h"

namespace View {

namespace {

// Indexed by the dragon's kind number, so the order must match the kind constants.
constexpr const char* Names[WorldRaidDragon::NUMBER_OF_RAID]{"GreenDragon", "BlueDragon", "RedDragon", "GoldDragon"};
constexpr float FirstAOEMin = 3;
constexpr float FirstAOEMax = 5;
constexpr float NextAOEMin = 1;
constexpr float NextAOEMax = 8;
constexpr Engine::Vector3 StunMarkAt{-180, 430, 0};
constexpr const char* StunLayer = "Character";
constexpr float HeroStrikeGap = 0.02f;

void checkType(std::int32_t type)
{
    if (type < 0 || type >= WorldRaidDragon::NUMBER_OF_RAID) {
        throw std::invalid_argument("No raid dragon of kind " + std::to_string(type));
    }
}

WorldRaidDragon& addKind(Engine::GameObject& object, std::int32_t type)
{
    switch (type) {
    case WorldRaidDragon::GREEN_DRAGON:
        return object.AddComponent<WorldRaidGreenDragon>();
    case WorldRaidDragon::BLUE_DRAGON:
        return object.AddComponent<WorldRaidBlueDragon>();
    case WorldRaidDragon::RED_DRAGON:
        return object.AddComponent<WorldRaidRedDragon>();
    // Any other number ends up as gold, so the caller has to check the type first.
    default:
        return object.AddComponent<WorldRaidGoldDragon>();
    }
}

// Depth first, the object itself before its children; the first skeleton found wins, and null
// means the figure has none.
Skeletal::SkeletonAnimation* findSkeleton(Engine::Transform& root)
{
    if (auto* skeleton = root.Owner().GetComponent<Skeletal::SkeletonAnimation>()) {
        return skeleton;
    }
    for (Engine::Transform* child : root.Children()) {
        if (Skeletal::SkeletonAnimation* found = findSkeleton(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The layer is set widget by widget, so the whole tree below the root is walked.
void moveToLayer(Engine::Transform& root, const char* layer)
{
    for (UI::Widget* widget : root.Owner().GetComponents<UI::Widget>()) {
        widget->SetSortingLayer(layer);
    }
    for (Engine::Transform* child : root.Children()) {
        moveToLayer(*child, layer);
    }
}

} // namespace

std::string WorldRaidDragon::ResourcePath(std::int32_t type)
{
    checkType(type);
    return std::string("Prefab/WorldRaid/") + Names[type];
}

void WorldRaidDragon::RegisterPrefabs()
{
    for (std::int32_t type = 0; type < NUMBER_OF_RAID; ++type) {
        const std::string path = ResourcePath(type);
        if (Engine::Resources::LoadPrefab(path) == nullptr) {
            Layout::Register(path);
        }
    }
    DragonDamageEffect::RegisterPrefabs();
}

WorldRaidDragon& WorldRaidDragon::GetDragon(std::int32_t type)
{
    // Checked before anything is created, so a bad type leaves no half-built object in the scene.
    checkType(type);
    // Must come before the load below, whose result is used on the understanding that the template
    // exists.
    RegisterPrefabs();
    const Engine::Prefab* resource = Engine::Resources::LoadPrefab(ResourcePath(type));
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateObject("Dragon");
    WorldRaidDragon& dragon = addKind(object, type);
    // The figure is drawn at the size it is shown, so it keeps scale 1 under the dragon.
    Engine::GameObject& look = resource->Instantiate(&object.GetTransform());
    look.GetTransform().SetLocalPosition({});
    look.SetActive(true);
    // Has to be set before play, which does nothing without a skeleton. A figure with no skeleton
    // still gives a working dragon, only without animation.
    dragon.m_curAnimation = Engine::WeakRef<Skeletal::SkeletonAnimation>(findSkeleton(look.GetTransform()));
    dragon.play("waiting", true);
    dragon.m_curDragonType = type;
    dragon.m_aoeSKillInterval = Platform::Random::Instance().Range(FirstAOEMin, FirstAOEMax);
    dragon.DamageEffect = Engine::Resources::LoadPrefab(DragonDamageEffect::PrefabPath);
    dragon.MissEffect = Engine::Resources::LoadPrefab(DragonDamageEffect::MissPrefabPath);
    return dragon;
}

void WorldRaidDragon::play(const std::string& animation, bool loop)
{
    Skeletal::SkeletonAnimation* skeleton = m_curAnimation.Get();
    if (skeleton == nullptr) {
        return;
    }
    // A missing animation is logged and does not stop the fight. A skill whose animation failed to
    // start still reaches state_complete through the guard in UpdateSelf.
    try {
        skeleton->SetAnimation(animation, loop);
    } catch (const std::exception& e) {
        Platform::Log::Warning("A raid dragon cannot play " + animation + ": " + e.what());
    }
}

void WorldRaidDragon::listenToSkeleton()
{
    Skeletal::SkeletonAnimation* skeleton = m_curAnimation.Get();
    // A listener number of 0 means none is registered, so a second call does not make
    // state_complete run twice per animation.
    if (skeleton == nullptr || m_completeListener != 0) {
        return;
    }
    m_completeListener
        = skeleton->AddCompleteListener([this](const std::string& animation) { state_complete(animation); });
}

bool WorldRaidDragon::skillDue(float delta)
{
    m_curSkillInterval += delta;
    if (m_curSkillInterval < m_skillInterval) {
        return false;
    }
    // Restarts from 0 and drops the overshoot: with an interval of 5, a count that reaches 5.03
    // still waits a full 5 s for the next skill.
    m_curSkillInterval = 0;
    return true;
}

bool WorldRaidDragon::UpdateSelf(float delta)
{
    // While stunned, the area attack timer and the skill guard stand still, and a dragon not yet
    // initialised stays so.
    if (m_fStunTime > 0) {
        m_fStunTime -= delta;
        if (m_fStunTime > 0) {
            return false;
        }
        // The part of the step after the stun's end still counts: 0.3 s of stun and a step of 0.5
        // s leave -0.2, so the rest of the step runs with 0.2 s.
        delta = -m_fStunTime;
        m_fStunTime = 0;
    }
    // Happens once per dragon. As the flag is never cleared here, steps after FinishBattle do not
    // set it fighting again.
    if (!m_bInitialized) {
        m_bInitialized = true;
        m_bIsFighting = true;
        Initialize();
    }
    m_aoeSKillCurInterval += delta;
    if (m_aoeSKillCurInterval >= m_aoeSKillInterval) {
        // The count runs from 0 to 9 and wraps, so the attack made at 9, the tenth, strikes all
        // heroes and the next cycle starts at 0.
        const bool isAll = m_aoeSkillCount == AOEAllEvery - 1;
        m_aoeSkillCount = (m_aoeSkillCount + 1) % AOEAllEvery;
        // The timer and the next interval are set before the attack, and at most one area attack
        // starts per step, however long the step is.
        m_aoeSKillCurInterval = 0;
        m_aoeSKillInterval = Platform::Random::Instance().Range(NextAOEMin, NextAOEMax);
        AOESkill(isAll);
    }
    if (m_bDoingSkill) {
        m_skillDuration += delta;
        if (m_skillDuration > SkillGuardSeconds) {
            // The guard starts over, so a skill that outlasts it (the green shield) is renewed once per guard
            // time rather than at every frame after it.
            m_skillDuration = 0;
            Skeletal::SkeletonAnimation* skeleton = m_curAnimation.Get();
            // Completion is forced with the current animation's name, or an empty one without a
            // skeleton, so the kind ends its skill as if the animation had finished.
            state_complete(skeleton != nullptr ? skeleton->CurrentAnimation() : std::string());
        }
    } else {
        m_skillDuration = 0;
    }
    return true;
}

std::int64_t WorldRaidDragon::UnderAttack(const HeroStateReadyForFight*, std::int64_t damage, bool)
{
    // The base rule counts a hit in full, but gives 0 before the first fighting step and after
    // FinishBattle.
    return m_bIsFighting ? damage : 0;
}

void WorldRaidDragon::ShowDamageEffect(std::int64_t damage)
{
    if (DamageEffect == nullptr) {
        return;
    }
    // A number that cannot be made is only logged, so the failure does not reach the code that
    // counts the hit.
    try {
        Engine::GameObject& number = DamageEffect->Instantiate(&GetTransform());
        number.GetTransform().SetLocalPosition({});
        number.GetTransform().SetLocalScale({1, 1, 1});
        number.SetActive(true);
        if (auto* effect = number.GetComponent<DragonDamageEffect>()) {
            effect->Show(damage);
        }
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("No raid damage number: ") + e.what());
    }
}

void WorldRaidDragon::ShowMissEffect()
{
    if (MissEffect == nullptr) {
        return;
    }
    try {
        Engine::GameObject& miss = MissEffect->Instantiate(&GetTransform());
        miss.GetTransform().SetLocalPosition({});
        miss.GetTransform().SetLocalScale({1, 1, 1});
        miss.SetActive(true);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("No raid miss sign: ") + e.what());
    }
}

void WorldRaidDragon::Stun(float seconds)
{
    // Replaces the time left instead of adding to it: a stun of 2 s given with 3 s left ends in 2
    // s.
    m_fStunTime = seconds;
    if (Engine::GameObject* mark = keepEffect(Model::EffectType::StunLoop, StunMarkAt, &GetTransform(), seconds)) {
        moveToLayer(mark->GetTransform(), StunLayer);
    }
}

void WorldRaidDragon::FinishBattle()
{
    m_bIsFighting = false;
    play("waiting", true);
}

Engine::GameObject* WorldRaidDragon::keepEffect(
    Model::EffectType type, Engine::Vector3 at, Engine::Transform* parent, float seconds)
{
    Engine::GameObject* effect = HeroObject::Effect(type, at, parent);
    if (effect != nullptr) {
        keep(*effect, seconds);
    }
    return effect;
}

void WorldRaidDragon::keep(Engine::GameObject& effect, float seconds)
{
    // Held weakly, because the effect may be destroyed earlier, for instance together with the
    // hero it hangs under.
    m_particles.push_back({Engine::WeakRef<Engine::GameObject>(&effect), seconds});
}

void WorldRaidDragon::LateUpdate()
{
    const float dt = Engine::Time::DeltaTime();
    // An entry goes when its object is gone or its time is used up. With 0.05 s left and frames of
    // 0.02 s, the effect is destroyed in the third frame.
    std::erase_if(m_particles, [dt](Particle& particle) {
        Engine::GameObject* object = particle.object.Get();
        particle.seconds -= dt;
        if (object != nullptr && particle.seconds > 0) {
            return false;
        }
        if (object != nullptr) {
            object->Destroy();
        }
        return true;
    });
}

void WorldRaidDragon::OnDestroy()
{
    if (Skeletal::SkeletonAnimation* skeleton = m_curAnimation.Get(); skeleton != nullptr && m_completeListener != 0) {
        // The callback holds this dragon's pointer, so it must not stay on a skeleton that
        // outlives the dragon.
        skeleton->RemoveListener(m_completeListener);
    }
    // Kept effects may hang under heroes, as the blue dragon's slow effect does, so they would not
    // disappear with the dragon's own object.
    for (Particle& particle : m_particles) {
        if (Engine::GameObject* object = particle.object.Get()) {
            object->Destroy();
        }
    }
    m_particles.clear();
}

// Weak references, because the attack waits between heroes and any of them may be destroyed
// meanwhile. Null entries and heroes in another state are left out.
std::vector<Engine::WeakRef<HeroObject>> WorldRaidDragon::heroSnapshot()
{
    std::vector<Engine::WeakRef<HeroObject>> heroes;
    for (HeroObject* hero : Model::WorldRaidBattleModel::Instance().HeroList()) {
        const auto* state = hero != nullptr ? hero->GetState<HeroStateWorldRaidBase>() : nullptr;
        if (state != nullptr && !state->IsDead()) {
            heroes.emplace_back(hero);
        }
    }
    return heroes;
}

HeroStateWorldRaidBase* WorldRaidDragon::raidState(const Engine::WeakRef<HeroObject>& hero)
{
    HeroObject* object = hero.Get();
    auto* state = object != nullptr ? object->GetState<HeroStateWorldRaidBase>() : nullptr;
    return state != nullptr && !state->IsDead() ? state : nullptr;
}

void WorldRaidDragon::strikeHeroes(bool isAll, float knockbackDelay)
{
    std::vector<Engine::WeakRef<HeroObject>> heroes = heroSnapshot();
    // Has to precede the random pick, which needs at least one hero to index.
    if (heroes.empty()) {
        return;
    }
    if (!isAll) {
        const int pick = Platform::Random::Instance().Range(0, static_cast<int>(heroes.size()));
        heroes = {heroes[static_cast<std::size_t>(pick)]};
    }
    // The fight's number is taken now, so that the routine can tell later that this fight has
    // ended, even if a new one is already running.
    StartRoutine(
        strikeInTurn(std::move(heroes), knockbackDelay, Model::WorldRaidBattleModel::Instance().FightSerial()));
}

// Takes the list by value, so the routine owns it across its waits. With no knockback delay, three
// heroes are struck at about 0, 0.02 and 0.04 s.
Engine::Routine WorldRaidDragon::strikeInTurn(
    std::vector<Engine::WeakRef<HeroObject>> heroes, float knockbackDelay, std::uint64_t fight)
{
    const Model::WorldRaidBattleModel& battle = Model::WorldRaidBattleModel::Instance();
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (i > 0) {
            co_await Engine::WaitForSeconds(HeroStrikeGap);
        }
        if (!battle.IsCurrentFight(fight)) {
            co_return;
        }
        // A hero that left the fight since the attack began (killed, gone) is passed over.
        HeroObject* hero = raidState(heroes[i]) != nullptr ? heroes[i].Get() : nullptr;
        if (hero == nullptr) {
            continue;
        }
        strikeEffect(*hero);
        if (knockbackDelay > 0) {
            co_await Engine::WaitForSeconds(knockbackDelay);
            if (!battle.IsCurrentFight(fight)) {
                co_return;
            }
        }
        // Looked up again because the hero may have died or gone during the delay; the plain
        // pointer may be used only after this check.
        if (raidState(heroes[i]) != nullptr) {
            knockback(*hero);
        }
    }
}

void WorldRaidDragon::playSound(SoundType type, float volume, bool loop)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type, volume, loop);
    }
}

void WorldRaidDragon::stopSound(SoundType type)
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopSound(type);
    }
}

Engine::Vector3 WorldRaidDragon::heroSpot(const HeroObject& hero)
{
    // A local position, so an effect placed here belongs under the hero's parent, not under the
    // hero.
    return hero.GetTransform().LocalPosition();
}

void WorldRaidDragon::knockback(HeroObject& hero)
{
    if (auto* state = hero.GetState<HeroStateWorldRaidBase>()) {
        state->Knockback();
    }
}

} // namespace View

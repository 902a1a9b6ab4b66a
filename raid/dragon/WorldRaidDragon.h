#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/EffectType.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "platform/math/Vector3.h"
#include "raid/record/WorldRaid.h"
#include "shell/sound/SoundType.h"

namespace Engine {
class GameObject;
class Prefab;
class Transform;
} // namespace Engine
namespace Skeletal {
class SkeletonAnimation;
}

namespace View {

class HeroObject;
class HeroStateReadyForFight;
class HeroStateWorldRaidBase;

// The raid's dragon: it has no HP and deals no damage. It takes the heroes' hits as score (and refuses some),
// knocks heroes back with area attacks at random intervals, every tenth one on all heroes, and runs one timed
// skill of its kind. The four kinds derive from it; the raid battle model steps it while the fight runs.
class WorldRaidDragon : public Engine::Component {
public:
    // The raid kinds, as the raid status numbers them.
    static constexpr auto GREEN_DRAGON = static_cast<std::int32_t>(Model::WorldRaid::Type::GREEN_DRAGON);
    static constexpr auto BLUE_DRAGON = static_cast<std::int32_t>(Model::WorldRaid::Type::BLUE_DRAGON);
    static constexpr auto RED_DRAGON = static_cast<std::int32_t>(Model::WorldRaid::Type::RED_DRAGON);
    static constexpr auto GOLD_DRAGON = static_cast<std::int32_t>(Model::WorldRaid::Type::GOLD_DRAGON);
    static constexpr std::int32_t NUMBER_OF_RAID = Model::WorldRaid::NUMBER_OF_RAID;
    // A running skill is forced to its completion after this long.
    static constexpr float SkillGuardSeconds = 5;
    static constexpr int AOEAllEvery = 10;

    // "Prefab/WorldRaid/GreenDragon" and the others; throws std::invalid_argument outside the kinds.
    static std::string ResourcePath(std::int32_t type);
    // Registers the four dragons' templates, when not registered yet.
    static void RegisterPrefabs();
    // A new object "Dragon" in the active scene holding the kind's dragon, "waiting" looping, its first area
    // attack 3 to 5 s away. Throws std::invalid_argument outside the kinds.
    static WorldRaidDragon& GetDragon(std::int32_t type);

    // The hit number's and the miss sign's templates; the raid's own unless the arena gives others.
    const Engine::Prefab* DamageEffect = nullptr;
    const Engine::Prefab* MissEffect = nullptr;

    // One fighting step; false while stunned.
    virtual bool UpdateSelf(float delta);
    // What counts of a hit from a hero's raid state, or from the captain when `state` is none.
    virtual std::int64_t UnderAttack(const HeroStateReadyForFight* state, std::int64_t damage, bool wasCritical);
    void ShowDamageEffect(std::int64_t damage);
    void ShowMissEffect();
    void Stun(float seconds);
    // Stops fighting and waits.
    void FinishBattle();

    std::int32_t DragonType() const { return m_curDragonType; }
    Skeletal::SkeletonAnimation* Animation() const { return m_curAnimation.Get(); }
    bool IsFighting() const { return m_bIsFighting; }
    bool IsDoingSkill() const { return m_bDoingSkill; }
    float StunTime() const { return m_fStunTime; }
    float AOEInterval() const { return m_aoeSKillInterval; }
    float AOEElapsed() const { return m_aoeSKillCurInterval; }
    std::int32_t AOECount() const { return m_aoeSkillCount; }
    std::size_t ParticleCount() const { return m_particles.size(); }

protected:
    virtual void Initialize() = 0;
    // The skeleton finished an animation (every loop of a looping one).
    virtual void state_complete(const std::string& animation) = 0;
    virtual void AOESkill(bool isAll) = 0;
    void LateUpdate() override;
    void OnDestroy() override;

    void play(const std::string& animation, bool loop);
    // The skeleton's complete callback goes to state_complete.
    void listenToSkeleton();
    // An effect under `parent` kept for `seconds`; none in optimise mode.
    Engine::GameObject* keepEffect(
        Model::EffectType type, Engine::Vector3 at, Engine::Transform* parent, float seconds);
    void keep(Engine::GameObject& effect, float seconds);
    // The fighters as they stand now, dead ones left out: area attacks walk this copy.
    static std::vector<Engine::WeakRef<HeroObject>> heroSnapshot();
    // The hero's raid state while it is there and alive, else none.
    static HeroStateWorldRaidBase* raidState(const Engine::WeakRef<HeroObject>& hero);
    static void knockback(HeroObject& hero);

    // Counts the wait for the kind's own skill: true, the count restarted, once m_skillInterval has passed.
    bool skillDue(float delta);

    // The area attack of the green, blue and gold kinds: one random hero, or every hero in turn 0.02 s apart,
    // each struck by the kind's effect and sound and, `knockbackDelay` later, knocked back.
    void strikeHeroes(bool isAll, float knockbackDelay);
    static void playSound(SoundType type, float volume, bool loop = false);
    static void stopSound(SoundType type);
    // The hero's position in its field, where the attacks on it show.
    static Engine::Vector3 heroSpot(const HeroObject& hero);
    // The kind's effect and sound on a struck hero.
    virtual void strikeEffect(HeroObject& hero) { (void)hero; }

    struct Particle {
        Engine::WeakRef<Engine::GameObject> object;
        float seconds;
    };
    std::vector<Particle> m_particles;
    Engine::WeakRef<Skeletal::SkeletonAnimation> m_curAnimation;
    std::int32_t m_curDragonType = GREEN_DRAGON;
    float m_fStunTime = 0;
    float m_aoeSKillInterval = 0;
    float m_aoeSKillCurInterval = 0;
    std::int32_t m_aoeSkillCount = 0;
    bool m_bInitialized = false;
    bool m_bIsFighting = false;
    bool m_bDoingSkill = false;
    float m_skillDuration = 0;
    // The kind's own skill: its interval (set as the dragon starts) and the time since the last.
    float m_skillInterval = 0;
    float m_curSkillInterval = 0;

private:
    Engine::Routine strikeInTurn(
        std::vector<Engine::WeakRef<HeroObject>> heroes, float knockbackDelay, std::uint64_t fight);

    int m_completeListener = 0;
};

} // namespace View

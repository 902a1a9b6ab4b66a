#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ProjectileFlight.h"

namespace Model {

// The pooled ranged-attack projectile of every hero class in all three battles: its per-class sprite, flight
// time, hit timing and launch offset, and its flight to the target, after which the attack lands. The hero views
// place and draw it; this holds what it does.
//
// A projectile that lands goes back to the pool, but it may land inside a loop that still holds it (a kill sends
// every hero home while projectiles are in flight), so it is handed out again only from the next frame on.
class HeroAttackEffect {
public:
    using Handler = std::function<void()>;

    // An idle projectile of an earlier frame, or a new one.
    static HeroAttackEffect& GetEffect();
    // Every projectile ever made; they are never destroyed, only reused.
    static std::size_t PoolSize();
    static std::size_t IdleCount();

    // Seconds from the start of the attack animation to the hit; throws std::out_of_range for class 22 and any
    // class outside 0 .. 30.
    static float EffectTiming(std::int32_t type);
    // The class fires a projectile (every class with a sprite; the Thief hits in melee).
    static bool IsRangeAttack(std::int32_t type);
    // The Priest's, the Merchant's and the Alchemist's shots spin clockwise by this many degrees a frame while
    // they are shown; the others keep the lean they were launched with.
    static constexpr float SpinPerFrame = 30;
    static bool Spins(std::int32_t type);
    // Flight seconds: the class's, or 0.1 outside 1 .. 30.
    static float getSpeed(std::int32_t type);
    // The launch offset from the hero's anchor, for classes 1 .. 21; (10, 0) for every other class.
    static Engine::Vector2 Offset(std::int32_t type);
    // The sprite of a frame, cycling through the class's frames; empty for a class without one.
    static std::string SpriteName(std::int32_t type, int frame);
    // The projectile's base scale for a hero of `weaponLevel`: +1 % every 50 levels up to double, times 0.8, and
    // larger for the classes whose shots are small pictures.
    static float Scale(std::int32_t type, std::int32_t weaponLevel);

    // Launches a shot of `type`. Without a stepped speed (`stepPerFrame` of 1 or less) it flies for the class's
    // flight time; otherwise that many units a frame. A class without a projectile lands at once. `onHit` runs on
    // landing; none means the dungeon monster takes `damage` from the class.
    void Active(std::int32_t type, std::int64_t damage, Engine::Vector2 source, Engine::Vector2 destination,
        float stepPerFrame, Handler onHit);
    // One late-frame step; nothing while the game's time scale is 0.
    void Update(float deltaSeconds, float timeScale);
    // Drops a flight whose picture has gone (its scene closed): back to the pool without a hit.
    void Cancel();
    // What a shot without a handler does on landing: the dungeon monster takes `damage` from the class.
    static Handler HitDungeonMonster(std::int32_t type, std::int64_t damage);

    bool IsFlying() const { return m_flight.has_value(); }
    Engine::Vector2 Position() const { return m_flight ? m_flight->Position() : Engine::Vector2{}; }
    int Frame() const { return m_frame; }

private:
    HeroAttackEffect() = default;
    void land();
    void release();

    std::int32_t m_class = 0;
    std::int64_t m_damage = 0;
    std::optional<ProjectileFlight> m_flight;
    Handler m_attackHandler;
    int m_frame = 0;
    long m_releasedFrame = -1;
    int m_calls = 0;

    static std::vector<std::unique_ptr<HeroAttackEffect>> s_all;
    static std::vector<HeroAttackEffect*> m_pool;
};

} // namespace Model

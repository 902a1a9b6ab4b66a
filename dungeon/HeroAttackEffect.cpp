/*
 * Runs the heroes' attack shots from launch to hit, with pictures and timings looked up by class
 * number. GetEffect hands out a pooled shot, Active aims it, Update moves it, and land puts it
 * back and runs the hit handler. A class without a projectile lands inside Active itself. s_all
 * owns the shots, while m_pool holds plain pointers to the idle ones, so a shot must be in m_pool
 * at most once.
 */
#include "dungeon/HeroAttackEffect.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "data/StoreType.h"
#include "dungeon/BattleModel.h"
#include "engine/Time.h"

namespace Model {

namespace {

struct ClassShot {
    std::string_view sprite;
    int frames;
    // The frame names: the prefix, then the frame number; empty for a one-picture shot.
    std::string_view format;
    // The flight time that getSpeed returns, used when Active gets a step per frame of 1 or less.
    float flight;
    float hit;
    Engine::Vector2 offset;
};

// Marks a class that has no hit time; EffectTiming throws for it.
constexpr float NoHitTiming = -1;

// By StoreType 0 .. 30; class 22 is "no class".
constexpr std::array<ClassShot, 31> Shots{{
    {"effect_warrior0", 3, "effect_warrior", 0.1f, 0.4f, {10, 0}},
    {"effect_magician0", 4, "effect_magician", 0.5f, 0.2f, {5, 0}},
    {"", 0, "", 0.1f, 0.4f, {10, 0}},
    {"effect_archer0", 4, "effect_archer", 0.6f, 0.2f, {-10, -10}},
    {"effect_lancer0", 3, "effect_lancer", 0.1f, 0.4f, {10, 0}},
    {"effect_witch0", 3, "effect_witch", 0.4f, 0.2f, {0, -20}},
    {"effect_summoner0", 3, "effect_summoner", 0.8f, 0.2f, {0, 0}},
    {"effect_blackmagician0", 3, "effect_blackmagician", 0.6f, 0.2f, {-20, 15}},
    {"effect_socerer0", 4, "effect_socerer", 0.4f, 0.2f, {-5, 25}},
    {"effect_knight0", 3, "effect_knight", 0.1f, 0.4f, {10, 0}},
    {"effect_fighter0", 3, "effect_fighter", 0.1f, 0.4f, {10, 0}},
    {"effect_necromancer0", 3, "effect_necromancer", 0.3f, 0.2f, {5, -13}},
    {"effect_priest", 1, "", 0.6f, 0.2f, {0, 0}},
    {"effect_paladin0", 3, "effect_paladin", 0.1f, 0.4f, {10, 0}},
    {"effect_elfwarrior0", 4, "effect_elfwarrior", 0.1f, 0.4f, {10, 0}},
    {"effect_elfarcher0", 4, "effect_elfarcher", 0.6f, 0.2f, {-15, -15}},
    {"effect_angel0", 3, "effect_angel", 0.3f, 0.2f, {0, 0}},
    {"effect_devil0", 3, "effect_devil", 0.2f, 0.4f, {10, 0}},
    {"effect_merchant0", 4, "effect_merchant", 0.6f, 0.2f, {-15, 20}},
    {"effect_gunner0", 3, "effect_gunner", 0.6f, 0.2f, {25, -13}},
    {"effect_witchdoctor0", 4, "effect_witchdoctor", 0.6f, 0.2f, {20, -10}},
    {"effect_alchemist", 1, "", 0.6f, 0.2f, {-10, 15}},
    {"", 0, "", 0.1f, NoHitTiming, {10, 0}},
    {"effect_shieldbearer_0", 2, "effect_shieldbearer_", 0.1f, 0.4f, {10, 0}},
    {"effect_artillery_0", 2, "effect_artillery_", 0.6f, 0.4f, {10, 0}},
    {"effect_lordofterror_0", 4, "effect_lordofterror_", 0.6f, 0.4f, {10, 0}},
    {"effect_highpriest_0", 3, "effect_highpriest_", 0.6f, 0.4f, {10, 0}},
    {"effect_warrior0", 3, "effect_warrior", 0.6f, 0.4f, {10, 0}},
    {"effect_beastfighter_0", 3, "effect_beastfighter_", 0.6f, 0.4f, {10, 0}},
    {"effect_highelfmagician_0", 6, "effect_highelfmagician_", 0.6f, 0.5f, {10, 0}},
    {"effect_randomoner_0", 4, "effect_randomoner_", 0.6f, 0.4f, {10, 0}},
}};

// Null for a number outside 0 to 30, so each caller decides what an unknown class means:
// EffectTiming throws, IsRangeAttack says no, and getSpeed falls back to 0.1.
const ClassShot* shotOf(std::int32_t type)
{
    return type >= 0 && type < static_cast<std::int32_t>(Shots.size()) ? &Shots[static_cast<std::size_t>(type)]
                                                                       : nullptr;
}

} // namespace

std::vector<std::unique_ptr<HeroAttackEffect>> HeroAttackEffect::s_all;
std::vector<HeroAttackEffect*> HeroAttackEffect::m_pool;

HeroAttackEffect& HeroAttackEffect::GetEffect()
{
    const long frame = Engine::Time::FrameCount();
    // A shot released in frame 100 is handed out from frame 101 on, so code that still holds it in
    // the frame of its landing does not find it in a new flight. With none idle, a new shot is
    // made.
    const auto idle = std::find_if(m_pool.begin(), m_pool.end(),
        [frame](const HeroAttackEffect* effect) { return effect->m_releasedFrame < frame; });
    if (idle != m_pool.end()) {
        HeroAttackEffect& effect = **idle;
        m_pool.erase(idle);
        return effect;
    }
    s_all.push_back(std::unique_ptr<HeroAttackEffect>(new HeroAttackEffect()));
    return *s_all.back();
}

std::size_t HeroAttackEffect::PoolSize()
{
    return s_all.size();
}

std::size_t HeroAttackEffect::IdleCount()
{
    return m_pool.size();
}

float HeroAttackEffect::EffectTiming(std::int32_t type)
{
    const ClassShot* shot = shotOf(type);
    if (shot == nullptr || shot->hit == NoHitTiming) {
        throw std::out_of_range("No hit timing for class " + std::to_string(type));
    }
    return shot->hit;
}

bool HeroAttackEffect::IsRangeAttack(std::int32_t type)
{
    const ClassShot* shot = shotOf(type);
    return shot != nullptr && !shot->sprite.empty();
}

bool HeroAttackEffect::Spins(std::int32_t type)
{
    switch (static_cast<StoreType>(type)) {
    case StoreType::Priest:
    case StoreType::Merchant:
    case StoreType::Alchemist:
        return true;
    default:
        return false;
    }
}

float HeroAttackEffect::getSpeed(std::int32_t type)
{
    // The result is a flight time and not a speed: Active passes it to ProjectileFlight::Timed.
    const ClassShot* shot = shotOf(type);
    return type >= 1 && shot != nullptr ? shot->flight : 0.1f;
}

Engine::Vector2 HeroAttackEffect::Offset(std::int32_t type)
{
    // The check also keeps the index inside the table; class numbers outside 1 to 21 get (10, 0).
    return type >= 1 && type <= 21 ? Shots[static_cast<std::size_t>(type)].offset : Engine::Vector2{10, 0};
}

std::string HeroAttackEffect::SpriteName(std::int32_t type, int frame)
{
    const ClassShot* shot = shotOf(type);
    if (shot == nullptr || shot->sprite.empty()) {
        return {};
    }
    if (shot->format.empty()) {
        return std::string(shot->sprite);
    }
    // Wraps the frame number into the class's range, negatives included: with 4 frames, 5 gives 1
    // and -1 gives 3, so class 3 at frame 5 is effect_archer1. Rows without a sprite have returned
    // above, so their frame count of 0 never reaches the modulo.
    return std::string(shot->format) + std::to_string(((frame % shot->frames) + shot->frames) % shot->frames);
}

float HeroAttackEffect::Scale(std::int32_t type, std::int32_t weaponLevel)
{
    // Grows by 0.01 for each full 50 weapon levels, by integer division, and stops at 2 from level
    // 5000. Level 120 gives 1.02 * 0.8 = 0.816; class 5 doubles that to 1.632 and class 19 ends at
    // 1.432.
    const float f = std::min(1.0f + static_cast<float>(weaponLevel / 50) * 0.01f, 2.0f) * 0.8f;
    switch (type) {
    case 5:
    case 7:
    case 11:
    case 16:
    case 17:
        return 2 * f;
    case 19:
        return 2 * f - 0.2f;
    default:
        return f;
    }
}

void HeroAttackEffect::Active(std::int32_t type, std::int64_t damage, Engine::Vector2 source,
    Engine::Vector2 destination, float stepPerFrame, Handler onHit)
{
    m_class = type;
    m_damage = damage;
    m_frame = 0;
    m_calls = 0;
    m_attackHandler = onHit ? std::move(onHit) : HitDungeonMonster(type, damage);
    if (!IsRangeAttack(type)) {
        // The shot is back in the pool and its handler has run before Active returns.
        land();
        return;
    }
    m_flight = stepPerFrame > 1 ? ProjectileFlight::Stepped(source, destination, stepPerFrame)
                                : ProjectileFlight::Timed(source, destination, getSpeed(type));
}

void HeroAttackEffect::Update(float deltaSeconds, float timeScale)
{
    // A time scale of 0 freezes the picture as well as the flight.
    if (!m_flight || timeScale == 0) {
        return;
    }
    // The picture moves on every second frame.
    if (++m_calls % 2 == 0) {
        ++m_frame;
    }
    if (m_flight->Step(deltaSeconds)) {
        land();
    }
}

HeroAttackEffect::Handler HeroAttackEffect::HitDungeonMonster(std::int32_t type, std::int64_t damage)
{
    // Type and damage are copied, so the hit does not depend on the shot, which land has already
    // released.
    return [type, damage] { BattleModel::Instance().AttackMonster(damage, type, false); };
}

void HeroAttackEffect::Cancel()
{
    // Only a shot in flight is released, so cancelling twice cannot put it in the pool twice. Its
    // handler is dropped without running.
    if (m_flight) {
        release();
        m_attackHandler = nullptr;
    }
}

void HeroAttackEffect::release()
{
    m_flight.reset();
    m_releasedFrame = Engine::Time::FrameCount();
    m_pool.push_back(this);
}

void HeroAttackEffect::land()
{
    release();
    // The handler may start a kill that launches new shots; this one is already back in the pool by then, and is
    // not handed out again in this frame.
    const Handler handler = std::move(m_attackHandler);
    // A moved-from std::function may still hold a target, so the member is emptied explicitly. The
    // local handler stays alive while it runs, whatever happens to the shot.
    m_attackHandler = nullptr;
    handler();
}

} // namespace Model

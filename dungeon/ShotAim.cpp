/*
 * Works out a shot's start, end and lean by plain geometry in the battle field's local space.
 * Source and Destination both return points with z 0, and Tilt compares two such points, so both
 * must be measured in the same space. Nothing is kept between calls, and the spread is drawn from
 * the caller's generator.
 */
#include "dungeon/ShotAim.h"

#include <cmath>
#include <stdexcept>

#include "dungeon/HeroAttackEffect.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasSpace.h"
#include "platform/random/Random.h"

namespace Model {

namespace {

constexpr float HighestSpread = 150;
constexpr float SideSpread = 50;

} // namespace

Engine::Vector3 PositionIn(const Engine::Transform& object, const Engine::Transform& space)
{
    return UI::WorldToLocal(space, object.Position());
}

Engine::Vector3 ShotAim::Source(const Engine::Transform& anchor, std::int32_t heroClass, bool isRightDirection)
{
    const Engine::Transform* hero = anchor.Parent();
    const Engine::Transform* field = hero != nullptr ? hero->Parent() : nullptr;
    // An anchor without a parent leaves field null too, so this one test covers both missing
    // levels.
    if (field == nullptr) {
        throw std::logic_error("An attack anchor must lie under a hero in a battle field");
    }
    const Engine::Vector3 at = PositionIn(anchor, *field);
    const Engine::Vector2 offset = HeroAttackEffect::Offset(heroClass);
    float x = at.x + offset.x;
    if (!isRightDirection) {
        // Both x values are in field space, since the field is the hero's parent. With the hero at
        // 100 and the launch point at 130, 2 * 100 - 130 gives 70.
        x = 2 * hero->LocalPosition().x - x;
    }
    return {x, at.y + offset.y, 0};
}

Engine::Vector3 ShotAim::Destination(Engine::Vector3 target, bool towerShowing, Platform::Random& random)
{
    if (towerShowing) {
        return {target.x, target.y, 0};
    }
    const float up = random.Range(0.0f, HighestSpread);
    const float side = random.Range(-SideSpread, SideSpread);
    return {target.x + side, target.y + up, 0};
}

float ShotAim::Tilt(Engine::Vector3 source, Engine::Vector3 destination)
{
    const float cross = source.x * destination.y - source.y * destination.x;
    const float dot = source.x * destination.x + source.y * destination.y;
    const float turn = std::atan2(cross, dot);
    return source.y > destination.y ? -turn : turn;
}

} // namespace Model

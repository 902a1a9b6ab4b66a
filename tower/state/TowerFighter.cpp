/*
 * Answers questions about a fighter whose concrete type the caller does not know, by trying
 * HeroObject first and SuperHeroObject second. An object of neither type counts as dead and shows
 * no miss.
 */
#include "tower/state/TowerFighter.h"

#include <cmath>

#include "dungeon/view/HeroObject.h"
#include "dungeon/view/SuperHeroObject.h"
#include "engine/Transform.h"

namespace View::TowerFighter {

bool IsAlive(const HeroObjectBase& fighter)
{
    if (const auto* hero = dynamic_cast<const HeroObject*>(&fighter)) {
        return hero->IsAlive();
    }
    const auto* captain = dynamic_cast<const SuperHeroObject*>(&fighter);
    return captain != nullptr && captain->IsAlive();
}

void ShowEvade(HeroObjectBase& fighter)
{
    if (auto* hero = dynamic_cast<HeroObject*>(&fighter)) {
        hero->Evade();
    } else if (auto* captain = dynamic_cast<SuperHeroObject*>(&fighter)) {
        captain->Evade();
    }
}

// Depth counts as well. BattleGround gives lane-placed fighters a z equal to their y offset, so
// two allies at the same x and 30 apart in y measure about 42, not 30.
float Distance(const HeroObjectBase& a, const HeroObjectBase& b)
{
    const Engine::Vector3 p = a.GetTransform().LocalPosition();
    const Engine::Vector3 q = b.GetTransform().LocalPosition();
    const float dx = p.x - q.x;
    const float dy = p.y - q.y;
    const float dz = p.z - q.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace View::TowerFighter

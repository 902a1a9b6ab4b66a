#pragma once

namespace View {

class HeroObjectBase;

// What the tower asks of any fighter, hero or captain.
namespace TowerFighter {

bool IsAlive(const HeroObjectBase& fighter);
// The fighter shows a miss.
void ShowEvade(HeroObjectBase& fighter);
// The straight-line distance between the two local positions, in three dimensions.
float Distance(const HeroObjectBase& a, const HeroObjectBase& b);

} // namespace TowerFighter

} // namespace View

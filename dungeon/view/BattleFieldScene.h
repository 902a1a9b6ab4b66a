#pragma once

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace View {

// The dungeon's side of the town scene. The battle field lies past the village end, inside the town's scrolled
// strip, so scrolling to the strip's end shows the fight: the village end holds the town's portal, where heroes
// leave the road; the field holds its own portal on the left, where they come out, and the monster on the right,
// with the heroes lined up to its left. The dungeon's views attach to the objects made here, found by name:
//
//     VillageEnd/Portal                       the town's portal at the end of the road
//     VillageEnd/BattleField                  the field (Width x the screen), its top left at the village end
//     BattleField/Background                  the field's looks (normal, cleared, boss)
//     BattleField/FieldPortal                 where heroes come out
//     BattleField/Monster                     the monster's feet
//     BattleField/BattlePositionGuide         the far heroes' distance from the monster
//     BattleField/TopBar                      the bar above the fight
struct BattleFieldScene {
    static constexpr float Width = 1440;
    // The strip's glide to its end may stop up to 90 short, and the town's buttons cover the bottom right and
    // its scroll arrow the bottom middle, so the fight keeps to the left: a boss's figure, the monster's bars
    // and the captive's cage with its label stay clear of them wherever the glide stops.
    static constexpr float MonsterX = 760;
    static constexpr float CageX = 1030;

    // Runs after the town scene is built, whose village end it extends.
    static void Build(Engine::Scene& scene);
    // The field of a built scene; throws when the scene has none.
    static Engine::GameObject& Field(Engine::Scene& scene);
};

} // namespace View

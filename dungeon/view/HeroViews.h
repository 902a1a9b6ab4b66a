#pragma once

namespace Engine {
class Scene;
}

namespace View {

// Puts the heroes into the town scene: the hero view controller on the town's "HeroViewController" object, with
// the spawn area at the left of the strip, the town's portal, and the battle field's portal, monster and guide.
// Runs after the town and the battle field are built.
struct HeroViews {
    static void Build(Engine::Scene& scene);
};

} // namespace View

#pragma once

namespace Engine {
class Scene;
}

namespace View {

// The captain in the town's scene: its template, the revive timer and instant-revive button over its house and
// the spot it walks out of, handed to the hero view controller, which makes the house when it starts. Built after
// the heroes' views.
struct CaptainViews {
    // The house's countdown, gem button and door, made over the house picture.
    static constexpr const char* HousePath = "Prefab/Stuffs/SuperHeroHouse";

    static void Build(Engine::Scene& scene);
};

} // namespace View

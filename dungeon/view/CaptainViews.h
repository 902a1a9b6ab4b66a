#pragma once

namespace Engine {
class Scene;
}

namespace View {

// The captain in the town's scene: its template, the revive timer and instant-revive button over its house and
// the spot it walks out of, handed to the hero view controller, which makes the house when it starts. Built after
// the heroes' views.
struct CaptainViews {
    static void Build(Engine::Scene& scene);
    // The town's messages reach the captain while it walks to the portal.
    static void InstallHooks();
};

} // namespace View

#pragma once

namespace Engine {
class Scene;
}

namespace View {

// The package views', the adverts' and the promotions' part of the town scene and their templates.
class AdsAndPackageViews {
public:
    static void RegisterTemplates();
    static void Build(Engine::Scene& scene);
};

} // namespace View

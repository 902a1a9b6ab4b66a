#pragma once

namespace Engine {
class Scene;
}

namespace View {

// The package views', the adverts' and the promotions' part of the town scene and their templates.
class AdsAndPackageViews {
public:
    // The town's object that holds the strip, the timed offer and the package buttons.
    static constexpr const char* ObjectName = "ShopTownViews";

    static void RegisterTemplates();
    static void Build(Engine::Scene& scene);
};

} // namespace View

#pragma once

#include <array>

#include "engine/Component.h"

namespace UI {
class Sprite;
}

namespace Engine {
class Transform;
}

namespace View {

// The column of package buttons that opens the offers, laid out to fit whenever the column's width changes.
class PackageButtons final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Package/PackageButtons";

    static void RegisterTemplate();
    // Made under `parent`, an object of the town scene being built.
    static void Build(Engine::Transform& parent);

    void Package();
    void Package2();
    void PackageSet();
    void PackageSet2();
    void UniquePackage();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    UI::Sprite* Widget = nullptr;
    std::array<UI::Sprite*, 5> Set{};
    bool needSetup = false;
};

} // namespace View

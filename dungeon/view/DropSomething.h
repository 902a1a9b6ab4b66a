#pragma once

#include "engine/Component.h"

namespace Engine {
class Transform;
}

namespace View {

// The falling soul stone or gem of a death gift: it drops where the giver stood and goes when it lands.
class DropSomething : public Engine::Component {
public:
    // From how high above the spot the drop falls, and over how long.
    static constexpr float FallFrom = 120;
    static constexpr float FallTo = 0;
    static constexpr float FallSeconds = 0.5f;
    static constexpr const char* PrefabPath = "Prefab/Stuffs/Drop";

    static void RegisterPrefab();
    static DropSomething* Instance();
    static void DropSoulstone(const Engine::Transform& from);
    static void DropMagicStone(const Engine::Transform& from);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void drop(const char* sprite, const Engine::Transform& from);
};

} // namespace View

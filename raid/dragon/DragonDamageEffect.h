#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace UI {
class Label;
}

namespace View {

// The number that rises from the dragon at each counted hit; it goes when its tween ends.
class DragonDamageEffect final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/WorldRaid/DragonDamageEffect";
    static constexpr const char* MissPrefabPath = "Prefab/WorldRaid/DragonMissEffect";

    // The number's and the miss sign's templates, when not registered yet.
    static void RegisterPrefabs();

    UI::Label* DamageLabel = nullptr;

    // Shows the amount as "1,234,567".
    void Show(std::int64_t damage);
    void Finished();

protected:
    void Awake() override;
};

} // namespace View

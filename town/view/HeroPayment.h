#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Transform;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// The small balloon that rises over a store when a hero pays there: the currency's icon and the amount. It
// floats up, fades, and removes itself when its animation ends.
class HeroPayment : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Town/HeroPayment";
    static constexpr const char* GoldIcon = "ui_balloon_gold";
    static constexpr const char* FameIcon = "ui_main_6";
    // How far it rises and how long it lasts; it fades over the last part of its flight.
    static constexpr float Rise = 56;
    static constexpr float Seconds = 1.2f;
    static constexpr float FadeSeconds = 0.45f;

    UI::Label* Gold = nullptr;
    UI::Sprite* Icon = nullptr;
    // A dark copy of the amount under it, so it reads over the sky and the stores alike.
    UI::Label* GoldShadow = nullptr;

    static void RegisterPrefab();
    // A balloon under `parent` at `position` showing `amount` with `icon`, already on its way up.
    static HeroPayment& Show(
        Engine::Transform& parent, Engine::Vector3 position, std::int64_t amount, const std::string& icon = GoldIcon);

    // The end of the animation.
    void Finished();

protected:
    void Awake() override;
};

} // namespace View

#pragma once

#include "engine/Component.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// The balloon of gold or fame that a payment shows over a store or a hero: it rises a little, fades and goes.
class HeroPaymentBalloon final : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefab/Stuffs/HeroPayment";
    static constexpr float Seconds = 1.2f;
    static constexpr float Rise = 50.0f;

    static void RegisterPrefab();

    UI::Label* Gold = nullptr;
    UI::Sprite* Icon = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    float m_age = 0;
    float m_startY = 0;
};

} // namespace View

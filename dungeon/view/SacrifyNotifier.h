#pragma once

#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
} // namespace UI

namespace View {

// The soul that rises and fades from a hero taken as material for an SS-class hero.
class SacrifyNotifier final : public Engine::Component {
public:
    UI::Sprite* Image = nullptr;
    UI::TweenScale* ScaleTween = nullptr;
    UI::TweenPosition* PositionTween = nullptr;
    UI::TweenAlpha* AlphaTween = nullptr;

    static SacrifyNotifier& Build(Engine::GameObject& hero);

    void Init();
    void Play();
};

} // namespace View

#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Colour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/math/Vector2.h"

namespace QMViewController {
class QMButton;
}

namespace Shell {

// The few shapes the start-up scenes are built from, so each scene's layout reads as a list of parts.
// Positions are in widget space (origin mid-screen, y up), relative to the parent.
class SceneParts {
public:
    // The atlas of the full-screen pictures, kept apart from the UI atlas the town loads.
    static constexpr const char* ScenesAtlas = "Scenes";

    explicit SceneParts(Engine::Scene& scene)
        : m_scene(scene)
    {
    }

    Engine::GameObject& Object(const std::string& name, Engine::GameObject* parent = nullptr, Engine::Vector2 at = {});
    // A picture at its natural size.
    UI::Sprite& Picture(Engine::GameObject& object, const std::string& atlas, const std::string& sprite, int depth);
    // A flat colour over the whole screen.
    UI::Sprite& Fill(Engine::GameObject& object, const UI::Colour& colour, int depth);
    // A label showing the text of `key` in the current language and its font, over a soft drop shadow, so it
    // reads on any picture. With a wrap width the text wraps to lines no wider.
    UI::Label& Text(Engine::GameObject& object, const std::string& key, int fontSize, const UI::Colour& colour,
        int depth, const UI::Colour& shadow = DefaultShadow, int wrapWidth = 0);

    static constexpr UI::Colour DefaultShadow{0.17f, 0.12f, 0.07f, 0.85f};
    // A click area over the whole screen; taps that no other widget takes land here.
    UI::Button& ScreenButton(Engine::GameObject& object);
    // A pressable picture with a caption.
    QMViewController::QMButton& PictureButton(Engine::GameObject& object, const std::string& sprite,
        const std::string& captionKey, int depth);

private:
    Engine::Scene& m_scene;
};

} // namespace Shell

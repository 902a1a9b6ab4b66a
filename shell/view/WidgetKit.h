#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Colour.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// The small steps every view template built in code is made of: objects under a parent, pictures, labels in
// the language's font, and the registration of a template once. One set, so that all templates read alike.
namespace WidgetKit {

// The font the language helper switches between the languages' faces.
constexpr const char* TitleFont = "BMDOHYEON_TTF";

// A new child object of `parent` at a local position.
Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at = {});
Engine::GameObject& Placed(Engine::GameObject& parent, const std::string& name, float x, float y);
// A child kept at an offset from a side of the screen.
Engine::GameObject& Anchored(Engine::GameObject& parent, const std::string& name, UI::Anchor::Side side, float x, float y);

// A picture of the default atlas drawn at `width` x `height`, centred on its object.
UI::Sprite& Picture(Engine::GameObject& object, const std::string& sprite, int width, int height, int depth);
// A picture of `atlas` at its own size, its pivot on the object's position.
UI::Sprite& PixelPicture(Engine::GameObject& object, const std::string& atlas, const std::string& sprite, int depth,
    Engine::Vector2 pivot = {0, 0});

// A label in the default font, centred on its object; the caller writes its text.
UI::Label& PlainText(Engine::GameObject& object, int size, const UI::Colour& colour, int depth);
// A label in the title font; with a key it shows that key's text and follows the language.
UI::Label& Text(Engine::GameObject& object, const std::string& key, int size, const UI::Colour& colour, int depth);
// The same, wrapping at `width` and growing downwards as lines are added.
UI::Label& WrappedText(Engine::GameObject& object, const std::string& key, int size, const UI::Colour& colour, int depth,
    int width);

// Registers a template under `path` unless one is there already.
void RegisterOnce(const std::string& path, Engine::Prefab::Factory factory);

} // namespace WidgetKit
} // namespace View

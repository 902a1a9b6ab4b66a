#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace UI {
class Sprite;
} // namespace UI

namespace View {

// The few steps code still takes to make widgets at run time, where a layout file cannot say them beforehand:
// an object under a parent, a picture at its own size, and the registration of a template once.
namespace WidgetKit {

// The font the language helper switches between the languages' faces.
constexpr const char* TitleFont = "BMDOHYEON_TTF";

// A new child object of `parent` at a local position.
Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at = {});

// A picture of `atlas` at its own size, its pivot on the object's position.
UI::Sprite& PixelPicture(Engine::GameObject& object, const std::string& atlas, const std::string& sprite, int depth,
    Engine::Vector2 pivot = {0, 0});

// Registers a template under `path` unless one is there already.
void RegisterOnce(const std::string& path, Engine::Prefab::Factory factory);

} // namespace WidgetKit
} // namespace View

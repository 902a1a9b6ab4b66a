#pragma once

#include <string>

#include "engine/GameObject.h"
#include "shell/view/WidgetKit.h"

namespace UI {
class Label;
}

namespace View {

// A popup kind's template is the prefab registered under its path ("Prefab/Popup/<kind>"), built from its layout
// file.
namespace PopupPrefabs {

constexpr const char* TextPopupPath = "Prefab/Popup/TextPopup";
using WidgetKit::TitleFont;

// Registers the generic popups' templates and the popup manager's that are not registered yet.
void Register();

// The first object named `name` below `object`, or the first label of that name on it or below it.
Engine::GameObject* FindChild(Engine::GameObject& object, const std::string& name);
UI::Label* FindLabel(Engine::GameObject& object, const std::string& name);

} // namespace PopupPrefabs
} // namespace View

#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Colour.h"
#include "shell/view/WidgetKit.h"

namespace UI {
class Label;
}
namespace QMViewController {
class QMButton;
}

namespace View {

// A popup kind's template is the prefab registered under its path ("Prefab/Popup/<kind>"). The generic popups'
// templates are built from their layout files; the parts below build the templates still made in code, in the
// look the layout theme gives the ones made from files.
namespace PopupPrefabs {

constexpr const char* TextPopupPath = "Prefab/Popup/TextPopup";
// A plain black sprite, stretched.
constexpr const char* BlackSprite = "ui_black";
constexpr const char* FrameSprite = "ui_popup_frame";
constexpr const char* ConfirmButtonSprite = "ui_popup_button_green";
constexpr const char* CancelButtonSprite = "ui_popup_button_red";
constexpr const char* InfoButtonSprite = "ui_popup_button_blue";
using WidgetKit::TitleFont;
// Sprites carry a margin for their soft shadows: a frame 20 on each side.
constexpr int FrameMargin = 40;

// Registers the generic popups' templates and the popup manager's that are not registered yet.
void Register();

using WidgetKit::Child;
// The skeleton of a popup template on `root`: its panel, the full-screen "BackgroundPanel" that takes the
// touches meant for what lies below (shown when the popup is added), and the animated body, returned, with
// a position, a scale and an alpha tween, holding the parchment frame of `width` x `height`: the generic
// frame, or a popup's own frame drawn at that size.
Engine::GameObject& MakeFrame(
    Engine::GameObject& root, int width, int height, const std::string& frameSprite = FrameSprite);
// A label in the language's font that wraps at `width`.
UI::Label& AddLabel(
    Engine::GameObject& parent, const std::string& name, int fontSize, const UI::Colour& colour, int width);
// A button with a caption; `captionKey` is a text key (the caption follows the language), or, when
// `literal` is set, the caption itself.
QMViewController::QMButton& AddButton(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
    float x, float y, const std::string& captionKey, bool literal, std::function<void()> onClick);
// The first object named `name` below `object`, or the first label of that name on it or below it.
Engine::GameObject* FindChild(Engine::GameObject& object, const std::string& name);
UI::Label* FindLabel(Engine::GameObject& object, const std::string& name);

} // namespace PopupPrefabs
} // namespace View

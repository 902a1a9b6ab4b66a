#pragma once

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Widget.h"
#include "framework/view/UIReuseDragScrollView.h"

namespace View {

// Makes a widget of the town strip tappable over its picture, whose size follows its look, while a drag on it
// still scrolls the town. Returns the button for its click.
template <class ButtonType> ButtonType& TapArea(UI::Widget& widget)
{
    Engine::GameObject& object = widget.Owner();
    object.AddComponent<UI::BoxCollider>();
    widget.SetAutoResizeBoxCollider(true);
    widget.SetDimensions(widget.Width(), widget.Height());
    object.AddComponent<QMViewController::UIReuseDragScrollView>();
    return object.AddComponent<ButtonType>();
}

} // namespace View

/*
 * Sets an opacity between two ends as the tween advances; when the object has both a panel and a
 * widget, the panel alone changes.
 */
#include "engine/ui/TweenAlpha.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace UI {

void TweenAlpha::OnUpdate(float factor)
{
    const float alpha = std::lerp(From, To, factor);
    if (Panel* panel = Owner().GetComponent<Panel>()) {
        panel->SetAlpha(alpha);
    } else if (Widget* widget = Owner().GetComponent<Widget>()) {
        widget->SetAlpha(alpha);
    }
}

} // namespace UI

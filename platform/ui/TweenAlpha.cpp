/*
 * Fades the owner between two alphas, setting its Panel if it has one and its Widget only when
 * there is no Panel.
 */
#include "platform/ui/TweenAlpha.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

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

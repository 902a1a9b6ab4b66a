/*
 * Fits a panel to its guide once, in the first LateUpdate that finds both widgets set: it sets the
 * width, then moves the panel sideways onto the guide's middle.
 */
#include "shell/WidthBasedWidgetGuider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"

void WidthBasedWidgetGuider::LateUpdate()
{
    if (m_bInit || GuideWidget == nullptr || Panel == nullptr) {
        return;
    }
    m_bInit = true;
    const float guideWidth = static_cast<float>(GuideWidget->Width());
    const float guideHeight = static_cast<float>(GuideWidget->Height());
    // A panel no taller than the guide keeps its size; the height test also guards the division
    // below.
    if (!(guideHeight < static_cast<float>(Panel->Height())) || Panel->Height() <= 0) {
        return;
    }
    const float aspect = static_cast<float>(Panel->Width()) / static_cast<float>(Panel->Height());
    // With a 1000x600 guide and a 1200x800 panel, aspect is 1.5, inset is 50 and the new width
    // 900.
    const float inset = (guideWidth - aspect * guideHeight) * 0.5f;
    Panel->SetWidth(static_cast<int>(std::lround(guideWidth - 2 * inset)));
    // Both edges move in by the inset, so the panel's middle sits on the guide's middle.
    const UI::Rect guide = GuideWidget->WorldRect();
    const UI::Rect panel = Panel->WorldRect();
    const float shift = (guide.xMin + guide.xMax) * 0.5f - (panel.xMin + panel.xMax) * 0.5f;
    Engine::Transform& transform = Panel->GetTransform();
    const Engine::Transform* parent = transform.Parent();
    // The shift is in world units, but the local position is in the parent's.
    const float scale = parent != nullptr && parent->LossyScale().x != 0 ? parent->LossyScale().x : 1.0f;
    Engine::Vector3 position = transform.LocalPosition();
    position.x += shift / scale;
    transform.SetLocalPosition(position);
}

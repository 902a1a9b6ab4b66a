/*
 * Shifts the drawing depth of a whole object tree by recursion. The shift is relative, so widgets
 * at 3 and 5 raised by 30 become 33 and 35 and keep their order.
 */
#include "dungeon/view/FieldArt.h"

#include "engine/Transform.h"
#include "engine/ui/Widget.h"

namespace View::FieldArt {

void RaiseDepth(Engine::GameObject& object, int offset)
{
    for (UI::Widget* widget : object.GetComponents<UI::Widget>()) {
        widget->SetDepth(widget->Depth() + offset);
    }
    for (Engine::Transform* child : object.GetTransform().Children()) {
        RaiseDepth(child->Owner(), offset);
    }
}

} // namespace View::FieldArt

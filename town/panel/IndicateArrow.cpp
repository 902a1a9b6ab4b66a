/*
 * Notes the scroll view's place on the first update that has one, then destroys its own object
 * once the x differs.
 */
#include "town/panel/IndicateArrow.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace View {

void IndicateArrow::LateUpdate()
{
    if (ScrollView == nullptr) {
        return;
    }
    if (!isInit) {
        scrollPos = ScrollView->LocalPosition();
        isInit = true;
        return;
    }
    if (ScrollView->LocalPosition().x != scrollPos.x) {
        Owner().Destroy();
    }
}

} // namespace View

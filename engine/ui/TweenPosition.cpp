/*
 * Places the object on the straight line between two local positions, each axis interpolated
 * separately.
 */
#include "engine/ui/TweenPosition.h"

#include <cmath>

#include "engine/Transform.h"

namespace UI {

void TweenPosition::OnUpdate(float factor)
{
    GetTransform().SetLocalPosition(
        {std::lerp(From.x, To.x, factor), std::lerp(From.y, To.y, factor), std::lerp(From.z, To.z, factor)});
}

} // namespace UI

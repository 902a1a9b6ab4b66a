/*
 * Interpolates the local scale axis by axis, so an object can stretch unevenly.
 */
#include "engine/ui/TweenScale.h"

#include <cmath>

#include "engine/Transform.h"

namespace UI {

void TweenScale::OnUpdate(float factor)
{
    GetTransform().SetLocalScale(
        {std::lerp(From.x, To.x, factor), std::lerp(From.y, To.y, factor), std::lerp(From.z, To.z, factor)});
}

} // namespace UI

#pragma once

#include "engine/GameObject.h"

namespace Engine {

// For the children a layout may leave out: an absent one is passed over.
inline void SetActiveIfAny(GameObject* object, bool active)
{
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace Engine

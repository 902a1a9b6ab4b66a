/*
 * Walks the loaded objects in their given order and returns the first active one with exactly this
 * name, or null.
 */
#include "engine/Find.h"

namespace Engine {

GameObject* FindObjectByName(std::string_view name)
{
    for (GameObject* object : SceneManager::LoadedObjects()) {
        if (object->ActiveInHierarchy() && object->Name() == name) {
            return object;
        }
    }
    return nullptr;
}

} // namespace Engine

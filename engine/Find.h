#pragma once

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace Engine {

// Finds over the loaded scenes: the active one and the objects that survive scene loads. Only objects active
// in the hierarchy are found, never one marked destroyed.

GameObject* FindObjectByName(std::string_view name);

template <typename T> T* FindObjectOfType()
{
    for (GameObject* object : SceneManager::LoadedObjects()) {
        if (object->ActiveInHierarchy()) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <typename T> std::vector<T*> FindObjectsOfType()
{
    std::vector<T*> found;
    for (GameObject* object : SceneManager::LoadedObjects()) {
        if (object->ActiveInHierarchy()) {
            const std::vector<T*> components = object->GetComponents<T>();
            found.insert(found.end(), components.begin(), components.end());
        }
    }
    return found;
}

} // namespace Engine

#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Engine {

Scene::Scene(std::string name)
    : m_name(std::move(name))
{
}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name)
{
    m_objects.push_back(std::make_unique<GameObject>(std::move(name), *this));
    return *m_objects.back();
}

std::vector<GameObject*> Scene::Objects() const
{
    std::vector<GameObject*> objects;
    objects.reserve(m_objects.size());
    for (const auto& object : m_objects) {
        objects.push_back(object.get());
    }
    return objects;
}

void Scene::setLoaded()
{
    m_loaded = true;
    wakeObjects();
}

void Scene::holdWake()
{
    ++m_wakeHolds;
}

void Scene::releaseWake()
{
    if (--m_wakeHolds == 0) {
        wakeObjects();
    }
}

void Scene::wakeObjects()
{
    if (!wakesObjects()) {
        return;
    }
    for (GameObject* object : Objects()) {
        object->refreshComponents();
    }
}

void Scene::adopt(GameObject& top)
{
    for (GameObject* object : top.hierarchy()) {
        Scene& from = *object->m_scene;
        if (&from == this) {
            continue;
        }
        const auto it = std::find_if(from.m_objects.begin(), from.m_objects.end(),
            [object](const auto& owned) { return owned.get() == object; });
        m_objects.push_back(std::move(*it));
        from.m_objects.erase(it);
        object->m_scene = this;
    }
    top.refreshHierarchy();
}

} // namespace Engine

#include "engine/Prefab.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace Engine {

Prefab::Prefab(const std::string& path, Factory factory)
    : m_name(path.substr(path.find_last_of('/') + 1))
    , m_factory(std::move(factory))
{
}

GameObject& Prefab::Instantiate(Transform* parent) const
{
    Scene& scene = parent != nullptr ? parent->Owner().GetScene() : SceneManager::GetActiveScene();
    scene.holdWake();
    GameObject& root = scene.CreateObject(m_name);
    try {
        root.GetTransform().SetParent(parent);
        m_factory(root);
    } catch (...) {
        root.Destroy();
        scene.releaseWake();
        throw;
    }
    scene.releaseWake();
    return root;
}

} // namespace Engine

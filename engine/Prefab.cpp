/*
 * Builds an object from a template while the scene holds back waking, so components do not wake
 * before their siblings and children exist. Both Instantiate overloads end in make, which pairs
 * one holdWake with one releaseWake on success and on failure.
 */
#include "engine/Prefab.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/layout/TemplateRoot.h"

namespace Engine {

// For a path without "/", npos + 1 wraps to 0 and the whole path becomes the name.
Prefab::Prefab(const std::string& path, Factory factory)
    : m_name(path.substr(path.find_last_of('/') + 1))
    , m_factory(std::move(factory))
{
}

GameObject& Prefab::Instantiate(Transform* parent) const
{
    return make(parent != nullptr ? parent->Owner().GetScene() : SceneManager::GetActiveScene(), parent);
}

GameObject& Prefab::Instantiate(Scene& scene) const
{
    return make(scene, nullptr);
}

GameObject& Prefab::make(Scene& scene, Transform* parent) const
{
    scene.holdWake();
    GameObject& root = scene.CreateObject(m_name);
    try {
        root.GetTransform().SetParent(parent);
        m_factory(root);
    } catch (...) {
        // Marked destroyed before the hold is released, because the release refreshes the objects
        // held back.
        root.Destroy();
        scene.releaseWake();
        throw;
    }
    // A template whose view failed to bind a child while waking is refused like one whose factory threw.
    scene.releaseWake();
    if (const auto* built = root.GetComponent<UI::Layout::TemplateRoot>();
        built != nullptr && !built->Fault().empty()) {
        const std::string fault = built->Fault();
        root.Destroy();
        throw std::runtime_error(fault);
    }
    return root;
}

} // namespace Engine

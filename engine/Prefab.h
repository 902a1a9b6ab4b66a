#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Scene;
class Transform;

// A template for GameObjects, registered in code under a resource path (Resources::RegisterPrefab).
class Prefab {
public:
    // Fills a fresh root object (named after the last part of the path) with components and children.
    using Factory = std::function<void(GameObject& root)>;

    Prefab(const std::string& path, Factory factory);

    const std::string& Name() const { return m_name; }

    // Builds a new object in the parent's scene, or in the active scene without a parent. Its components wake
    // once the whole object is built. When the factory throws, the half-built object is destroyed and the
    // exception goes on.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    // The same at the top of `scene`, which may be a scene still being built and not active yet.
    GameObject& Instantiate(Scene& scene) const;

private:
    GameObject& make(Scene& scene, Transform* parent) const;

    std::string m_name;
    Factory m_factory;
};

} // namespace Engine

#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;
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

private:
    std::string m_name;
    Factory m_factory;
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentKind.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Engine {

class Scene;

// A named object in a scene: a transform, an active flag and components. Made by Scene::CreateObject (or a
// prefab) and owned by its scene; hold a WeakRef where it may be destroyed behind your back.
class GameObject final : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool ActiveSelf() const { return m_active; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene& GetScene() const { return *m_scene; }

    // In a loaded scene the component wakes (and is enabled) at once; it starts before its first frame call.
    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), frameHooks<T>());
        return added;
    }
    template <typename T> T* GetComponent() const
    {
        for (const auto& component : m_components) {
            if (component->m_kind->Is<T>(*component)) {
                return as<T>(*component);
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : m_components) {
            if (component->m_kind->Is<T>(*component)) {
                found.push_back(as<T>(*component));
            }
        }
        return found;
    }

    // Counts changes of the loaded hierarchy: objects made, destroyed, deleted or moved, active and enabled flags,
    // components added; caches of what hangs on it compare this number.
    static std::uint64_t HierarchyRevision();

    // Marks the object and everything below it destroyed at once: finds skip them, WeakRefs let go and no hook
    // runs on them any more but OnDisable and OnDestroy, at the end of the frame, when they are deleted.
    void Destroy();
    // Keeps the object's whole hierarchy alive when another scene loads.
    void DontDestroyOnLoad();

private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class EngineLoop;

    // `component` is known to be a T. Only an interface beside Component needs the cross-cast.
    template <typename T> static T* as(Component& component)
    {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    // Which of the frame calls T overrides. An override GameObject cannot name (a private one) counts as one.
    template <typename T> static constexpr unsigned frameHooks()
    {
        using Call = void (Component::*)();
        unsigned hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Call>; }) {
            hooks |= Component::FixedUpdateHook;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Call>; }) {
            hooks |= Component::UpdateHook;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Call>; }) {
            hooks |= Component::LateUpdateHook;
        }
        return hooks;
    }
    static void hierarchyChanged();
    void attach(std::unique_ptr<Component> component, unsigned frameHooks);
    // Gives the object the next place in frame order, and its components theirs.
    void renumber();
    // Active in a scene whose objects are awake.
    bool wakes() const;
    void parentChanged();
    // This object and everything below it, parents before children.
    std::vector<GameObject*> hierarchy();
    void refreshComponents();
    void refreshHierarchy();
    // After an active flag or a parent changed here.
    void refreshActive();
    bool runDestroyHooks();
    // Components added meanwhile are reached too.
    template <typename Call> void forEachComponent(Call&& call)
    {
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            call(*m_components[i]);
        }
    }

    std::string m_name;
    Scene* m_scene;
    Transform m_transform;
    bool m_active = true;
    // Asked for every widget and component every frame; kept as the objects above change.
    bool m_activeInHierarchy = true;
    // Place in frame order; later objects have higher numbers.
    std::uint64_t m_order = 0;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentList.h"

namespace Engine {

class Component;
class GameObject;

// A set of GameObjects loaded and unloaded together; owns them. Until the scene is loaded (while its builder
// runs, or while a background load waits for activation) its objects do not wake.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    bool IsLoaded() const { return m_loaded; }

    GameObject& CreateObject(std::string name);
    // Every object, children included, in creation order.
    std::vector<GameObject*> Objects() const;

private:
    friend class Component;
    friend class EngineLoop;
    friend class GameObject;
    friend class SceneManager;
    friend class Prefab;

    bool wakesObjects() const { return m_loaded && m_wakeHolds == 0; }
    void setLoaded();
    // While held, new objects wait, so a prefab wakes only once it is whole.
    void holdWake();
    void releaseWake();
    // An object whose components did not wake because the wake is held.
    void holdBack(GameObject& object);
    void wakeObjects();
    // Moves `top` and everything below it here from whichever scene holds them.
    void adopt(GameObject& top);
    // Puts the component in the lists of the frame phases it takes part in now.
    void list(Component& component);
    void unlist(const Component& component);
    // Only an enabled component is listed for its frame calls and its Start.
    void enabled(Component& component);
    void disabled(const Component& component);
    // Deletes the destroyed objects; false when there were none.
    bool deleteDestroyed();

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    bool m_loaded = false;
    int m_wakeHolds = 0;
    std::vector<GameObject*> m_heldBack;
    // Set when an object here is destroyed, so a frame that destroyed nothing walks nothing to delete.
    bool m_hasDestroyed = false;
    // Enabled components with the call.
    ComponentList m_fixedUpdates;
    ComponentList m_updates;
    ComponentList m_lateUpdates;
    // With routines, enabled or not.
    ComponentList m_routines;
    // Enabled, and not started yet.
    ComponentList m_waitingStart;
};

} // namespace Engine

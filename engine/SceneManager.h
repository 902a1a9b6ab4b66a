#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AsyncSceneLoad;
class GameObject;
class Scene;

// The scenes of the running engine: builders registered by name, the active scene, the objects that survive
// scene loads, and the loads waiting to happen. Loads take effect at the start of a frame: the old scene's
// objects get OnDisable and OnDestroy, then every object of the new scene wakes.
class SceneManager {
public:
    // Fills a new scene with its objects. Objects made here wake only when the scene becomes active.
    using Builder = std::function<void(Scene&)>;
    // Starts readying a built scene to show (decoding its pictures on other threads, say) and returns what tells
    // whether it is ready, asked once a frame until the scene activates (EngineLoop::AddScenePreparer).
    using Preparer = std::function<std::function<bool()>(const Scene&)>;

    // Throws std::invalid_argument when the name is taken.
    static void RegisterScene(const std::string& name, Builder builder);
    // Replaces the active scene at the start of the next frame. Throws std::invalid_argument for an unknown
    // name.
    static void LoadScene(const std::string& name);
    // Builds the scene at the start of the next frame and activates it then, or once activation is allowed and
    // the scene preparers say it is ready.
    // Loads happen in the order asked for. Throws std::invalid_argument for an unknown name.
    static std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    // Before the first load, an empty scene with no name.
    static Scene& GetActiveScene();
    // Objects of the active scene and the persistent ones that are not destroyed: what finds and frame calls
    // reach, persistent ones first.
    static std::vector<GameObject*> LoadedObjects();

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

private:
    friend class EngineLoop;
    friend class GameObject;

    static SceneManager& current();

    Scene& persistentScene() { return *m_persistent; }
    bool isLoading() const { return !m_loads.empty(); }
    void processLoads();
    void activate(AsyncSceneLoad& load);
    static bool ready(const AsyncSceneLoad& load);
    void deleteDestroyed();
    void unloadAll();
    static void unload(Scene& scene);

    std::map<std::string, Builder, std::less<>> m_builders;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_active;
    std::deque<std::shared_ptr<AsyncSceneLoad>> m_loads;
    std::vector<Preparer> m_preparers;
};

} // namespace Engine

/*
 * Holds the running engine's scenes and swaps them through a queue. The static calls reach the
 * instance inside the current EngineLoop; a load request only checks the name and queues an
 * AsyncSceneLoad, and processLoads later builds the front one, hands it to the preparers and
 * activates it. Destruction has two stages: objects are marked and their hooks run first, and
 * their memory goes only afterwards, so pointers stay usable while hooks run.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/AsyncSceneLoad.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace Engine {

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    if (!current().m_builders.emplace(name, std::move(builder)).second) {
        throw std::invalid_argument("Scene " + name + " is registered twice");
    }
}

void SceneManager::LoadScene(const std::string& name)
{
    LoadSceneAsync(name);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name)
{
    SceneManager& self = current();
    if (!self.m_builders.contains(name)) {
        throw std::invalid_argument("Unknown scene " + name);
    }
    return self.m_loads.emplace_back(std::make_shared<AsyncSceneLoad>(name));
}

Scene& SceneManager::GetActiveScene()
{
    return *current().m_active;
}

std::vector<GameObject*> SceneManager::LoadedObjects()
{
    const SceneManager& self = current();
    std::vector<GameObject*> objects;
    objects.reserve(self.m_persistent->m_objects.size() + self.m_active->m_objects.size());
    for (const Scene* scene : {self.m_persistent.get(), self.m_active.get()}) {
        for (const auto& object : scene->m_objects) {
            if (!object->IsDestroyed()) {
                objects.push_back(object.get());
            }
        }
    }
    return objects;
}

SceneManager::SceneManager()
    : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad"))
    , m_active(std::make_unique<Scene>(""))
{
    // Both start loaded, so objects made before the first load need not wait to wake.
    m_persistent->setLoaded();
    m_active->setLoaded();
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::current()
{
    return EngineLoop::Current().m_scenes;
}

void SceneManager::processLoads()
{
    if (m_loads.empty()) {
        return;
    }
    // Only the front load is worked on, so one still waiting for activation holds back those
    // behind it. The local shared_ptr keeps the load alive once it is popped, even if the caller
    // dropped its handle.
    const std::shared_ptr<AsyncSceneLoad> load = m_loads.front();
    if (!load->m_scene) {
        load->m_scene = std::make_unique<Scene>(load->m_sceneName);
        if (!RunGuarded(
                "Building scene " + load->m_sceneName, [&] { m_builders.at(load->m_sceneName)(*load->m_scene); })) {
            // A half-built scene is never started: its objects go unwoken, and the run ends.
            m_loads.pop_front();
            load->m_scene.reset();
            Application::Fail();
            return;
        }
        load->m_progress = AsyncSceneLoad::BuiltProgress;
        for (const Preparer& prepare : m_preparers) {
            load->m_readiness.push_back(prepare(*load->m_scene));
        }
    }
    // Every preparer is asked each frame, so what one keeps for the waiting scene stays kept.
    if (ready(*load) && load->m_allowActivation) {
        m_loads.pop_front();
        activate(*load);
    }
}

bool SceneManager::ready(const AsyncSceneLoad& load)
{
    bool ready = true;
    for (const std::function<bool()>& isReady : load.m_readiness) {
        // isReady() stands on the left so that && cannot skip it after an earlier preparer said
        // no.
        ready = isReady() && ready;
    }
    return ready;
}

void SceneManager::activate(AsyncSceneLoad& load)
{
    // The new scene is active before the old one goes, so objects made in OnDestroy land in the new one.
    const std::unique_ptr<Scene> old = std::exchange(m_active, std::move(load.m_scene));
    // `old` lives until this method returns, so its objects stay in memory through their hooks and
    // the new scene's waking.
    unload(*old);
    load.m_progress = 1;
    load.m_readiness.clear();
    GameObject::hierarchyChanged();
    Platform::Log::Info("Loaded scene " + m_active->Name());
    // Comes last, so the new scene's objects wake when it is already active and the old scene's
    // hooks have run.
    m_active->setLoaded();
}

void SceneManager::deleteDestroyed()
{
    if (!m_persistent->m_hasDestroyed && !m_active->m_hasDestroyed) {
        return;
    }
    // A hook may destroy more objects; go round until a pass runs no hook.
    bool ran = true;
    while (ran) {
        ran = false;
        for (const Scene* scene : {m_persistent.get(), m_active.get()}) {
            // Indexed, with the size read anew each turn, since a hook may create objects and grow
            // this vector.
            for (std::size_t i = 0; i < scene->m_objects.size(); ++i) {
                GameObject& object = *scene->m_objects[i];
                ran = (object.IsDestroyed() && object.runDestroyHooks()) || ran;
            }
        }
    }
    m_persistent->deleteDestroyed();
    m_active->deleteDestroyed();
}

void SceneManager::unloadAll()
{
    m_loads.clear();
    unload(*m_active);
    unload(*m_persistent);
    deleteDestroyed();
}

void SceneManager::unload(Scene& scene)
{
    // A separate list, so hooks that add objects do not disturb the loops. All objects are
    // destroyed before the first hook runs, so no hook meets a neighbour that still counts as
    // alive.
    const std::vector<GameObject*> objects = scene.Objects();
    for (GameObject* object : objects) {
        object->Destroy();
    }
    for (GameObject* object : objects) {
        object->runDestroyHooks();
    }
}

} // namespace Engine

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
    std::vector<GameObject*> objects = self.m_persistent->Objects();
    const std::vector<GameObject*> active = self.m_active->Objects();
    objects.insert(objects.end(), active.begin(), active.end());
    std::erase_if(objects, [](const GameObject* object) { return object->IsDestroyed(); });
    return objects;
}

SceneManager::SceneManager()
    : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad"))
    , m_active(std::make_unique<Scene>(""))
{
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
    }
    if (load->m_allowActivation) {
        m_loads.pop_front();
        activate(*load);
    }
}

void SceneManager::activate(AsyncSceneLoad& load)
{
    // The new scene is active before the old one goes, so objects made in OnDestroy land in the new one.
    const std::unique_ptr<Scene> old = std::exchange(m_active, std::move(load.m_scene));
    unload(*old);
    load.m_progress = 1;
    Platform::Log::Info("Loaded scene " + m_active->Name());
    m_active->setLoaded();
}

void SceneManager::deleteDestroyed()
{
    // A hook may destroy more objects; go round until a pass runs no hook.
    bool ran = true;
    while (ran) {
        ran = false;
        for (GameObject* object : m_persistent->Objects()) {
            ran = (object->IsDestroyed() && object->runDestroyHooks()) || ran;
        }
        for (GameObject* object : m_active->Objects()) {
            ran = (object->IsDestroyed() && object->runDestroyHooks()) || ran;
        }
    }
    for (Scene* scene : {m_persistent.get(), m_active.get()}) {
        auto& objects = scene->m_objects;
        const auto dead = std::stable_partition(
            objects.begin(), objects.end(), [](const auto& object) { return !object->IsDestroyed(); });
        // Moved out first, so the scene's list is whole while their destructors run.
        std::vector<std::unique_ptr<GameObject>> graveyard(
            std::make_move_iterator(dead), std::make_move_iterator(objects.end()));
        objects.erase(dead, objects.end());
    }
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
    const std::vector<GameObject*> objects = scene.Objects();
    for (GameObject* object : objects) {
        object->Destroy();
    }
    for (GameObject* object : objects) {
        object->runDestroyHooks();
    }
}

} // namespace Engine

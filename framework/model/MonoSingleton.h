#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/EngineLoop.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/WeakRef.h"

namespace QMModel {

// The type's name without its namespaces, as an object made for a singleton is named.
std::string SimpleTypeName(const std::type_info& type);

// Base of a scene component that exists once. Instance finds the component among the loaded objects, or makes an
// object for it that survives scene loads; once a component of the type has been destroyed or the application has
// begun to quit, Instance gives none for the rest of that run of the engine, so callers test for none. Main thread
// only.
template <class T> class MonoSingleton : public Engine::Component {
public:
    static T* Instance()
    {
        if (quittingRun == Engine::EngineLoop::RunNumber()) {
            return nullptr;
        }
        if (T* live = _instance.Get()) {
            return live;
        }
        if (T* found = Engine::FindObjectOfType<T>()) {
            _instance = Engine::WeakRef<T>(found);
            return found;
        }
        Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateObject(SimpleTypeName(typeid(T)));
        // A scene load would destroy it, and with it the singleton for the rest of the process.
        object.DontDestroyOnLoad();
        T& made = object.template AddComponent<T>();
        _instance = Engine::WeakRef<T>(&made);
        static_cast<MonoSingleton&>(made).Initialize();
        return &made;
    }
    static bool IsDestroyed() { return _instance.Get() == nullptr; }
    static bool HasInstance() { return !IsDestroyed(); }

protected:
    // Runs once on a component that Instance made itself; one found in a scene does not get it.
    virtual void Initialize() { }
    void OnDestroy() override { endInstance(); }
    bool OnApplicationQuit() override
    {
        endInstance();
        return true;
    }

private:
    static void endInstance()
    {
        _instance = {};
        quittingRun = Engine::EngineLoop::RunNumber();
    }

    inline static Engine::WeakRef<T> _instance;
    // The run of the application in which a component of the type ended or the quit began; from then on that
    // run gets none. Runs count from 1, so 0 is no run.
    inline static std::uint64_t quittingRun = 0;
};

} // namespace QMModel

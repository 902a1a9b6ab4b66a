#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/model/IDataManagerBase.h"
#include "framework/model/MultiObjectPool.h"
#include "framework/model/NTPClient.h"
#include "framework/model/TaskManager.h"
#include "platform/device/Device.h"
#include "engine/Application.h"
#include "engine/AsyncSceneLoad.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"

namespace QMModel {

// Base of the game's one long-lived controller, T being the concrete director on the scene object "Director".
// The first director to wake becomes the instance, survives scene loads, keeps the screen awake, finds the save
// manager and starts the one network-time sync on the task thread; its end stops the task thread. A director
// that wakes while another is the instance destroys itself. The game reset clears the stored preferences,
// reloads the logo scene and has the save manager read the saved game again; the director that ran it then
// ends, leaving the task thread to the director of the next main scene.
template <class T> class DirectorBase : public Engine::Component {
public:
    static constexpr const char* ObjectName = "Director";
    static constexpr const char* DataManagerName = "DataManager";
    static constexpr const char* ResetScene = "Logo";

    // Sync the network time at start.
    bool RealtimeSync = true;

    // The director; throws std::logic_error (after logging it) when there is none yet.
    static T& Instance()
    {
        if (T* found = Find()) {
            return *found;
        }
        const std::string text = "Director is needed before it is made";
        Platform::Log::Error(text);
        throw std::logic_error(text);
    }

    // The director as Instance finds it, or none, for callers that do without one.
    static T* Find()
    {
        if (T* live = s_instance.Get()) {
            return live;
        }
        if (Engine::GameObject* object = Engine::FindObjectByName(ObjectName)) {
            if (T* found = object->GetComponent<T>()) {
                s_instance = Engine::WeakRef<T>(found);
                return found;
            }
        }
        return nullptr;
    }

    // The device's country code.
    virtual std::string locale() = 0;

    // Stops the task thread if this director owns it, and frees the director's object pools.
    virtual void TerminateDirector()
    {
        if (m_taskDirector) {
            TaskManager::Instance().Terminate();
            m_taskDirector = false;
        }
        if (m_objectPool) {
            m_objectPool->Destroy();
            m_objectPool.reset();
        }
    }

    // The save manager: the one set on the scene object, else the live one named "DataManager". A duplicate that
    // is destroying itself is never taken, and one that has loaded wins over one that has not.
    IDataManagerBase* DataManagerObject()
    {
        if (m_dataManager.Get() == nullptr) {
            m_dataManager = Engine::WeakRef<IDataManagerBase>(findDataManager());
        }
        return m_dataManager.Get();
    }
    void SetDataManagerObject(IDataManagerBase* manager) { m_dataManager = Engine::WeakRef<IDataManagerBase>(manager); }

    bool IsInitialized() const { return m_bIsInitialized; }

    // The settings popup's restart.
    void ResetGame()
    {
        Engine::Time::SetTimeScale(0);
        StartRoutine(resetRoutine());
        // The next director to wake becomes the instance.
        s_instance = {};
    }

protected:
    virtual void InitializeDirector()
    {
        Owner().DontDestroyOnLoad();
        Engine::Application::SetScreenNeverSleeps(true);
        DataManagerObject();
        s_instance = Engine::WeakRef<T>(static_cast<T*>(this));
        if (RealtimeSync && Platform::Device::Instance().ReachesInternet()) {
            TaskManager::Instance().Schedule(&DirectorBase::InitBackground);
        }
        m_bIsInitialized = true;
    }

    void Awake() override
    {
        Engine::Time::SetTimeScale(1);
        if (T* current = s_instance.Get()) {
            Platform::Log::Error("[Critical] Can not instantiate multiple Director");
            if (&current->Owner() != &Owner()) {
                Owner().Destroy();
            }
            return;
        }
        if (!m_bIsInitialized) {
            InitializeDirector();
        }
    }

    void OnDestroy() override
    {
        if (m_bIsInitialized) {
            TerminateDirector();
        }
    }

private:
    // Runs on the task thread.
    static void InitBackground()
    {
        if (!NTPClient::IsLoaded()) {
            NTPClient::LoadRealTime();
        }
    }

    static IDataManagerBase* findDataManager()
    {
        IDataManagerBase* candidate = nullptr;
        for (Engine::GameObject* object : Engine::SceneManager::LoadedObjects()) {
            if (!object->ActiveInHierarchy() || object->Name() != DataManagerName) {
                continue;
            }
            IDataManagerBase* manager = object->GetComponent<IDataManagerBase>();
            if (manager == nullptr || manager->IsDestroyed()) {
                continue;
            }
            if (manager->isInitialized()) {
                return manager;
            }
            if (candidate == nullptr) {
                candidate = manager;
            }
        }
        return candidate;
    }

    // Unaffected by the time scale, which the reset has set to 0.
    Engine::Routine resetRoutine()
    {
        Platform::Preferences& preferences = Platform::Preferences::Instance();
        preferences.DeleteAll();
        preferences.Save();
        const std::shared_ptr<Engine::AsyncSceneLoad> load = Engine::SceneManager::LoadSceneAsync(ResetScene);
        while (!load->IsDone()) {
            co_await Engine::NextFrame();
        }
        if (IDataManagerBase* manager = DataManagerObject()) {
            manager->ResetGame();
        } else {
            Platform::Log::Error("No DataManager to reset");
        }
        // The next main scene brings its own director, which takes over the task thread; staying would sign in
        // and count play time a second time.
        m_taskDirector = false;
        Owner().Destroy();
    }

    inline static Engine::WeakRef<T> s_instance;
    // This director stops the task thread when it ends.
    bool m_taskDirector = true;
    // Named object pools, freed when the director ends.
    std::unique_ptr<MultiObjectPool> m_objectPool = std::make_unique<MultiObjectPool>();
    Engine::WeakRef<IDataManagerBase> m_dataManager;
    bool m_bIsInitialized = false;
};

} // namespace QMModel

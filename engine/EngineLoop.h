#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneLoadWatch.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/display/Display.h"

namespace Platform {
class Clock;
}

namespace Engine {

class Component;
class ComponentList;
class Scene;

// One run of the engine: its scenes, time, input, resources, application state and display, and the frame
// loop. The engine statics (Time, Input, SceneManager, Resources, Application) reach the one engine that
// lives; make a fresh one per test. Main thread only, except the clock reads of Time.
class EngineLoop {
public:
    // Polled once a frame on the main thread, before the frame calls.
    using FrameService = std::function<void()>;

    // Throws std::logic_error while another engine lives.
    EngineLoop(const Platform::Clock& clock, std::unique_ptr<Display> display);
    // Unloads everything: OnDisable and OnDestroy for every awake component.
    ~EngineLoop();
    EngineLoop(const EngineLoop&) = delete;
    EngineLoop& operator=(const EngineLoop&) = delete;

    // Throws std::logic_error when no engine lives.
    static EngineLoop& Current();
    // Counts the engines made in this process: each is one run of the application (tests make many).
    static std::uint64_t RunNumber();

    // One frame: time and input; pending scene loads; Start; the physics steps due (each FixedDeltaTime of
    // scaled time); frame services; Start again for what the steps made; per-frame calls; routines;
    // late-frame calls; drawing; then destroyed objects are deleted and a quit request is answered.
    // Throws std::logic_error once the engine has quit.
    void RunFrame();
    bool IsRunning() const { return m_running; }

    void SetInputSource(std::unique_ptr<InputSource> source);
    void AddFrameService(FrameService service);
    void AddDrawer(Display::Drawer drawer);
    // Scene loads wait for `preparer` to say the built scene is ready, on a display that shows frames live
    // (Display::ShowsLive); elsewhere it is never asked, so the frame a scene shows in does not hang on the wall
    // clock.
    void AddScenePreparer(SceneManager::Preparer preparer);
    // The app went to the background (true) or came back; repeated notices of the same state are dropped.
    void NotifyPause(bool paused);
    // The next frame is the one a screenshot will show: a headless display draws only that one.
    void ShowNextFrame();
    void SaveScreenshot(const std::filesystem::path& file);

private:
    friend class Time;
    friend class Input;
    friend class SceneManager;
    friend class Resources;
    friend class Application;

    // Every component of the loaded scenes, for the rare calls (pause, quit).
    template <typename Call> void forEachComponent(Call&& call);
    // The components of the loaded scenes listed for `phase`, persistent ones first.
    template <typename Call> void forEachListed(ComponentList Scene::*phase, Call&& call);
    std::array<Scene*, 2> loadedScenes();
    void startComponents();
    void answerQuit();

    std::unique_ptr<Display> m_display;
    Time m_time;
    Input m_input;
    Resources m_resources;
    Application m_application;
    SceneManager m_scenes;
    std::vector<FrameService> m_frameServices;
    std::vector<Display::Drawer> m_drawers;
    SceneLoadWatch m_loadWatch;
    bool m_running = true;
    bool m_paused = false;
};

} // namespace Engine

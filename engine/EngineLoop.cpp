/*
 * Runs the game frame by frame and owns the state behind the engine statics, which reach it
 * through currentEngine. RunFrame fixes the order of the phases. Each component phase walks
 * snapshots of the scenes' lists and checks a component's state right before calling it, since an
 * earlier call may have disabled or destroyed it. Destroy only marks objects; deleteDestroyed
 * comes after the phases and the drawing, so snapshot pointers stay usable until then.
 */
#include "engine/EngineLoop.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/config/AppPaths.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

// The engine the statics reach.
EngineLoop* currentEngine = nullptr;
std::uint64_t runNumber = 0;

} // namespace

EngineLoop::EngineLoop(const Platform::Clock& clock, std::unique_ptr<Display> display)
    : m_display(std::move(display))
    , m_time(clock)
    , m_resources(Platform::AppPaths::PackageDir())
{
    // Thrown before currentEngine is touched. The destructor does not run for a failed
    // constructor, so the living engine stays registered.
    if (currentEngine != nullptr) {
        throw std::logic_error("Only one engine may run at a time");
    }
    currentEngine = this;
    ++runNumber;
}

std::uint64_t EngineLoop::RunNumber()
{
    return runNumber;
}

EngineLoop::~EngineLoop()
{
    // Hooks that run while unloading may still use the statics.
    m_scenes.unloadAll();
    currentEngine = nullptr;
}

EngineLoop& EngineLoop::Current()
{
    if (currentEngine == nullptr) {
        throw std::logic_error("No engine is running");
    }
    return *currentEngine;
}

void EngineLoop::RunFrame()
{
    if (!m_running) {
        throw std::logic_error("The engine has quit");
    }
    // Real time, apart from the game's own clock: it measures how long this frame's work takes for
    // the load watch.
    const auto start = std::chrono::steady_clock::now();
    m_time.beginFrame();
    DisplayEvents events = m_display->PumpEvents();
    m_input.beginFrame(m_time.m_frameCount, events.input);
    if (events.paused) {
        NotifyPause(*events.paused);
    }
    if (events.closeRequested) {
        m_application.m_quitRequested = true;
    }

    // Read before processLoads, so a frame that completes a load still counts as a loading frame.
    const bool loading = m_scenes.isLoading();
    m_scenes.processLoads();
    startComponents();
    m_time.m_inFixedStep = true;
    // There may be no step or several in a frame. A component made in one step gets no FixedUpdate
    // in the next, because receivesFrameCalls needs m_started and the next Start pass comes after
    // all the steps.
    for (int steps = m_time.takeFixedSteps(); steps > 0; --steps) {
        forEachListed(&Scene::m_fixedUpdates, [](Component& c) {
            if (c.receivesFrameCalls()) {
                c.invoke("FixedUpdate", &Component::FixedUpdate);
            }
        });
    }
    m_time.m_inFixedStep = false;
    for (const FrameService& service : m_frameServices) {
        RunGuarded("A frame service", service);
    }
    // What the steps and services made must start here to get its Update in this same frame.
    startComponents();
    forEachListed(&Scene::m_updates, [](Component& c) {
        if (c.receivesFrameCalls()) {
            c.invoke("Update", &Component::Update);
        }
    });
    const long frame = m_time.m_frameCount;
    forEachListed(&Scene::m_routines, [frame](Component& c) {
        // Being enabled is not asked for, because routines outlive a disabled component.
        if (!c.IsDestroyed()) {
            c.runRoutines(frame);
        }
    });
    for (Scene* scene : loadedScenes()) {
        // Components leave the list once their last routine is gone; StartRoutine lists them
        // again.
        scene->m_routines.RemoveIf([](const Component* c) { return !c->hasRoutines(); });
    }
    forEachListed(&Scene::m_lateUpdates, [](Component& c) {
        if (c.receivesFrameCalls()) {
            c.invoke("LateUpdate", &Component::LateUpdate);
        }
    });
    m_display->DrawFrame(m_drawers);

    m_scenes.deleteDestroyed();
    m_loadWatch.Frame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), loading,
        m_scenes.m_active->Name());
    answerQuit();
}

void EngineLoop::SetInputSource(std::unique_ptr<InputSource> source)
{
    m_input.setSource(std::move(source));
}

void EngineLoop::AddFrameService(FrameService service)
{
    m_frameServices.push_back(std::move(service));
}

void EngineLoop::AddDrawer(Display::Drawer drawer)
{
    m_drawers.push_back(std::move(drawer));
}

void EngineLoop::AddScenePreparer(SceneManager::Preparer preparer)
{
    if (m_display->ShowsLive()) {
        m_scenes.m_preparers.push_back(std::move(preparer));
    }
}

void EngineLoop::NotifyPause(bool paused)
{
    if (paused == m_paused) {
        return;
    }
    // Stored before the hooks run, so a repeated notice from inside one is dropped.
    m_paused = paused;
    Platform::Log::Info(paused ? "Application paused" : "Application resumed");
    forEachComponent([paused](Component& c) {
        if (c.IsActiveAndEnabled()) {
            c.notifyPause(paused);
        }
    });
}

void EngineLoop::ShowNextFrame()
{
    m_display->ShowNextFrame();
}

void EngineLoop::SaveScreenshot(const std::filesystem::path& file)
{
    m_display->SaveScreenshot(file, m_drawers);
}

template <typename Call> void EngineLoop::forEachComponent(Call&& call)
{
    for (GameObject* object : SceneManager::LoadedObjects()) {
        object->forEachComponent(call);
    }
}

template <typename Call> void EngineLoop::forEachListed(ComponentList Scene::*phase, Call&& call)
{
    for (Scene* scene : loadedScenes()) {
        for (Component* component : (scene->*phase).Snapshot()) {
            call(*component);
        }
    }
}

std::array<Scene*, 2> EngineLoop::loadedScenes()
{
    // Callers dereference both pointers, so both scenes must exist. The order puts persistent
    // components ahead in every phase.
    return {m_scenes.m_persistent.get(), m_scenes.m_active.get()};
}

void EngineLoop::startComponents()
{
    // What a Start adds starts in the same pass.
    bool started = true;
    // If A's Start adds B, the first round starts A, the second starts B, and the third starts
    // nothing and ends the loop.
    while (started) {
        started = false;
        // runStart stands on the left of the or, so it is called even when another component has
        // already started.
        forEachListed(&Scene::m_waitingStart, [&started](Component& c) { started = c.runStart() || started; });
        for (Scene* scene : loadedScenes()) {
            // Disabled components stay listed, as they may still be enabled and started later.
            scene->m_waitingStart.RemoveIf([](const Component* c) { return c->m_started || c->IsDestroyed(); });
        }
    }
}

void EngineLoop::answerQuit()
{
    if (m_application.m_quitRequested && !m_application.m_quitting) {
        // Cleared before asking, so a Quit called from inside a hook counts as a new request,
        // answered next frame if this one is cancelled.
        m_application.m_quitRequested = false;
        Platform::Log::Info("Quit requested");
        bool proceed = true;
        // The asking goes on after a refusal, so each component that cancels is logged.
        forEachComponent([&proceed](Component& c) {
            if (c.IsActiveAndEnabled() && !c.askQuit()) {
                Platform::Log::Info("Quit cancelled by " + c.Describe());
                proceed = false;
            }
        });
        // A HardQuit or Fail made by a hook during the asking wins over a refusal.
        m_application.m_quitting = proceed || m_application.m_quitting;
    }
    if (m_application.m_quitting) {
        // From here on another RunFrame throws.
        m_running = false;
        Platform::Log::Info("Application quit after " + std::to_string(m_time.m_frameCount) + " frames");
    }
}

} // namespace Engine

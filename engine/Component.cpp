/*
 * Drives a component's life from its owner's state. refresh compares what should hold now with
 * m_awoken and m_enableNotified and calls Awake, OnEnable or OnDisable for the difference; Start
 * and the frame calls depend on those flags. Exceptions from hooks and routines are caught and
 * logged, so one component does not stop the rest. Destruction takes two steps: destroyWithOwner
 * marks the component and stops its routines, and runDestroyHooks makes the final calls.
 */
#include "engine/Component.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace Engine {

std::string Component::TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. If it fails,
    // the raw type name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

Component::~Component() = default;

GameObject& Component::Owner() const
{
    if (m_owner == nullptr) {
        throw std::logic_error("A component has no owner before AddComponent has made it");
    }
    return *m_owner;
}

Transform& Component::GetTransform() const
{
    return Owner().GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    GameObject::hierarchyChanged();
    refresh();
}

bool Component::IsActiveAndEnabled() const
{
    // This is the state last announced to the hooks, not the enabled flag: it turns true just
    // before OnEnable and false just before OnDisable.
    return m_enableNotified;
}

int Component::StartRoutine(Routine routine)
{
    // Ids start at 1, so 0 can stand for a routine that was not started.
    if (IsDestroyed() || !Owner().wakes()) {
        Platform::Log::Warning("A routine of " + Describe() + " was not started: the object is inactive");
        return 0;
    }
    const int id = m_nextRoutineId++;
    RunningRoutine& running = m_routines.emplace_back(RunningRoutine{id, std::move(routine)});
    // Listed even if the first step finishes the routine: the next routine pass removes the entry.
    Owner().GetScene().m_routines.Insert(*this);
    step(running, Time::FrameCount());
    return id;
}

void Component::StopRoutine(int id)
{
    for (RunningRoutine& running : m_routines) {
        if (running.id == id) {
            running.stopped = true;
        }
    }
}

void Component::StopAllRoutines()
{
    // Only marked: the routine asking may be running right now. Its frame goes at the next routine pass.
    for (RunningRoutine& running : m_routines) {
        running.stopped = true;
    }
}

std::string Component::Describe() const
{
    const std::string object = m_owner != nullptr ? m_owner->Name() : std::string();
    return "'" + object + "' (" + TypeName(typeid(*this)) + ")";
}

void Component::refresh()
{
    if (IsDestroyed()) {
        return;
    }
    // Evaluated anew after each hook, because a hook may deactivate or destroy the object.
    const auto live = [this] { return !IsDestroyed() && m_owner->wakes(); };
    if (!live()) {
        // Only the object's state counts here, so disabling the component alone leaves its
        // routines running.
        StopAllRoutines();
    }
    if (live() && !m_awoken) {
        // Set before the call, so a refresh triggered from inside Awake does not run Awake again.
        m_awoken = true;
        invoke("Awake", &Component::Awake);
    }
    // Awake may have deactivated its own object.
    const bool enable = m_enabled && live();
    if (enable && !m_enableNotified) {
        m_enableNotified = true;
        m_owner->GetScene().enabled(*this);
        invoke("OnEnable", &Component::OnEnable);
    } else if (!enable && m_enableNotified) {
        m_enableNotified = false;
        m_owner->GetScene().disabled(*this);
        invoke("OnDisable", &Component::OnDisable);
    }
}

void Component::destroyWithOwner()
{
    markDestroyed();
    StopAllRoutines();
}

bool Component::runDestroyHooks()
{
    bool ran = false;
    if (m_enableNotified) {
        // Each flag is cleared before its hook, so a second call finds nothing due and returns
        // false. A component that never woke gets no OnDestroy.
        m_enableNotified = false;
        invoke("OnDisable", &Component::OnDisable);
        ran = true;
    }
    if (m_awoken) {
        m_awoken = false;
        invoke("OnDestroy", &Component::OnDestroy);
        ran = true;
    }
    return ran;
}

bool Component::receivesFrameCalls() const
{
    return m_started && m_enableNotified && !IsDestroyed();
}

void Component::invoke(const char* hook, void (Component::*call)())
{
    try {
        (this->*call)();
    } catch (...) {
        LogEscapedException(std::string(hook) + " of " + Describe());
    }
}

bool Component::runStart()
{
    if (!m_enableNotified || m_started || IsDestroyed()) {
        return false;
    }
    // Set before Start runs, so a Start that throws is not tried again.
    m_started = true;
    invoke("Start", &Component::Start);
    return true;
}

void Component::runRoutines(long frame)
{
    for (RunningRoutine& running : m_routines) {
        if (!running.stopped) {
            step(running, frame);
        }
    }
    // Erased only after the walk, when no routine of this list is being stepped by it. Routines
    // started during the walk join the end of the list and are reached in the same walk.
    m_routines.remove_if([](const RunningRoutine& running) { return running.stopped; });
}

void Component::step(RunningRoutine& running, long frame)
{
    try {
        if (!running.routine.Resume(frame)) {
            running.stopped = true;
        }
    } catch (...) {
        running.stopped = true;
        LogEscapedException("A routine of " + Describe());
    }
}

void Component::notifyPause(bool paused)
{
    try {
        OnApplicationPause(paused);
    } catch (...) {
        LogEscapedException("OnApplicationPause of " + Describe());
    }
}

bool Component::askQuit()
{
    try {
        return OnApplicationQuit();
    } catch (...) {
        LogEscapedException("OnApplicationQuit of " + Describe());
        // A hook that throws counts as consent, so a failing component cannot block the quit.
        return true;
    }
}

} // namespace Engine

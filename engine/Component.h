#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <typeinfo>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {

class ComponentKind;
class GameObject;
class Transform;

// Base of every behaviour on a GameObject. The engine calls the hooks below; a component overrides the ones
// it needs. Awake runs once, when the object is first active in a loaded scene (every object of a freshly
// loaded scene wakes before any starts); Start runs once, before the component's first physics step or frame
// call; OnEnable and OnDisable follow the object's active flag and the component's enabled flag. An exception
// escaping a hook is logged and ends only that hook.
class Component : public Object {
public:
    Component() = default;
    virtual ~Component();

    // Throws std::logic_error while the component is still being made (in its constructor).
    GameObject& Owner() const;
    Transform& GetTransform() const;

    bool IsEnabled() const { return m_enabled; }
    // A disabled component gets no Start, physics, frame or late-frame calls; its routines go on.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once and the rest in later frames, after the frame calls. It ends when
    // it returns, when it is stopped, and when the owner is deactivated or destroyed. Returns an id for
    // StopRoutine, or 0 when the owner is inactive (the routine then never runs, as deactivation would end it).
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    // "'<object name>' (<component type>)", for log lines.
    std::string Describe() const;
    // The readable name of a C++ type, for messages.
    static std::string TypeName(const std::type_info& type);

protected:
    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void FixedUpdate() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // A quit was asked for; return false to cancel it.
    virtual bool OnApplicationQuit() { return true; }

private:
    friend class ComponentList;
    friend class GameObject;
    friend class EngineLoop;
    friend class Scene;

    // The frame calls a component's class overrides, so the phases call only those that have them.
    enum FrameHook : unsigned { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };

    struct RunningRoutine {
        int id;
        Routine routine;
        bool stopped = false;
    };

    // Wakes, enables or disables to match the owner's state now.
    void refresh();
    void destroyWithOwner();
    // OnDisable and OnDestroy where due; returns whether any ran.
    bool runDestroyHooks();
    bool receivesFrameCalls() const;
    bool hasRoutines() const { return !m_routines.empty(); }
    void invoke(const char* hook, void (Component::*call)());
    // Whether Start ran now.
    bool runStart();
    void runRoutines(long frame);
    void step(RunningRoutine& routine, long frame);
    void notifyPause(bool paused);
    bool askQuit();

    GameObject* m_owner = nullptr;
    ComponentKind* m_kind = nullptr;
    unsigned m_frameHooks = 0;
    // Where it comes in its scene's phases (ComponentList).
    std::uint64_t m_frameOrder = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableNotified = false;
    bool m_started = false;
    // A list, so a routine that starts another mid-step keeps its own place.
    std::list<RunningRoutine> m_routines;
    int m_nextRoutineId = 1;
};

} // namespace Engine

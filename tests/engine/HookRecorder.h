/*
 * Gives tests a component that leaves a readable trace of the engine's calls, in the order they
 * come, in a list the caller owns and can share among several recorders.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

// Writes "<object>.<hook>" for every hook the engine calls on it.
class HookRecorder : public Engine::Component {
public:
    explicit HookRecorder(std::vector<std::string>& calls)
        : m_calls(calls)
    {
    }

protected:
    void Awake() override { record("Awake"); }
    void OnEnable() override { record("OnEnable"); }
    void Start() override { record("Start"); }
    void FixedUpdate() override { record("FixedUpdate"); }
    void Update() override { record("Update"); }
    void LateUpdate() override { record("LateUpdate"); }
    void OnDisable() override { record("OnDisable"); }
    void OnDestroy() override { record("OnDestroy"); }

    void record(const std::string& hook) { m_calls.push_back(Owner().Name() + "." + hook); }

private:
    // Must outlive the component, since OnDisable and OnDestroy still write to it while the engine
    // unloads.
    std::vector<std::string>& m_calls;
};

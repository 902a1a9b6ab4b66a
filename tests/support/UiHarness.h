#pragma once

#include <string>

#include "engine/GameObject.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScriptedTouches.h"

namespace TestSupport {

// An engine on a manual clock with the widget toolkit installed and an empty loaded scene, so objects made
// with Object() wake at once; touches are scripted in widget space.
class UiHarness : public EngineHarness {
public:
    explicit UiHarness(Engine::HeadlessDisplay::Drawing drawing = Engine::HeadlessDisplay::Drawing::WhenShown);

    // A new object in the active scene, under `parent` when given.
    Engine::GameObject& Object(const std::string& name, Engine::GameObject* parent = nullptr);
    ScriptedTouches& Touches() { return m_touches; }
    // Down at the point, then up at the same point, one frame each.
    void Tap(float x, float y);

private:
    ScriptedTouches m_touches;
};

} // namespace TestSupport

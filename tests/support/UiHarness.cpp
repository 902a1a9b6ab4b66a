/*
 * Brings up an engine with the widget system and an empty scene, and adds shortcuts for making
 * objects and tapping. The scene has to be registered before it is loaded by name, and the
 * constructor runs the loop afterwards so that tests start with the scene in place.
 */
#include "tests/support/UiHarness.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/UISystem.h"

namespace TestSupport {

UiHarness::UiHarness(Engine::HeadlessDisplay::Drawing drawing)
    : EngineHarness(drawing)
    , m_touches(Loop())
{
    UI::UISystem::Install(Loop());
    Engine::SceneManager::RegisterScene("UiTest", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("UiTest");
    RunFrames();
}

Engine::GameObject& UiHarness::Object(const std::string& name, Engine::GameObject* parent)
{
    Engine::GameObject& object = Engine::SceneManager::GetActiveScene().CreateObject(name);
    if (parent != nullptr) {
        object.GetTransform().SetParent(&parent->GetTransform());
    }
    return object;
}

void UiHarness::Tap(float x, float y)
{
    m_touches.Down(x, y);
    m_touches.Up(x, y);
    // Down and Up are queued on separate frames, so two frames deliver both, provided no earlier
    // event is still waiting.
    RunFrames(2);
}

} // namespace TestSupport

#include "dungeon/view/BattleFieldScene.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "platform/display/DesignSize.h"
#include "shell/ResolutionHelper.h"

namespace View {
namespace {

constexpr float Screen = static_cast<float>(Engine::DesignHeight);
// Heroes walk the road and fight on the field's floor, at the height of the middle of the spawn area.
constexpr float FloorY = -608;
// A far hero stands this far to the monster's left, a near one a sixth of it.
constexpr float BattleRadius = 400;

Engine::GameObject* findChild(Engine::Scene& scene, const std::string& parent, const std::string& name)
{
    for (Engine::GameObject* object : scene.Objects()) {
        const Engine::Transform* up = object->GetTransform().Parent();
        if (object->Name() == name && up != nullptr && up->Owner().Name() == parent) {
            return object;
        }
    }
    return nullptr;
}

Engine::GameObject& child(Engine::GameObject& parent, const std::string& name, Engine::Vector3 at)
{
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    object.GetTransform().SetLocalPosition(at);
    return object;
}

} // namespace

void BattleFieldScene::Build(Engine::Scene& scene)
{
    Engine::GameObject* end = findChild(scene, "StoreGrid", "VillageEnd");
    if (end == nullptr) {
        throw std::logic_error("The battle field needs the town's village end");
    }
    // The grid measures its footer for the strip's length, so widening it lets the strip scroll onto the field.
    const auto last = static_cast<float>(ResolutionHelper::VillageLastSpace);
    end->GetComponent<UI::Widget>()->SetWidth(static_cast<int>(last + Width));
    child(*end, "Portal", {last - 70, FloorY, 0});

    Engine::GameObject& field = child(*end, "BattleField", {last, 0, 0});
    auto& area = field.AddComponent<UI::Widget>();
    area.SetPivot({0, 1});
    area.SetDimensions(static_cast<int>(Width), static_cast<int>(Screen));
    child(field, "Background", {});
    child(field, "FieldPortal", {150, FloorY, 0});
    child(field, "Monster", {MonsterX, FloorY, 0});
    child(field, "BattlePositionGuide", {MonsterX - BattleRadius, FloorY, 0});
    child(field, "TopBar", {Width / 2, -170, 0});
}

Engine::GameObject& BattleFieldScene::Field(Engine::Scene& scene)
{
    Engine::GameObject* field = findChild(scene, "VillageEnd", "BattleField");
    if (field == nullptr) {
        throw std::logic_error("The scene has no battle field");
    }
    return *field;
}

} // namespace View

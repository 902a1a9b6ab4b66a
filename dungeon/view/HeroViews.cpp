/*
 * Wires the heroes into a town scene that already stands: it registers the hero and attack effect
 * prefabs, makes an invisible spawn area inside the scroll view, and adds the controller with its
 * references filled in. Objects are looked up by name, and a missing one throws std::logic_error,
 * so the town and the battle field have to be built first.
 */
#include "dungeon/view/HeroViews.h"

#include <stdexcept>
#include <string>

#include "data/CommonHeader.h"
#include "dungeon/AttackEffectObject.h"
#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "shell/ResolutionHelper.h"

namespace View {

namespace {

// Looks at direct children and takes the first one of that name; a deeper descendant is not found.
Engine::GameObject& below(Engine::GameObject& parent, const std::string& name)
{
    for (const Engine::Transform* child : parent.GetTransform().Children()) {
        if (child->Owner().Name() == name) {
            return child->Owner();
        }
    }
    throw std::logic_error("The heroes need " + parent.Name() + "/" + name);
}

Engine::GameObject& named(Engine::Scene& scene, const std::string& name)
{
    for (Engine::GameObject* object : scene.Objects()) {
        if (object->Name() == name) {
            return *object;
        }
    }
    throw std::logic_error("The heroes need the town's " + name);
}

// The spawn area's left edge stands just off the strip's start, its foot on the road.
constexpr float SpawnX = -20;
constexpr int SpawnWidth = 10;

} // namespace

void HeroViews::Build(Engine::Scene& scene)
{
    HeroObject::RegisterPrefabs();
    AttackEffectObject::RegisterPrefab();

    Engine::GameObject& home = named(scene, "HeroViewController");
    Engine::GameObject& scroll = below(home, "ScrollView");
    Engine::GameObject& field = BattleFieldScene::Field(scene);
    // The town's portal hangs beside the field, not in it, so it is looked up under the field's
    // parent.
    Engine::GameObject& villageEnd = field.GetTransform().Parent()->Owner();

    Engine::GameObject& spawn = scene.CreateObject("HeroGenSpot");
    spawn.GetTransform().SetParent(&scroll.GetTransform());
    // With the pivot at the lower left corner, this position is the area's foot.
    spawn.GetTransform().SetLocalPosition(
        {SpawnX, -(ResolutionHelper::ScreenHeight - static_cast<float>(ResolutionHelper::FrontDecoWidth)), 0});
    auto& area = spawn.AddComponent<UI::Widget>();
    area.SetPivot({0, 0});
    area.SetDimensions(SpawnWidth, static_cast<int>(Model::CommonHeader::HeroGenSpotHeight));
    // Alpha 0 keeps the widget's place and size usable without drawing it.
    area.SetAlpha(0);

    auto& controller = home.AddComponent<HeroViewController>();
    controller.NovicePrefeb = Engine::Resources::LoadPrefab(HeroObject::PrefabPath);
    controller.HeroGenSpot = &area;
    controller.ScrollView = &scroll;
    controller.Portal = &below(villageEnd, "Portal");
    controller.BattleField = &field;
    controller.FieldPortal = &below(field, "FieldPortal");
    controller.Monster = &below(field, "Monster");
    controller.BattlePositionGuide = &below(field, "BattlePositionGuide");
}

} // namespace View

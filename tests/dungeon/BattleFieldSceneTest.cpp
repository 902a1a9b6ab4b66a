// The battle field hangs off the village end, and the strip is made long enough to scroll onto it.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/view/BattleFieldScene.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "shell/ResolutionHelper.h"

namespace {

Engine::GameObject& child(Engine::GameObject& parent, const char* name)
{
    // The object is created in the parent's own scene and only then hung under the parent, so the
    // test can build the chain from grid to end one link at a time.
    Engine::GameObject& object = parent.GetScene().CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    return object;
}

TEST(BattleFieldScene, ExtendsTheVillageEndWithTheField)
{
    Engine::Scene scene("Field");
    Engine::GameObject& grid = scene.CreateObject("StoreGrid");
    Engine::GameObject& end = child(grid, "VillageEnd");
    auto& footer = end.AddComponent<UI::Widget>();
    // The width must be set before Build, which adds the field's width to what the footer already
    // has.
    footer.SetWidth(ResolutionHelper::VillageLastSpace);

    View::BattleFieldScene::Build(scene);

    Engine::GameObject& field = View::BattleFieldScene::Field(scene);
    EXPECT_EQ(footer.Width(), ResolutionHelper::VillageLastSpace + View::BattleFieldScene::Width);
    EXPECT_EQ(&field.GetTransform().Parent()->Owner(), &end);
    // The field starts where the old strip ended, so it fills exactly the stretch that was added
    // to the footer.
    EXPECT_FLOAT_EQ(field.GetTransform().LocalPosition().x, ResolutionHelper::VillageLastSpace);
    std::vector<std::string> names;
    for (const Engine::Transform* part : field.GetTransform().Children()) {
        names.push_back(part->Owner().Name());
    }
    // Comparing vectors also checks the order of the children, so a moved part fails as well as a
    // missing one.
    EXPECT_EQ(names, (std::vector<std::string>{"Background", "FieldPortal", "Monster", "BattlePositionGuide", "TopBar"}));
}

TEST(BattleFieldScene, NeedsTheTown)
{
    Engine::Scene scene("Empty");
    // With neither grid nor village end in the scene, both calls throw.
    EXPECT_THROW(View::BattleFieldScene::Build(scene), std::logic_error);
    EXPECT_THROW(View::BattleFieldScene::Field(scene), std::logic_error);
}

} // namespace

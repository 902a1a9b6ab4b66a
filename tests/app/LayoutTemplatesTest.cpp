#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/popup/SSClassHeroConditionPopup.h"
#include "tests/heroes/HeroPopupFixture.h"
#include "tools/layoutc/LayoutSources.h"

namespace {

using Engine::GameObject;

std::filesystem::path layoutsDir()
{
    const char* source = std::getenv("VK_SOURCE_DIR");
    if (source == nullptr) {
        throw std::runtime_error("VK_SOURCE_DIR is not set; run the tests through ctest");
    }
    return std::filesystem::path(source) / "assets" / "layouts";
}

void collect(GameObject& object, std::set<const GameObject*>& into)
{
    into.insert(&object);
    for (Engine::Transform* child : object.GetTransform().Children()) {
        collect(child->Owner(), into);
    }
}

class LayoutTemplatesTest : public HeroesTest::HeroPopupFixture {
protected:
    LayoutTemplatesTest() { App::GameScenes::RegisterTemplates(); }
};

// A layout file the game registers no template for, or whose views bind a child it does not have, fails here.
TEST_F(LayoutTemplatesTest, EveryLayoutFileIsTheTemplateOfAViewThatBindsOnIt)
{
    GameObject& parent = Ui().Object("Parent");
    for (const std::filesystem::path& file : Tools::LayoutSources::LayoutFiles(layoutsDir())) {
        if (file == "Theme.layout") {
            continue;
        }
        const std::string path = std::filesystem::path(file).replace_extension().generic_string();
        SCOPED_TRACE(path);
        const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(path);
        ASSERT_NE(prefab, nullptr) << "the game registers no template for the file";
        GameObject* built = nullptr;
        EXPECT_NO_THROW(built = &prefab->Instantiate(&parent.GetTransform()));
        if (built != nullptr) {
            built->Destroy();
        }
    }
}

TEST_F(LayoutTemplatesTest, ATemplateBuiltTwiceUnderTwoParentsSharesNothing)
{
    const Engine::Prefab& prefab = *Engine::Resources::LoadPrefab("Prefab/Popup/SSClassHeroConditionPopup");
    GameObject& first = prefab.Instantiate(&Ui().Object("First").GetTransform());
    GameObject& second = prefab.Instantiate(&Ui().Object("Second").GetTransform());
    std::set<const GameObject*> firstObjects;
    std::set<const GameObject*> secondObjects;
    collect(first, firstObjects);
    collect(second, secondObjects);
    EXPECT_EQ(firstObjects.size(), secondObjects.size());
    for (const GameObject* object : firstObjects) {
        EXPECT_EQ(secondObjects.count(object), 0u) << object->Name();
    }

    auto& one = *first.GetComponent<View::SSClassHeroConditionPopup>();
    auto& other = *second.GetComponent<View::SSClassHeroConditionPopup>();
    EXPECT_EQ(secondObjects.count(&other.Needs[2]->Owner()), 1u) << "each view binds its own template's children";
    one.Needs[2]->SetText("changed");
    one.HeroImages[1]->SetSpriteName("ui_popup_2");
    EXPECT_NE(other.Needs[2]->Text(), "changed");
    EXPECT_EQ(other.HeroImages[1]->SpriteName(), "ui_unkown_unique_hero");
    GameObject& third = prefab.Instantiate(&Ui().Object("Third").GetTransform());
    EXPECT_EQ(
        third.GetComponent<View::SSClassHeroConditionPopup>()->HeroImages[1]->SpriteName(), "ui_unkown_unique_hero")
        << "the kept file is not changed by what was done to a built one";
}

} // namespace

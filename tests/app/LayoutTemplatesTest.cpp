/*
 * Checks that layout files build into working object trees. The first test walks the layout files
 * on disk and instantiates the prefab registered for each, so a file without a template or a view
 * with a failing binding shows up. The second builds one template several times and changes one
 * copy, to show that the copies are independent. The third skips the files and the registry: it
 * parses a small theme and document from strings, builds them onto a root and binds the results by
 * path. The fixture registers the templates before each test.
 */
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "heroes/popup/SSClassHeroConditionPopup.h"
#include "tests/heroes/HeroPopupFixture.h"
#include "tools/layoutc/LayoutSources.h"

namespace {

using Engine::GameObject;

std::filesystem::path layoutsDir()
{
    // The layouts are read from the source tree, whose place the test program learns only from the
    // environment. Throwing here tells what is missing, where an empty list of files would let the
    // test pass unnoticed.
    const char* source = std::getenv("VK_SOURCE_DIR");
    if (source == nullptr) {
        throw std::runtime_error("VK_SOURCE_DIR is not set; run the tests through ctest");
    }
    return std::filesystem::path(source) / "assets" / "layouts";
}

void collect(GameObject& object, std::set<const GameObject*>& into)
{
    // The object itself goes in before its children, so the set holds the whole tree, root
    // included.
    into.insert(&object);
    for (Engine::Transform* child : object.GetTransform().Children()) {
        collect(child->Owner(), into);
    }
}

class LayoutTemplatesTest : public HeroesTest::HeroPopupFixture {
protected:
    // Registration has to come before a test body asks LoadPrefab for anything.
    LayoutTemplatesTest() { App::GameScenes::RegisterTemplates(); }
};

// A layout file the game registers no template for, or whose views bind a child it does not have, fails here.
TEST_F(LayoutTemplatesTest, EveryLayoutFileIsTheTemplateOfAViewThatBindsOnIt)
{
    GameObject& parent = Ui().Object("Parent");
    for (const std::filesystem::path& file : Tools::LayoutSources::LayoutFiles(layoutsDir())) {
        // The theme holds the fonts, parts and tweens that layouts refer to and is no view of its
        // own, so no prefab is expected for it.
        if (file == "Theme.layout") {
            continue;
        }
        // The prefab's name is the file's path without its extension and with forward slashes, as
        // in "Prefab/Popup/SSClassHeroConditionPopup".
        const std::string path = std::filesystem::path(file).replace_extension().generic_string();
        SCOPED_TRACE(path);
        const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(path);
        // Ends the whole test at the first unregistered file, since the next step would go through
        // a null pointer. A failed build, in contrast, is recorded and the loop goes on.
        ASSERT_NE(prefab, nullptr) << "the game registers no template for the file";
        // Stays null if Instantiate throws, which is what the check before Destroy relies on.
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
    // Equal sizes show that both trees are complete; the loop then shows that no object belongs to
    // both.
    EXPECT_EQ(firstObjects.size(), secondObjects.size());
    for (const GameObject* object : firstObjects) {
        EXPECT_EQ(secondObjects.count(object), 0u) << object->Name();
    }

    auto& one = *first.GetComponent<View::SSClassHeroConditionPopup>();
    auto& other = *second.GetComponent<View::SSClassHeroConditionPopup>();
    // The views could still point into each other's trees although the objects differ, so the
    // owner of a bound label is looked up in the second tree.
    EXPECT_EQ(secondObjects.count(&other.Needs[2]->Owner()), 1u) << "each view binds its own template's children";
    // A text and a sprite name are changed in the first copy only; the second must keep what the
    // layout gave it.
    one.Needs[2]->SetText("changed");
    one.HeroImages[1]->SetSpriteName("ui_popup_2");
    EXPECT_NE(other.Needs[2]->Text(), "changed");
    EXPECT_EQ(other.HeroImages[1]->SpriteName(), "ui_unkown_unique_hero");
    // Built after the change, so it would show the new sprite if the edit had reached the template
    // that copies are made from.
    GameObject& third = prefab.Instantiate(&Ui().Object("Third").GetTransform());
    EXPECT_EQ(
        third.GetComponent<View::SSClassHeroConditionPopup>()->HeroImages[1]->SpriteName(), "ui_unkown_unique_hero")
        << "the kept file is not changed by what was done to a built one";
}

// The kinds that make more than one widget, each as the views that bind them expect.
TEST_F(LayoutTemplatesTest, ToggleBarFigureBlockTweenRootAndFieldBuildWhatTheyName)
{
    // The numbers checked below come from here: the bar's rim of 3 and depth of 4, and the tween's
    // move of 40.
    const UI::Layout::Theme theme(
        UI::Layout::Parse("font Title face=\"\"\npart bar sprite=ui_bar_frame fillsprite=ui_bar_fill rim=3 depth=4\n"
                          "tween Rise alpha=0,1 move=0,40 seconds=0.5 realtime=true\n",
            "Theme.layout"));
    const UI::Layout::Document file
        = UI::Layout::Parse("toggle Lock sprite=ui_toggle_bg size=90,44 check=Check none=true\n"
                            "  sprite Check sprite=ui_toggle_check size=90,44\n"
                            "bar Progress size=200,30\n"
                            "figure Guard skeleton=Citizen animation=waiting depth=2\n"
                            "block TouchBlock depth=20 active=false\n"
                            "label Note at=10,20 literal=hi tween=Rise\n"
                            "root widget size=300,200 pivot=0,1 depth=3\n"
                            "textfield Code size=280,70 fontsize=52 align=center limit=8\n",
            "f.layout");
    GameObject& root = Ui().Object("Root");
    // A place other than zero, so that the check near the end can tell a root that kept its
    // position from one that was reset.
    root.GetTransform().SetLocalPosition({5, 6, 0});
    root.AddComponent<UI::Layout::TemplateRoot>().Path = "Test/Kinds";
    View::Layout::Build(file, theme, root);
    // The bindings need a component to start from, and the paths given to them are relative to its
    // object.
    auto& tester = root.AddComponent<UI::Panel>();

    auto& lock = UI::Layout::Bind<UI::Toggle>(tester, "Lock");
    EXPECT_NE(lock.Owner().GetComponent<UI::BoxCollider>(), nullptr) << "touched over its size";
    const GameObject& check = UI::Layout::Bind<UI::Sprite>(tester, "Lock/Check").Owner();
    // The check child is switched on and then off, so neither result can be just the state it was
    // built in.
    lock.SetValue(true);
    EXPECT_TRUE(check.ActiveSelf());
    lock.SetValue(false);
    EXPECT_FALSE(check.ActiveSelf()) << "the toggle shows its check child";

    const auto& fill = UI::Layout::Bind<UI::Sprite>(tester, "Progress/Fill");
    EXPECT_EQ(UI::Layout::Bind<UI::Sprite>(tester, "Progress").SpriteName(), "ui_bar_frame");
    // The rim is taken off both ends: 200 - 2 * 3 = 194.
    EXPECT_EQ(fill.Width(), 194);
    EXPECT_EQ(fill.Fill(), UI::Sprite::FillDirection::Horizontal);
    // One above the frame's depth of 4, so that the fill is drawn over it.
    EXPECT_EQ(fill.Depth(), 5);

    EXPECT_EQ(UI::Layout::Bind<Skeletal::SkeletonAnimation>(tester, "Guard").Depth(), 2);
    EXPECT_FALSE(UI::Layout::Bind<UI::Panel>(tester, "TouchBlock").Owner().ActiveSelf());

    const auto& rise = UI::Layout::Bind<UI::TweenPosition>(tester, "Note");
    // The theme gives the move as a distance, while the tween holds two places. Their difference
    // in y is the 40, and x starts at the label's own 10.
    EXPECT_EQ(rise.To.y - rise.From.y, 40);
    EXPECT_EQ(rise.From.x, 10);
    // One tween line of the theme puts several components on the label, and its realtime setting
    // must reach the alpha one too.
    EXPECT_TRUE(UI::Layout::Bind<UI::TweenAlpha>(tester, "Note").IgnoreTimeScale());
    EXPECT_EQ(root.GetComponent<UI::TweenScale>(), nullptr);

    const auto* own = root.GetComponent<UI::Widget>();
    // The root line adds no child: its size, pivot and depth go to the object that was passed in.
    ASSERT_NE(own, nullptr) << "the root line dresses the root itself";
    EXPECT_EQ(own->Width(), 300);
    EXPECT_EQ(own->Pivot().y, 1);
    EXPECT_EQ(own->Depth(), 3);
    EXPECT_EQ(root.GetTransform().LocalPosition().x, 5) << "a root keeps its place";
    const auto& code = UI::Layout::Bind<UI::TextField>(tester, "Code");
    EXPECT_EQ(code.CharacterLimit(), 8u);
    EXPECT_EQ(code.FontSize(), 52);
    EXPECT_EQ(code.GetAlignment(), UI::Label::Alignment::Center);
}

} // namespace

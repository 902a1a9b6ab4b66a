// The fight at the strip's end is not hidden by the town's buttons, wherever the glide to the end stops.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/view/MonsterObject.h"
#include "dungeon/view/MonsterViews.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "platform/display/DesignSize.h"
#include "tests/dungeon/FieldViewFixture.h"
#include "town/panel/TownPanels.h"
#include "town/view/CitizenCage.h"

namespace DungeonTest {
namespace {

// Pairs an area with a name so that a failed check can say which part of the fight it was about.
struct Shown {
    std::string name;
    UI::Rect area;
};

bool overlap(const UI::Rect& a, const UI::Rect& b)
{
    // Both axes must overlap, and the comparisons are strict, so areas that only share an edge do
    // not count: 0..10 and 10..20 are clear of each other.
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The active widgets of these names.
std::vector<UI::Rect> shownNamed(const std::vector<std::string>& names)
{
    std::vector<UI::Rect> found;
    for (Engine::GameObject* object : Engine::SceneManager::GetActiveScene().Objects()) {
        const UI::Widget* widget = object->GetComponent<UI::Widget>();
        // ActiveInHierarchy also rules out a widget whose parent is switched off. The result
        // follows the order of the scene, not of the names, and a name that is not shown simply
        // adds nothing, so callers must check how many they got.
        if (widget != nullptr && object->ActiveInHierarchy()
            && std::find(names.begin(), names.end(), object->Name()) != names.end()) {
            found.push_back(widget->WorldRect());
        }
    }
    return found;
}

class FieldLayoutTest : public FieldViewFixture { };

TEST_F(FieldLayoutTest, TheFightAndTheCageStayOnScreenAndClearOfTheTownsButtons)
{
    SetFloor(0, 3);
    BuildField();
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    // BuildField does not build the monster's views or the town's panels, and this test needs
    // both: the one for the fight, the other for the buttons that might cover it.
    View::MonsterViews::Build(scene);
    View::BuildTownPanels(scene);
    View::MonsterObject* monster = Engine::FindObjectOfType<View::MonsterObject>();
    // Frames run one at a time until the monster is fighting, so that it is measured where it
    // fights and not on its way there. The limit of 200 keeps the test from hanging, and the null
    // check is needed here because the assertion comes only after the loop.
    for (int frame = 0;
         frame < 200 && monster != nullptr && monster->CurrentState() != View::MonsterObject::State::Fighting;
         ++frame) {
        Frames();
    }
    View::CitizenCage* cage = Engine::FindObjectOfType<View::CitizenCage>();
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(cage, nullptr);
    ASSERT_NE(monster->Figure(), nullptr);
    // As while a captive waits for rescue.
    cage->Owner().SetActive(true);

    const float halfWidth = static_cast<float>(Engine::DesignWidth) / 2;
    const float halfHeight = static_cast<float>(Engine::DesignHeight) / 2;
    // World 0 is the centre of the screen, so the edges are half the design size to either side.
    const UI::Rect screen{-halfWidth, -halfHeight, halfWidth, halfHeight};
    // The glide to the end may stop up to 90 short of it.
    for (const float short_ : {0.0f, 90.0f}) {
        SCOPED_TRACE(short_);
        ScrollToField(short_);
        Frames(2);
        // The areas are read again for each scroll position, since WorldRect changes as the strip
        // moves.
        const std::vector<UI::Rect> buttons = shownNamed({"LandBuyButton", "ScrollLock", "ScrollToEndButton",
            "PreferenceButton", "StoreButton", "BattleTowerButton", "WorldRaidButton", "CafeButton"});
        // With no buttons found, the overlap loop below would compare nothing and pass. Not all
        // eight have to be shown.
        ASSERT_GE(buttons.size(), 4U) << "the build, lock and top buttons are shown";
        // The at(0) calls throw if a widget is not shown, so a missing gauge or cage fails the
        // test instead of being left out of the checks.
        const std::vector<Shown> fight{{"monster", monster->Figure()->WorldRect()},
            {"name", monster->Name->WorldRect()}, {"hp", monster->HPProgressFrame->WorldRect()},
            {"timer", shownNamed({"RemainTimeGaugeFrame"}).at(0)}, {"cage", shownNamed({"Bars"}).at(0)},
            {"cage label", cage->RescueWave->WorldRect()}};
        for (const Shown& shown : fight) {
            SCOPED_TRACE(shown.name);
            // The whole area must be inside; touching the screen's edge is allowed.
            EXPECT_TRUE(shown.area.xMin >= screen.xMin && shown.area.xMax <= screen.xMax
                && shown.area.yMin >= screen.yMin && shown.area.yMax <= screen.yMax)
                << shown.area.xMin << ".." << shown.area.xMax;
            for (const UI::Rect& button : buttons) {
                EXPECT_FALSE(overlap(shown.area, button))
                    << shown.area.xMin << ".." << shown.area.xMax << " vs " << button.xMin << ".." << button.xMax;
            }
        }
    }
}

} // namespace
} // namespace DungeonTest

/*
 * Tests the layout checker against the game's own layout files and against small snippets whose
 * first fault is known. faultsOf() checks a snippet against a tiny fixed theme and catalogue and
 * turns a parse error into the same list of strings that the checker returns, so both kinds of
 * fault are compared alike. Changing a name in that theme or catalogue changes which snippets are
 * valid.
 */
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/layout/LayoutChecker.h"
#include "tools/layoutc/LayoutSources.h"

namespace {

// Throws when the variable is missing, because an empty path would make the test look for the
// assets under the working directory.
std::filesystem::path sourceDir()
{
    const char* source = std::getenv("VK_SOURCE_DIR");
    if (source == nullptr) {
        throw std::runtime_error("VK_SOURCE_DIR is not set; run the tests through ctest");
    }
    return source;
}

// The faults of one file: its parse error, or what the checker finds.
std::vector<std::string> faultsOf(const std::string& text)
{
    // Declares the only names a snippet can take from the theme: the colour Ink, the font Title
    // and the tween Pop.
    const UI::Layout::Theme theme(UI::Layout::Parse(
        "colour Ink rgba=0,0,0,1\nfont Title face=Face\ntween Pop scale=0,1 seconds=0.2\n", "Theme.layout"));
    UI::Layout::Catalogue known;
    // The atlas keys are lower case although snippets and messages write UI and Field. ui_ok
    // exists only under ui, so asking for it with atlas=Field is a fault; a sprite line without
    // atlas= is looked up in UI.
    known.Sprites["ui"] = {"ui_ok"};
    known.Sprites["field"] = {"field_ok"};
    known.TextKeys = {"Hello"};
    known.Skeletons = {"Heros/Warrior"};
    try {
        // Only the snippet is parsed inside the try, so a mistake in the fixed theme above escapes
        // as an exception instead of passing for a fault of the snippet.
        return UI::Layout::Check(UI::Layout::Parse(text, "f.layout"), theme, known);
    } catch (const UI::Layout::LayoutError& e) {
        // A parse error ends the parse, so this list has exactly one entry.
        return {e.what()};
    }
}

TEST(LayoutCheck, EveryLayoutFileOfTheGamePasses)
{
    const std::filesystem::path assets = sourceDir() / "assets";
    // The names come from the real art, text table and skeletons, so removing one that a layout
    // still uses makes this test fail.
    const auto known
        = Tools::LayoutSources::ReadCatalogue(assets / "art", assets / "tables" / "Scripts.tsv", assets / "skeletons");
    // With no files found the loop below would have nothing to report and the test would pass
    // without checking anything.
    EXPECT_GT(Tools::LayoutSources::LayoutFiles(assets / "layouts").size(), 1u);
    // ADD_FAILURE does not stop the test, so one run lists all the faults.
    for (const std::string& fault : Tools::LayoutSources::CheckAll(assets / "layouts", known)) {
        ADD_FAILURE() << fault;
    }
}

TEST(LayoutCheck, ABrokenFileIsRefusedAtItsLine)
{
    struct Case {
        std::string text;
        std::string fault;
    };
    const std::vector<Case> cases{
        {"sprite A sprite=ui_ok\n  label\n", "f.layout:2: a label needs a name"},
        {"sprite A sprite=ui_ok\n   label B\n", "f.layout:2: the indent is not two spaces"},
        {"label A literal=\"open\n", "f.layout:1: a quote is not closed"},
        {"label A fontsize\n", "f.layout:1: \"fontsize\" is not key=value"},
        {"# a comment\n\nsprite A sprite=ui_gone\n", "f.layout:3: sprite: the atlas UI has no sprite \"ui_gone\""},
        {"sprite A atlas=Field sprite=ui_ok\n", "f.layout:1: sprite: the atlas Field has no sprite \"ui_ok\""},
        {"label A text=Goodbye\n", "f.layout:1: text: no text has the key \"Goodbye\""},
        {"label A colour=Red\n", "f.layout:1: colour: the theme has no colour \"Red\""},
        {"label A font=Serif\n", "f.layout:1: font: the theme has no font \"Serif\""},
        {"object A\n  sprite B sprite=ui_ok tint=Ink\n", "f.layout:2: a sprite takes no attribute \"tint\""},
        {"slider A\n", "f.layout:1: no kind \"slider\""},
        {"object A\n  object B\n    frame Body\n", "f.layout:3: a frame needs size="},
        {"object A at=10\n", "f.layout:1: at: \"10\" is not x,y"},
        {"close C size=80\n", "f.layout:1: size: \"80\" is not x,y"},
        {"panel P order=top\n", "f.layout:1: order: \"top\" is not a number"},
        {"sprite A sprite=ui_ok order=1\n", "f.layout:1: a sprite takes no attribute \"order\""},
        {"repeat count=2 step=10,0\n  sprite A# sprite=ui_gone\n", "f.layout:2: sprite: the atlas UI has no sprite"},
        {"object A\n  repeat count=100000 step=1,0\n    sprite A#\n", "f.layout:2: a repeat needs count=1..100"},
        {"grid A size=1,1 cell=C cellsize=1,1 scroll=sideways\n",
            "f.layout:1: scroll: scroll is vertical or horizontal"},
        {"object A drag=yes\n", "f.layout:1: drag: \"yes\" is not true or false"},
        {"sprite A sprite=ui_ok fill=round\n", "f.layout:1: fill: fill is horizontal, vertical or radial"},
        {"sprite A sprite=ui_ok\n  tween Grow scale=1\n", "f.layout:2: scale: \"1\" is not x,y"},
        {"sprite A sprite=ui_ok\n  tween Grow spin=1\n", "f.layout:2: a tween takes no attribute \"spin\""},
        {"toggle A sprite=ui_ok\n", "f.layout:1: a toggle needs check="},
        {"toggle A check=Tick\n  object B\n    sprite Tick sprite=ui_ok\n", "f.layout:1: check: no child \"Tick\""},
        {"bar A at=0,0\n", "f.layout:1: a bar needs size="},
        {"bar A size=100,20 fillsprite=ui_gone\n", "f.layout:1: fillsprite: the atlas UI has no sprite \"ui_gone\""},
        {"figure A skeleton=Heros/Wizard\n", "f.layout:1: skeleton: no skeleton \"Heros/Wizard\""},
        {"sprite A sprite=ui_ok tween=Swing\n", "f.layout:1: tween: the theme has no tween \"Swing\""},
        {"textfield A limit=8 wrap=100\n", "f.layout:1: a textfield takes no attribute \"wrap\""},
        {"object A\n  root widget pivot=0,1\n", "f.layout:2: a root line stands at the top of the file"},
        {"root frame size=10,10\n", "f.layout:1: a root line needs a kind of widget, not \"frame\""},
        {"root sprite pivot=0,1\n", "f.layout:1: a sprite needs sprite="},
        {"root widget\n  sprite B sprite=ui_ok\n", "f.layout:1: a root line has no children"},
    };
    for (const Case& c : cases) {
        // The cases share the assertions below, so the trace is what tells which snippet failed.
        SCOPED_TRACE(c.text);
        const std::vector<std::string> faults = faultsOf(c.text);
        // front() needs a non-empty list; this assertion leaves the test, so the cases after an
        // accepted snippet do not run.
        ASSERT_FALSE(faults.empty());
        // Compares only as many characters as the case gives, so an expected text may stop early,
        // as the repeated sprite's does after "has no sprite". Faults after the first are not
        // looked at.
        EXPECT_EQ(faults.front().substr(0, c.fault.size()), c.fault);
    }
    // The valid snippets are the counterweight to the table: a checker that refused everything
    // would pass the loop above and fail here.
    EXPECT_TRUE(faultsOf("label A text=Hello colour=Ink font=Title at=1,2\n").empty());
    EXPECT_TRUE(faultsOf("sprite A sprite=\"\" size=4,4\n").empty()) << "a picture the view chooses";
    // Here Tick is a direct child of its toggle, and the root line follows other lines, so it has
    // to be unindented but not first.
    EXPECT_TRUE(faultsOf("toggle A sprite=ui_ok check=Tick tween=Pop\n  sprite Tick sprite=ui_ok\n"
                         "figure B skeleton=Heros/Warrior animation=waiting\nbar C size=100,20\nblock D depth=20\n"
                         "root figure skeleton=Heros/Warrior pivot=0.5,0\ntextfield E font=Title limit=8\n")
                    .empty());
}

} // namespace

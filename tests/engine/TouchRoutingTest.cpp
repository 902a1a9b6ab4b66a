/*
 * Checks how a touch finds its widget and what the widget then does with it. Most tests build
 * objects with target(), queue finger movements on the harness, run enough frames to deliver them
 * and compare the strings a Recorder wrote down; others call TouchRouter::HitTest directly. The
 * later tests put a Button, Toggle or ScrollView on top of the same routing and check its state.
 * Targets are 100 x 100, so the positions decide which of them a point can hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UnclaimedTouchListener.h"
#include "tests/support/UiHarness.h"

using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

// Writes down every touch event its object receives.
class Recorder : public Engine::Component, public UI::TouchListener {
public:
    Strings events;

    void OnPress(bool pressed) override { events.push_back(pressed ? "press" : "release"); }
    void OnClick() override { events.push_back("click"); }
    void OnDrag(Engine::Vector2) override
    {
        // Folds a run of drags into one entry, so the expected lists do not depend on how many
        // drag calls a movement causes. A drag after "out" is written again, because the last
        // entry then differs.
        if (events.empty() || events.back() != "drag") {
            events.push_back("drag");
        }
    }
    void OnDragOut() override { events.push_back("out"); }
    void OnDragOver() override { events.push_back("over"); }
};

class Field : public UI::UnclaimedTouchListener {
public:
    std::vector<Engine::TouchPhase> phases;
    Engine::Vector2 lastPoint;

    void OnUnclaimedTouch(const Engine::Touch& touch, Engine::Vector2 worldPoint) override
    {
        phases.push_back(touch.phase);
        lastPoint = worldPoint;
    }
};

// A 100 x 100 touchable sprite centred on (x, y).
GameObject& target(
    TestSupport::UiHarness& ui, const std::string& name, GameObject* parent, float x, float y, int depth = 0)
{
    GameObject& object = ui.Object(name, parent);
    object.GetTransform().SetLocalPosition({x, y, 0});
    auto& sprite = object.AddComponent<UI::Sprite>();
    sprite.SetSpriteName("ui_deco_2");
    sprite.SetDepth(depth);
    object.AddComponent<UI::BoxCollider>();
    object.AddComponent<Recorder>();
    return object;
}

Strings& eventsOf(GameObject& object)
{
    // Works just for objects made by target(): the Recorder is used without a null check. The
    // reference is to the live list.
    return object.GetComponent<Recorder>()->events;
}

} // namespace

TEST(TouchRouter, HitsTheTopMostColliderAcrossPanelsAndRespectsClipping)
{
    TestSupport::UiHarness ui;
    GameObject& town = ui.Object("town");
    town.AddComponent<UI::Panel>();
    GameObject& popup = ui.Object("popup");
    popup.AddComponent<UI::Panel>().SetRenderOrder(3501);
    // Given the higher depth on purpose: 100 against 0 must still lose, because the panel's render
    // order counts before the depth within it.
    GameObject& under = target(ui, "under", &town, 0, 0, 100);
    GameObject& over = target(ui, "over", &popup, 0, 0, 0);
    EXPECT_EQ(UI::TouchRouter::HitTest({10, 10}), &over) << "the popup's panel lies above the town's";
    over.GetComponent<UI::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(UI::TouchRouter::HitTest({10, 10}), &under);
    over.GetComponent<UI::BoxCollider>()->SetEnabled(true);
    popup.SetActive(false);
    EXPECT_EQ(UI::TouchRouter::HitTest({10, 10}), &under);

    // A clipping window hides what lies outside it from touches too.
    GameObject& list = ui.Object("list");
    auto& clip = list.AddComponent<UI::Panel>();
    clip.SetRenderOrder(4000);
    clip.SetClipping({0, 0}, {100, 100});
    // Centred on 80 the cell spans 30 to 130, while the window ends at 50. So x 40 hits it, and x
    // 60 lies on the cell but outside the window and hits nothing.
    GameObject& cell = target(ui, "cell", &list, 80, 0);
    EXPECT_EQ(UI::TouchRouter::HitTest({40, 0}), &cell);
    EXPECT_EQ(UI::TouchRouter::HitTest({60, 0}), nullptr);
    EXPECT_EQ(UI::TouchRouter::HitTest({500, 300}), nullptr);
}

TEST(TouchRouter, SendsPressDragOutDragOverReleaseAndClick)
{
    struct Case {
        const char* name;
        std::vector<Engine::Vector2> path; // down, moves..., up
        Strings expected;
    };
    // A click needs a touch that stayed on the object: a wobble of 5 units still clicks, but once
    // the finger has been out, coming back before the release does not bring the click back.
    for (const Case& c : {
             Case{"tap", {{0, 0}, {0, 0}}, {"press", "release", "click"}},
             Case{"small wobble", {{0, 0}, {5, 5}, {5, 5}}, {"press", "drag", "release", "click"}},
             Case{"leave and come back", {{0, 0}, {200, 0}, {10, 0}, {10, 0}},
                 {"press", "drag", "out", "drag", "over", "release"}},
             Case{"release outside", {{0, 0}, {200, 0}, {200, 0}}, {"press", "drag", "out", "release"}},
         }) {
        TestSupport::UiHarness ui;
        GameObject& button = target(ui, "button", nullptr, 0, 0);
        ui.Touches().Down(c.path.front().x, c.path.front().y);
        // The first point is the press and the last the release, so just the points between are
        // moves; a tap has two points and none.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            ui.Touches().Move(c.path[i].x, c.path[i].y);
        }
        ui.Touches().Up(c.path.back().x, c.path.back().y);
        ui.RunFrames(static_cast<int>(c.path.size()) + 1);
        EXPECT_EQ(eventsOf(button), c.expected) << c.name;
    }
}

TEST(TouchRouter, GivesTouchesNoWidgetTakesToTheUnclaimedListeners)
{
    TestSupport::UiHarness ui;
    GameObject& button = target(ui, "button", nullptr, 0, 0);
    auto& field = ui.Object("field").AddComponent<Field>();
    ui.Tap(0, 0);
    EXPECT_TRUE(field.phases.empty());
    ui.Touches().Down(300, -200);
    // Moves onto the button after a press outside it. The owner is settled at the press, so the
    // button's list below holds nothing but the earlier tap.
    ui.Touches().Move(0, 0);
    ui.Touches().Up(0, 0);
    ui.RunFrames(3);
    EXPECT_EQ(field.phases,
        (std::vector<Engine::TouchPhase>{
            Engine::TouchPhase::Began, Engine::TouchPhase::Moved, Engine::TouchPhase::Ended}));
    EXPECT_EQ(field.lastPoint, (Engine::Vector2{0, 0})) << "a touch that began outside stays the field's";
    EXPECT_EQ(eventsOf(button), (Strings{"press", "release", "click"}));
}

TEST(Button, RunsClickHandlersOnlyWhileEnabledAndShowsItsState)
{
    TestSupport::UiHarness ui;
    GameObject& object = target(ui, "button", nullptr, 0, 0);
    auto& button = object.AddComponent<UI::Button>();
    int clicks = 0;
    button.AddOnClick([&clicks] { ++clicks; });
    // Sits between two counting handlers, so 1 + 10 = 11 proves that the one after the exception
    // ran too.
    button.AddOnClick([] { throw std::runtime_error("faulty handler"); });
    button.AddOnClick([&clicks] { clicks += 10; });
    ui.Touches().Down(0, 0);
    ui.RunFrames();
    EXPECT_EQ(button.CurrentState(), UI::Button::State::Pressed);
    // A pressed button is tinted darker, and the release has to bring back plain white.
    EXPECT_LT(object.GetComponent<UI::Sprite>()->GetColour().r, 1.0f);
    ui.Touches().Up(0, 0);
    ui.RunFrames();
    EXPECT_EQ(clicks, 11) << "a faulty handler does not stop the others";
    EXPECT_EQ(object.GetComponent<UI::Sprite>()->GetColour(), UI::Colour::White());

    button.SetEnabled(false);
    EXPECT_EQ(button.CurrentState(), UI::Button::State::Disabled);
    ui.Tap(0, 0);
    EXPECT_EQ(clicks, 11);
}

TEST(Toggle, GroupsBehaveAsTabs)
{
    TestSupport::UiHarness ui;
    std::vector<UI::Toggle*> tabs;
    Strings changes;
    for (int i = 0; i < 3; ++i) {
        GameObject& object = target(ui, "tab" + std::to_string(i), nullptr, static_cast<float>(i) * 200, 0);
        auto& toggle = object.AddComponent<UI::Toggle>();
        toggle.SetGroup(1);
        auto& check = ui.Object("check", &object).AddComponent<UI::Sprite>();
        toggle.SetCheck(&check);
        toggle.AddOnChange([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(&toggle);
    }
    tabs[0]->SetValue(true);
    ui.Tap(200, 0);
    // Within a group the old tab reports going off before the new one reports going on.
    EXPECT_EQ(changes, (Strings{"0+", "0-", "1+"}));
    EXPECT_FALSE(tabs[0]->Value());
    EXPECT_TRUE(tabs[1]->Value());
    ui.Tap(200, 0);
    EXPECT_TRUE(tabs[1]->Value()) << "a tab stays on when clicked again";
    // target() adds no children, so the first child is the check sprite; its object is switched on
    // and off with the value.
    EXPECT_TRUE(tabs[1]->Owner().GetTransform().Children().front()->Owner().ActiveSelf());
    EXPECT_FALSE(tabs[0]->Owner().GetTransform().Children().front()->Owner().ActiveSelf());

    auto& single = target(ui, "single", nullptr, 0, 200).AddComponent<UI::Toggle>();
    ui.Tap(0, 200);
    ui.Tap(0, 200);
    EXPECT_FALSE(single.Value()) << "a toggle outside a group flips both ways";
}

TEST(ScrollView, DragsContentUnderAFixedWindowAndKeepsItCovered)
{
    TestSupport::UiHarness ui;
    GameObject& view = ui.Object("view");
    auto& panel = view.AddComponent<UI::Panel>();
    panel.SetClipping({0, 0}, {400, 100});
    auto& scroll = view.AddComponent<UI::ScrollView>();
    view.AddComponent<UI::BoxCollider>().SetSize({400, 100});
    for (int i = 0; i < 10; ++i) {
        auto& cell = ui.Object("cell", &view).AddComponent<UI::Widget>();
        // With the pivot at the left edge a cell's position is its left side, so ten cells fill
        // -200 to 800 without gaps.
        cell.SetPivot({0, 0.5f});
        cell.SetDimensions(100, 100);
        cell.GetTransform().SetLocalPosition({-200.0f + 100.0f * static_cast<float>(i), 0, 0});
    }
    ui.Touches().Down(100, 0);
    ui.Touches().Move(-150, 0);
    ui.Touches().Up(-150, 0);
    ui.RunFrames(3);
    // The finger went from 100 to -150, and the whole -250 counts, with nothing held back as a
    // threshold. The clip offset takes the opposite amount, which keeps the window in place while
    // its panel moves.
    EXPECT_EQ(view.GetTransform().LocalPosition().x, -250);
    EXPECT_EQ(panel.ClipOffset().x, 250);
    EXPECT_EQ(panel.WorldClipRect(), (UI::Rect{-200, -50, 200, 50})) << "the window does not move";

    // This overshoots to -1250; the restriction pulls it back to -600, where the content's right
    // edge, 800 - 600, meets the window's at 200.
    scroll.MoveRelative({-1000, 0});
    scroll.RestrictWithinBounds();
    EXPECT_EQ(view.GetTransform().LocalPosition().x, -600) << "the last cell stops at the window's right edge";
    // From -600 this goes to 4400, and the restriction returns it to 0, where the first cell's
    // left edge is at -200 again.
    scroll.MoveRelative({5000, 0});
    scroll.RestrictWithinBounds();
    EXPECT_EQ(view.GetTransform().LocalPosition().x, 0);
}

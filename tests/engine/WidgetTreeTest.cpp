/*
 * Builds small trees of panels, sprites and labels and checks which widgets are shown, in what
 * order, with what alpha, rectangle and text layout. The fresh* helpers work out a widget's panel
 * and alpha by walking up the transforms, and a newly made DrawOrder gives the order; both serve
 * as the reference for the values the engine keeps between frames. The label tests set text and
 * read back the size and lines that follow from it, and the log capture shows what is reported for
 * missing sprites and fonts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/DrawOrder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMarkup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiHarness.h"

using Engine::GameObject;

namespace {

// Makes a new DrawOrder on each call instead of asking for the kept one, so the names reflect the
// tree as it stands, back to front.
std::vector<std::string> shownNames()
{
    std::vector<std::string> names;
    for (const UI::Widget* widget : UI::DrawOrder().ShownWidgets()) {
        names.push_back(widget->Owner().Name());
    }
    return names;
}

// A null parent leaves the sprite outside any panel. The object is reached later through Owner(),
// which is how the tests reparent, deactivate or destroy it.
UI::Sprite& sprite(TestSupport::UiHarness& ui, const std::string& name, GameObject* parent, int depth = 0)
{
    auto& s = ui.Object(name, parent).AddComponent<UI::Sprite>();
    s.SetSpriteName("ui_deco_2");
    s.SetDepth(depth);
    return s;
}

// The walk starts at the widget's own object, so a panel there wins over one higher up. Null means
// that no object up to the root has a panel.
UI::Panel* freshPanel(const Engine::Transform* t)
{
    for (; t != nullptr; t = t->Parent()) {
        if (UI::Panel* panel = t->Owner().GetComponent<UI::Panel>()) {
            return panel;
        }
    }
    return nullptr;
}

// Declared ahead because the three alpha functions call each other: a widget or panel multiplies
// its own alpha by what this finds above it.
float freshAlphaAbove(const Engine::Transform* t);

// The recursion goes on from the parent, so the panel's own alpha is counted once.
float freshPanelAlpha(const UI::Panel& panel)
{
    return panel.Alpha() * freshAlphaAbove(panel.GetTransform().Parent());
}

// A panel on the widget's own object has to be looked up here: freshAlphaAbove starts at the
// parent and would miss it. That panel's alpha already includes everything above, so only one of
// the two branches may be multiplied in.
float freshWidgetAlpha(const UI::Widget& widget)
{
    const UI::Panel* own = widget.Owner().GetComponent<UI::Panel>();
    return widget.Alpha() * (own != nullptr ? freshPanelAlpha(*own) : freshAlphaAbove(widget.GetTransform().Parent()));
}

// The alpha of the nearest widget or panel from `t` up, worked out from scratch.
float freshAlphaAbove(const Engine::Transform* t)
{
    for (; t != nullptr; t = t->Parent()) {
        // The widget is tried before the panel. On an object with both, freshWidgetAlpha
        // multiplies in the panel too, while taking the panel first would lose the widget's alpha.
        // The walk stops at the first hit because that one accounts for the rest of the way up.
        if (const UI::Widget* widget = t->Owner().GetComponent<UI::Widget>()) {
            return freshWidgetAlpha(*widget);
        }
        if (const UI::Panel* panel = t->Owner().GetComponent<UI::Panel>()) {
            return freshPanelAlpha(*panel);
        }
    }
    // Nothing above: 1 leaves the product unchanged.
    return 1;
}

} // namespace

TEST(TextMarkup, SplitsColourRunsAndKeepsOtherBracketsAsText)
{
    struct Case {
        std::string text;
        std::vector<UI::TextRun> runs;
    };
    const UI::Colour red = UI::Colour::FromHex("FF0000");
    const UI::Colour green = UI::Colour::FromHex("00FF00");
    for (const Case& c : {
             // Colours nest: in the third case the first [-] ends green and returns to red, and
             // the second returns to no colour. A colour left open runs to the end of the text. In
             // the fourth case [b] and [12] stay as text, but the [-] is removed although no
             // colour is open.
             Case{"[FF0000]MAX[-]", {{"MAX", red}}},
             Case{"Lv.[FF0000]3[-] / 5", {{"Lv.", std::nullopt}, {"3", red}, {" / 5", std::nullopt}}},
             Case{"[FF0000]a[00FF00]b[-]c[-]d", {{"a", red}, {"b", green}, {"c", red}, {"d", std::nullopt}}},
             Case{"[b]bold[/b] [12] [-]", {{"[b]bold[/b] [12] ", std::nullopt}}},
             Case{"[FF0000]open", {{"open", red}}},
         }) {
        EXPECT_EQ(UI::TextMarkup::Parse(c.text), c.runs) << c.text;
    }
    // Only the colour tags go; the placeholders in braces must survive for later formatting.
    EXPECT_EQ(UI::TextMarkup::Strip("[FFDA48]{0}/{1}[-]"), "{0}/{1}");
}

// The popups are created in the reverse of their expected order, so creation order alone cannot
// give the right result.
TEST(DrawOrder, FollowsPanelRenderOrderThenDepthThenWidgetDepth)
{
    TestSupport::UiHarness ui;
    // Two popups as the popup stack places them: the second at 3551 / 13 above the first at 3501 / 10.
    GameObject& second = ui.Object("second");
    second.AddComponent<UI::Panel>().SetRenderOrder(3551);
    second.GetComponent<UI::Panel>()->SetDepth(13);
    GameObject& first = ui.Object("first");
    first.AddComponent<UI::Panel>().SetRenderOrder(3501);
    first.GetComponent<UI::Panel>()->SetDepth(10);
    GameObject& town = ui.Object("town");
    town.AddComponent<UI::Panel>();

    sprite(ui, "second.body", &second);
    // Added before first.back but with the greater depth, so sorting by depth has to swap the two.
    sprite(ui, "first.front", &first, 5);
    sprite(ui, "first.back", &first, 1);
    // Depth 100 counts only within the town's panel: the button still comes before first.back with
    // depth 1.
    sprite(ui, "town.button", &town, 100);
    // A list inside the first popup: its panel counts depth from the popup's, so it lies just above it.
    GameObject& list = ui.Object("first.list", &first);
    list.AddComponent<UI::Panel>().SetDepth(1);
    // Depth -50 does not move the cell below the popup's own sprites, because its panel is
    // compared first.
    sprite(ui, "first.list.cell", &list, -50);
    sprite(ui, "loose", nullptr, 0);

    // Widgets under no panel come before the default panels of the same render order.
    EXPECT_EQ(shownNames(),
        (std::vector<std::string>{
            "loose", "town.button", "first.back", "first.front", "first.list.cell", "second.body"}));

    // Ties fall to the hierarchy: parents before children, siblings in order.
    GameObject& pair = ui.Object("pair");
    // 4000 is above the other render orders, 3551 at most, so the pair takes the last two places
    // that are compared below.
    pair.AddComponent<UI::Panel>().SetRenderOrder(4000);
    sprite(ui, "pair.a", &pair);
    sprite(ui, "pair.b", &pair);
    const std::vector<std::string> names = shownNames();
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"pair.a", "pair.b"}));
}

// The draw order, panels and alphas kept between frames are those made afresh, after every kind of change.
TEST(DrawOrder, TheKeptOrderPanelsAndAlphasMatchFreshOnesAfterEveryChange)
{
    TestSupport::UiHarness ui;
    GameObject& popup = ui.Object("popup");
    UI::Panel& popupPanel = popup.AddComponent<UI::Panel>();
    GameObject& list = ui.Object("list", &popup);
    UI::Panel& listPanel = list.AddComponent<UI::Panel>();
    UI::Sprite& back = sprite(ui, "back", &popup, 1);
    UI::Sprite& front = sprite(ui, "front", &popup, 5);
    UI::Sprite& cell = sprite(ui, "cell", &list);
    UI::Sprite& icon = sprite(ui, "icon", &cell.Owner());
    sprite(ui, "loose", nullptr);
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The cases are applied in turn to one tree, each on top of those before it, so their order
    // matters: "activate" undoes "deactivate", and the destroying cases stand last because the
    // others still use the captured objects. "add panel" puts a panel on an object that already
    // has a widget, so that widget's alpha must include its own panel's.
    const std::vector<Case> cases{
        {"reparent", [&] { front.GetTransform().SetParent(&list.GetTransform()); }},
        {"deactivate", [&] { back.Owner().SetActive(false); }},
        {"activate", [&] { back.Owner().SetActive(true); }},
        {"widget depth", [&] { icon.SetDepth(-5); }},
        {"sorting order", [&] { cell.SetSortingOrder(2); }},
        {"panel depth", [&] { listPanel.SetDepth(-1); }},
        {"render order", [&] { listPanel.SetRenderOrder(2000); }},
        {"disable", [&] { icon.SetEnabled(false); }},
        {"enable", [&] { icon.SetEnabled(true); }},
        {"panel alpha", [&] { popupPanel.SetAlpha(0.5f); }},
        {"widget alpha", [&] { cell.SetAlpha(0.25f); }},
        {"add widget", [&] { sprite(ui, "added", &popup, 3); }},
        {"add panel", [&] { cell.Owner().AddComponent<UI::Panel>().SetDepth(2); }},
        {"destroy", [&] { back.Owner().Destroy(); }},
        {"destroy a panel's object", [&] { list.Destroy(); }},
    };
    const auto names = [](const std::vector<UI::Widget*>& widgets) {
        std::vector<std::string> out;
        for (const UI::Widget* widget : widgets) {
            out.push_back(widget->Owner().Name());
        }
        return out;
    };
    // Compares the kept order with a new one, then each kept widget's panel and final alpha with
    // the values worked out by the fresh* helpers.
    const auto expectFresh = [&](const std::string& when) {
        const std::vector<UI::Widget*> kept = UI::DrawOrder::Current().ShownWidgets();
        // The loop below visits only kept widgets, so a widget missing from the kept order is
        // caught by this comparison of names.
        EXPECT_EQ(names(kept), names(UI::DrawOrder().ShownWidgets())) << when;
        for (const UI::Widget* widget : kept) {
            EXPECT_EQ(widget->GetPanel(), freshPanel(&widget->GetTransform()))
                << when << ": " << widget->Owner().Name();
            EXPECT_FLOAT_EQ(widget->FinalAlpha(), freshWidgetAlpha(*widget)) << when << ": " << widget->Owner().Name();
        }
    };
    // Asks for the kept values before the first change, so that change meets an order that has
    // been used already.
    expectFresh("at first");
    for (const Case& c : cases) {
        c.apply();
        // Checked straight after the change, with no frame between, so kept values that would only
        // catch up in the next frame fail here.
        expectFresh(c.change);
        ui.RunFrames(1);
        expectFresh(std::string(c.change) + ", a frame later");
    }
}

// Each sibling of "shown" breaks one condition, so a condition that is not tested by the draw
// order shows up as an extra name.
TEST(Widget, IsShownOnlyWhenActiveEnabledVisibleAndSized)
{
    TestSupport::UiHarness ui;
    GameObject& root = ui.Object("root");
    auto& panel = root.AddComponent<UI::Panel>();
    UI::Sprite& shown = sprite(ui, "shown", &root);
    UI::Sprite& hidden = sprite(ui, "hidden", &root);
    UI::Sprite& faded = sprite(ui, "faded", &root);
    UI::Sprite& disabled = sprite(ui, "disabled", &root);
    UI::Sprite& empty = sprite(ui, "empty", &root);
    hidden.Owner().SetActive(false);
    faded.SetAlpha(0);
    disabled.SetEnabled(false);
    // One zero side is enough to hide a widget, whatever the other is.
    empty.SetDimensions(0, 10);
    EXPECT_EQ(shownNames(), std::vector<std::string>{"shown"});

    // Alpha multiplies down through panels and widgets.
    panel.SetAlpha(0.5f);
    GameObject& child = ui.Object("child", &shown.Owner());
    auto& label = child.AddComponent<UI::Label>();
    label.SetText("x");
    shown.SetAlpha(0.5f);
    label.SetAlpha(0.8f);
    // Panel 0.5 * sprite 0.5 * label 0.8 = 0.2.
    EXPECT_FLOAT_EQ(label.FinalAlpha(), 0.2f);
    // A zero anywhere above makes the whole product 0, so the sprite and the label under it both
    // vanish.
    panel.SetAlpha(0);
    EXPECT_TRUE(shownNames().empty());
}

TEST(Widget, RectFollowsPivotAndTheHierarchysScale)
{
    TestSupport::UiHarness ui;
    GameObject& parent = ui.Object("parent");
    parent.GetTransform().SetLocalPosition({100, 50, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    auto& widget = ui.Object("w", &parent).AddComponent<UI::Widget>();
    widget.GetTransform().SetLocalPosition({10, 0, 0});
    widget.SetDimensions(40, 20);
    // The pivot starts at the centre. The parent's scale doubles offset and size: the centre is at
    // x = 100 + 2 * 10 = 120, y = 50, and the 80 by 40 rectangle reaches 40 and 20 to each side.
    EXPECT_EQ(widget.WorldRect(), (UI::Rect{80, 30, 160, 70}));
    widget.SetPivot({0, 0});
    // With pivot (0, 0) the same point (120, 50) becomes the minimum corner, so the rectangle
    // moves but keeps its size.
    EXPECT_EQ(widget.WorldRect(), (UI::Rect{120, 50, 200, 90}));
}

TEST(Sprite, TakesItsNaturalSizeFromTheAtlasAndMissingNamesAreLoggedOnce)
{
    TestSupport::UiHarness ui;
    auto& house = ui.Object("house").AddComponent<UI::Sprite>();
    house.SetAtlas("Town");
    house.SetSpriteName("house1-2");
    house.MakePixelPerfect();
    EXPECT_TRUE(house.HasSprite());
    EXPECT_EQ(house.Width(), 200);
    EXPECT_EQ(house.Height(), 250);

    const TestSupport::LogCapture log;
    auto& missing = ui.Object("missing").AddComponent<UI::Sprite>();
    missing.SetSpriteName("no_such_sprite_for_the_test");
    missing.MakePixelPerfect();
    EXPECT_FALSE(missing.HasSprite());
    EXPECT_EQ(missing.Width(), 100) << "a missing sprite keeps the widget's size";
    // More frames give a sprite that reports its missing name again and again the chance to do so.
    ui.RunFrames(3);
    // Lines are counted, since a plain search of the log could not tell one report from several.
    int mentions = 0;
    for (const std::string& line : log.Lines()) {
        mentions += line.find("no_such_sprite_for_the_test") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(mentions, 1);
}

TEST(Label, MeasuresItsTextAndWrapsAtItsWidth)
{
    TestSupport::UiHarness ui;
    auto& label = ui.Object("label").AddComponent<UI::Label>();
    label.SetFontSize(20);
    label.SetText("[FF0000]MAX[-]");
    EXPECT_EQ(label.PlainText(), "MAX");
    EXPECT_GT(label.Width(), 20);
    EXPECT_EQ(label.Height(), label.Layout().lineHeight);
    // A label's width is that of its widest line, so the same text on two lines must give this
    // width again.
    const int oneLine = label.Width();

    label.SetText("[FF0000]MAX[-]\n[FF0000]MAX[-]");
    EXPECT_EQ(label.Width(), oneLine);
    EXPECT_EQ(label.Height(), 2 * label.Layout().lineHeight);

    // Text in every language finds a face that has its letters: no glyph falls back to the primary face's
    // blank box.
    for (const std::string text : {"골드 부족", "ゴールドが足りません", "金币不足", "Недостаточно золота"}) {
        label.SetText(text);
        EXPECT_GT(label.Width(), 40) << text;
    }
    label.SetText("金币不足");
    const auto& pieces = label.Layout().lines.front().pieces;
    // Stops the test here if there is no piece, as front() below needs one. A single piece also
    // means that one face supplied all four characters.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NE(pieces.front().face, 0u) << "Chinese comes from a fallback face of Arial.ttf";

    // From here the width is given and stays at 120, while the height follows the wrapped text.
    label.SetOverflow(UI::Label::Overflow::ResizeHeight);
    label.SetWidth(120);
    label.SetText("one two three four five six");
    const UI::TextBlock& block = label.Layout();
    EXPECT_GT(block.lines.size(), 1u);
    for (const UI::TextLine& line : block.lines) {
        EXPECT_LE(line.width, 120);
    }
    EXPECT_EQ(label.Height(), block.height);
    EXPECT_EQ(label.Width(), 120);

    // There are no spaces here, so a label that wraps only between words would stay on one line.
    label.SetText("金币不足金币不足金币不足金币不足");
    EXPECT_GT(label.Layout().lines.size(), 1u) << "Chinese breaks between characters";
}

TEST(Label, AShrinkingLabelDrawsATooLongLineSmallerWithinItsWidth)
{
    TestSupport::UiHarness ui;
    auto& label = ui.Object("label").AddComponent<UI::Label>();
    label.SetFontSize(30);
    label.SetOverflow(UI::Label::Overflow::ShrinkContent);
    label.SetDimensions(200, 38);
    label.SetText("short");
    EXPECT_EQ(label.DrawnFontSize(), 30) << "a line that fits keeps its size";
    label.SetText("a line far too long for the two hundred points of its box");
    EXPECT_LT(label.DrawnFontSize(), 30);
    EXPECT_EQ(label.Layout().lines.size(), 1u) << "it shrinks rather than wraps";
    EXPECT_EQ(label.Width(), 200);
    // This text may or may not need shrinking; what counts is that it fits into 200 and keeps at
    // least half of 30.
    label.SetText("short but twice more words");
    const int drawn = label.DrawnFontSize();
    EXPECT_LE(label.Layout().width, 200);
    EXPECT_GE(drawn, 15);
    label.SetText("an endless line that no size down to half of thirty could ever fit into two hundred");
    EXPECT_EQ(label.DrawnFontSize(), 15) << "never below half its size";
}

TEST(Label, UnknownFontIsLoggedAndShowsNothing)
{
    TestSupport::UiHarness ui;
    // Capturing starts before the label exists, so the report is caught whichever of the calls
    // below makes it.
    const TestSupport::LogCapture log;
    auto& label = ui.Object("label").AddComponent<UI::Label>();
    label.SetFontName("NoSuchFont");
    label.SetText("hello");
    EXPECT_EQ(label.Width(), 0);
    EXPECT_TRUE(log.Contains("NoSuchFont"));
}

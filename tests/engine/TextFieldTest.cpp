/*
 * Drives a text field through a running headless engine and checks its text, caret, focus and
 * drawn pixels. A FieldScene builds the field, the tests focus it with a tap, Send feeds it
 * keyboard and input method events, and the results are read from its buffer, the display's text
 * input or a screenshot. Typing needs the focus first, so the tap comes before the events that
 * should arrive. The drawing tests work out from the font's own measures where the caret and
 * underline should be, then look at single pixels there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/TextField.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/fonts/Font.h"
#include "platform/fonts/FontLibrary.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiHarness.h"

namespace {

using Event = Engine::InputEvent;
using Key = Engine::InputEvent::EditKey;

Event typed(std::string text)
{
    return {.kind = Event::Kind::Text, .text = std::move(text)};
}

// The caret counts characters within the composition, not bytes: "にほん" with its caret at the end
// passes 3, though it takes 9 bytes. An empty text ends the composition.
Event composing(std::string text, int caret)
{
    return {.kind = Event::Kind::Composition, .text = std::move(text), .compositionCaret = caret};
}

Event key(Key edit)
{
    return {.kind = Event::Kind::Edit, .edit = edit};
}

using Rgb = std::array<int, 3>;
constexpr Rgb Red{255, 0, 0};
// Font pixels from a field's left edge to its text.
constexpr float TextStart = 6;

// At a point of widget space.
Rgb pixel(const TestSupport::Screenshot& shot, float x, float y)
{
    // Widget space has its origin at pixel (720, 380) with y upwards, while screenshot rows run
    // downwards. The field's top left corner (-200, 40) becomes pixel (520, 340).
    const auto p = shot.At(static_cast<int>(x + 720), static_cast<int>(380 - y));
    return {p[0], p[1], p[2]};
}

int redPixels(const TestSupport::Screenshot& shot, const UI::Rect& area)
{
    int count = 0;
    for (float x = area.xMin; x < area.xMax; x += 1) {
        for (float y = area.yMin; y < area.yMax; y += 1) {
            // Looks at the red channel alone, which is enough for red ink on a dark ground but
            // would also count white.
            count += pixel(shot, x, y)[0] > 128 ? 1 : 0;
        }
    }
    return count;
}

// A field mid-canvas, 400 x 80, in a running engine with the widget toolkit.
struct FieldScene {
    // Tests that take screenshots pass EveryFrame. ui must stay declared before field, which
    // refers to an object ui owns.
    explicit FieldScene(Engine::HeadlessDisplay::Drawing drawing = Engine::HeadlessDisplay::Drawing::WhenShown)
        : ui(drawing)
        , field(ui.Object("Field").AddComponent<UI::TextField>())
    {
        field.SetDimensions(400, 80);
        field.AddOnSubmit([this] { submitted.push_back(field.Text()); });
        ui.RunFrames();
    }

    void Send(const std::vector<Event>& events)
    {
        for (const Event& event : events) {
            ui.Touches().Send(event);
        }
        // Runs as many frames as events were queued, so even a loop that takes one event a frame
        // gets through the list.
        ui.RunFrames(static_cast<int>(events.size()));
    }

    // Red ink at 40 pixels, on the dark clear colour.
    void InRed()
    {
        field.SetColour({1, 0, 0, 1});
        field.SetFontSize(40);
    }
    // Looks the font up by the field's present name and size, so call it after InRed, or the
    // widths belong to another size.
    const UI::Font& FieldFont() const { return UI::FontLibrary::Instance().Get(field.FontName(), field.FontSize()); }
    TestSupport::Screenshot Shot(const std::string& name)
    {
        ui.Loop().SaveScreenshot(dir / name);
        return TestSupport::Screenshot(dir / name);
    }

    TestSupport::UiHarness ui;
    UI::TextField& field;
    std::vector<std::string> submitted;
    const TestSupport::TempDir dir;
};

} // namespace

// What the player types ends up in the field as characters, whatever the script, within the limit; the input
// method's keys stay its own while it composes.
TEST(TextField, TypesComposesErasesAndPastesByCharacterWithinItsLimit)
{
    struct Case {
        const char* what;
        // Counted in characters; the cases with 0 are not cut. With 3, "中文字符" keeps three
        // characters and "x" is refused; after a backspace "ab" finds room for its "a" alone.
        std::size_t limit;
        std::string clipboard;
        // The caret keys case runs: ab|cd after two Lefts, a|cd after Backspace, a|d after Delete,
        // aX|d, then "<" at the start and ">" at the end. The last Right has nowhere to go and
        // changes nothing.
        std::vector<Event> events;
        std::string text;
        std::size_t caretCharacters;
        std::string composition = {};
        // Submitting keeps the text: "43210" is cut to "4321" and submitted, then one backspace
        // leaves "432" for the second submit.
        std::vector<std::string> submitted = {};
    };
    const std::vector<Case> cases{
        {"backspace by character", 0, "", {typed("héllo"), key(Key::Backspace), key(Key::Backspace)}, "hél", 3},
        {"caret keys", 0, "",
            {typed("abcd"), key(Key::Left), key(Key::Left), key(Key::Backspace), key(Key::Delete), typed("X"),
                key(Key::Home), typed("<"), key(Key::End), typed(">"), key(Key::Right)},
            "<aXd>", 5},
        {"Japanese composed, then committed", 0, "",
            {typed("東京"), key(Key::Left), composing("に", 1), composing("にほん", 3), composing("日本", 2),
                key(Key::Backspace), typed("日本"), composing("", 0)},
            "東日本京", 3},
        {"Korean still composing, Enter is the input method's", 0, "",
            {typed("가나"), composing("다", 1), key(Key::Backspace), key(Key::Submit)}, "가나", 2, "다"},
        {"limit in characters, not bytes", 3, "", {typed("中文字符"), typed("x"), key(Key::Backspace), typed("ab")},
            "中文a", 3},
        {"paste drops line breaks and control bytes and keeps to the limit", 6,
            "12\n34\x01"
            "5678",
            {typed("a"), key(Key::Paste)}, "a12345", 6},
        {"broken bytes are no characters", 0, "",
            {typed("a\xff\xc0\xaf\xed\xa0\x80"
                   "b")},
            "ab", 2},
        {"Enter submits the text", 4, "", {typed("43210"), key(Key::Submit), key(Key::Backspace), key(Key::Submit)},
            "432", 3, "", {"4321", "432"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldScene scene;
        scene.field.SetCharacterLimit(c.limit);
        scene.ui.Display().GetClipboard().SetText(c.clipboard);
        scene.ui.Tap(0, 0);
        // Without the focus the events would go nowhere, so this ends the whole test and not just
        // the case.
        ASSERT_TRUE(scene.field.IsFocused());
        scene.Send(c.events);
        const UI::TextBuffer& buffer = scene.field.Buffer();
        EXPECT_EQ(scene.field.Text(), c.text);
        // Caret() is a byte offset, so the text before it is counted to get characters: 9 bytes
        // into "東日本京" is caret 3.
        EXPECT_EQ(UI::TextBuffer::CountCharacters(c.text.substr(0, buffer.Caret())), c.caretCharacters);
        EXPECT_EQ(buffer.Composition(), c.composition);
        EXPECT_EQ(scene.submitted, c.submitted);
    }
}

// The display's text input runs exactly while a field has the focus, and it starts where the field is, so the
// input method's candidates show beside it.
TEST(TextField, OneFieldAtATimeTakesTheTypingFromATapUntilATapElsewhere)
{
    FieldScene scene;
    Engine::HeadlessTextInput& input = scene.ui.Display().GetTextInput();
    auto& other = scene.ui.Object("Other").AddComponent<UI::TextField>();
    other.SetDimensions(200, 60);
    // At y 200 and 60 high it spans 170 to 230, clear of the first field's -40 to 40, so a tap
    // hits one or the other.
    other.GetTransform().SetLocalPosition({0, 200, 0});
    scene.Send({typed("ignored")});
    EXPECT_EQ(scene.field.Text(), "");
    EXPECT_FALSE(input.IsStarted());

    scene.ui.Tap(0, 0);
    EXPECT_TRUE(input.IsStarted());
    // The area is in display coordinates from the field's top left corner, the same conversion as
    // in pixel().
    EXPECT_EQ(input.Area().x, 720 - 200);
    EXPECT_EQ(input.Area().y, 380 - 40);
    EXPECT_EQ(input.Area().width, 400);
    scene.Send({composing("ご", 1)});
    scene.ui.Tap(0, 200);
    EXPECT_TRUE(other.IsFocused());
    EXPECT_TRUE(scene.field.Buffer().Composition().empty()) << "an unfinished composition goes with the focus";
    scene.Send({typed("x")});
    EXPECT_EQ(other.Text(), "x");
    EXPECT_EQ(scene.field.Text(), "");

    scene.ui.Tap(500, -300);
    EXPECT_EQ(UI::TextField::Focused(), nullptr);
    EXPECT_FALSE(input.IsStarted());
    scene.ui.Tap(0, 200);
    other.Owner().SetActive(false);
    EXPECT_EQ(UI::TextField::Focused(), nullptr);
    EXPECT_FALSE(input.IsStarted()) << "a field that goes lets the text input go";
}

// Drawn headless as a player sees it: the text, the composition underlined after it and the blinking caret.
TEST(TextField, DrawsItsTextTheCompositionUnderlinedAndABlinkingCaret)
{
    FieldScene scene(Engine::HeadlessDisplay::Drawing::EveryFrame);
    scene.InRed();
    scene.ui.Tap(0, 0);
    scene.Send({typed("ab"), composing("ごご", 2)});

    const UI::Font& font = scene.FieldFont();
    // The face is looked up per character, since "ご" may come from a different face than the Latin
    // letters.
    const auto width = [&font](char32_t c) { return static_cast<float>(font.Advance(font.FaceFor(c), c)); };
    const float committedEnd = -200 + TextStart + width(U'a') + width(U'b');
    const float caretX = committedEnd + 2 * width(U'ご');
    const float lineBottom = -static_cast<float>(font.LineHeight()) / 2;
    // Measured up from the bottom of a line centred on y 0: with a line height of 50 that is -25 +
    // 5 + 1 = -19.
    const float underlineY = lineBottom + static_cast<float>(font.LineHeight()) * 0.1f + 1;

    const TestSupport::Screenshot shown = scene.Shot("field.png");
    EXPECT_EQ(pixel(shown, committedEnd + width(U'ご'), underlineY), Red) << "under the composition";
    // Between "a" and "b", which have no descenders, so red here could only be a stray underline.
    EXPECT_NE(pixel(shown, committedEnd - width(U'b'), underlineY), Red) << "not under the committed text";
    EXPECT_EQ(pixel(shown, caretX + 1, 0), Red) << "the caret";
    EXPECT_GT(redPixels(shown, {-194, -20, committedEnd, 20}), 50) << "the committed text";

    // A single long frame of three quarters of the period carries the blink into its hidden part.
    scene.ui.RunFrames(1, UI::TextField::BlinkPeriod * 0.75f);
    EXPECT_NE(pixel(scene.Shot("blink.png"), caretX + 1, 0), Red) << "the caret blinks";
}

// A text longer than the field scrolls to keep the caret inside it, and shows nothing past its edges.
TEST(TextField, ALongTextScrollsToKeepTheCaretInTheField)
{
    FieldScene scene(Engine::HeadlessDisplay::Drawing::EveryFrame);
    scene.InRed();
    scene.field.SetDimensions(120, 80);
    scene.ui.Tap(0, 0);
    scene.Send({typed(std::string(16, '1'))});

    const UI::Font& font = scene.FieldFont();
    const float digit = static_cast<float>(font.Advance(font.FaceFor(U'1'), U'1'));
    // The text moves by whole digits. With digits 20 wide, the 108 pixels between the margins hold
    // 5, and the caret stands at -54 + 100 = 46.
    const float caretX = -60 + TextStart + std::floor((120 - 2 * TextStart) / digit) * digit;
    const TestSupport::Screenshot atEnd = scene.Shot("end.png");
    EXPECT_EQ(pixel(atEnd, caretX + 1, 0), Red) << "the caret after the last digit that fits";
    // Strips 140 wide on both sides of the field, where digits scrolled out of view would show if
    // they were not clipped.
    EXPECT_EQ(redPixels(atEnd, {-200, -40, -60, 40}) + redPixels(atEnd, {60, -40, 200, 40}), 0);

    scene.Send({key(Key::Home)});
    EXPECT_EQ(pixel(scene.Shot("home.png"), -60 + TextStart + 1, 0), Red) << "the caret before the first digit";
}

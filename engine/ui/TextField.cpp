/*
 * Keeps one editable line: the frame's input events change the text buffer, and Draw builds the
 * shown line anew from that buffer. The focus is a single pointer shared by all fields, and Focus
 * and Blur start and stop the display's text input along with it. Update first looks for a touch
 * that ends the focus, then passes the text events through apply and edit. Caret positions in the
 * buffer are byte offsets, while those in the shown line count characters, so shownLine converts
 * between the two.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/Utf8.h"
#include "platform/display/Clipboard.h"
#include "platform/display/TextInput.h"
#include "platform/fonts/Font.h"
#include "platform/fonts/FontLibrary.h"
#include "platform/log/Guarded.h"

namespace UI {
namespace {

// Cleared when the field goes: a focused field is enabled, so it always sees OnDisable.
TextField* focusedField = nullptr;

// Font pixels kept free at either end of the field.
constexpr float Padding = 6;

// Walks up from the object through its parents, so a hit on a child of the field counts as a hit
// on the field. A null object, meaning nothing was hit, is outside.
bool isWithin(const Engine::GameObject* object, const Engine::GameObject& owner)
{
    for (const Engine::Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        if (&t->Owner() == &owner) {
            return true;
        }
    }
    return false;
}

Platform::CanvasRect onCanvas(const Rect& area)
{
    const Engine::Vector2 topLeft = WorldToCanvas({area.xMin, area.yMax});
    return {topLeft.x, topLeft.y, area.Width(), area.Height()};
}

// The line as it shows while typing, the composition standing at the caret; positions count characters.
struct ShownLine {
    std::string text;
    // Byte offsets of each character, and one past the last.
    std::vector<std::size_t> offsets;
    // Font pixels from the line's start to each character, and to its end.
    std::vector<float> xs;
    // Equal to compositionEnd when nothing is being composed; the caret lies between the two, ends
    // included.
    std::size_t compositionBegin = 0;
    std::size_t compositionEnd = 0;
    std::size_t caret = 0;
};

ShownLine shownLine(const TextBuffer& buffer, const Font& font)
{
    const std::string_view text = buffer.Text();
    const std::string_view composition = buffer.Composition();
    ShownLine line;
    // With "abcd", the caret after "ab" and "xy" composed with its own caret after "x", the line
    // is "abxycd", the composition spans 2 to 4 and the caret is 3.
    line.text = std::string(text.substr(0, buffer.Caret())).append(composition).append(text.substr(buffer.Caret()));
    line.compositionBegin = TextBuffer::CountCharacters(text.substr(0, buffer.Caret()));
    line.compositionEnd = line.compositionBegin + TextBuffer::CountCharacters(composition);
    line.caret = line.compositionBegin + TextBuffer::CountCharacters(composition.substr(0, buffer.CompositionCaret()));
    float x = 0;
    for (const Utf8Char& c : DecodeUtf8(line.text)) {
        line.offsets.push_back(static_cast<std::size_t>(c.bytes.data() - line.text.data()));
        line.xs.push_back(x);
        x += static_cast<float>(font.Advance(font.FaceFor(c.codePoint), c.codePoint));
    }
    // The extra end entry lets a range reach the end of the text and keeps both lists from being
    // empty, which visibleRange needs when it subtracts one.
    line.offsets.push_back(line.text.size());
    line.xs.push_back(x);
    return line;
}

// The characters [first, last) of `line` that fit in `room` font pixels, the caret among them, scrolled as little
// as the caret needs from `firstShown`.
std::pair<std::size_t, std::size_t> visibleRange(const ShownLine& line, float room, std::size_t firstShown)
{
    const std::size_t count = line.xs.size() - 1;
    const auto span = [&line](std::size_t from, std::size_t to) { return line.xs[to] - line.xs[from]; };
    // With ten characters of 10 pixels, room 45, the caret at 7 and firstShown 0, first moves up
    // to 3, where the caret is 40 pixels in, and last stops at 7.
    std::size_t first = 0;
    if (span(0, count) > room) {
        // The caret may have moved left of the old start, or the text may have shrunk below it;
        // the minimum brings both cases back into the line.
        first = std::min(firstShown, line.caret);
        while (first < line.caret && span(first, line.caret) > room) {
            ++first;
        }
        // After a deletion near the end, this pulls earlier characters back in rather than leaving
        // room unused on the right.
        while (first > 0 && span(first - 1, count) <= room) {
            --first;
        }
    }
    std::size_t last = first;
    while (last < count && span(first, last + 1) <= room) {
        ++last;
    }
    return {first, last};
}

} // namespace

TextField::TextField()
    : m_fontName(FontLibrary::DefaultFontName())
{
}

TextField::~TextField()
{
    if (focusedField == this) {
        focusedField = nullptr;
    }
}

void TextField::SetText(std::string_view text)
{
    m_buffer.SetText(text);
    changed();
}

void TextField::SetCharacterLimit(std::size_t characters)
{
    m_buffer.SetLimit(characters);
    changed();
}

void TextField::SetFontName(std::string name)
{
    m_fontName = std::move(name);
    MarkAsChanged();
}

void TextField::SetFontSize(int size)
{
    // Zero and negative sizes become 1.
    m_fontSize = std::max(size, 1);
    MarkAsChanged();
}

void TextField::SetAlignment(Label::Alignment alignment)
{
    m_alignment = alignment;
    MarkAsChanged();
}

TextField* TextField::Focused()
{
    return focusedField;
}

void TextField::Focus()
{
    if (IsFocused() || !IsActiveAndEnabled()) {
        return;
    }
    // The old field must let go before the new one is recorded: its Blur stops the text input,
    // which would undo a Start made earlier, and it returns early once the pointer names another
    // field.
    if (focusedField != nullptr) {
        focusedField->Blur();
    }
    focusedField = this;
    Engine::Input::GetTextInput().Start(onCanvas(WorldRect()));
    changed();
}

void TextField::Blur()
{
    if (!IsFocused()) {
        return;
    }
    focusedField = nullptr;
    m_buffer.Compose({}, 0);
    Engine::Input::GetTextInput().Stop();
    changed();
}

void TextField::OnClick()
{
    if (IsEnabled()) {
        Focus();
    }
}

void TextField::Awake()
{
    if (Owner().GetComponent<BoxCollider>() == nullptr) {
        Owner().AddComponent<BoxCollider>();
        // Set just for the collider added here, so one that was already on the object keeps its
        // own sizing.
        SetAutoResizeBoxCollider(true);
    }
    Widget::Awake();
}

void TextField::Update()
{
    if (!IsFocused()) {
        return;
    }
    // Touches come before text, so a tap elsewhere drops the focus and this frame's typing is not
    // applied. Only a touch that begins outside counts; one that starts on the field and slides
    // off leaves the focus alone.
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        if (touch.phase == Engine::TouchPhase::Began
            && !isWithin(TouchRouter::HitTest(CanvasToWorld(touch.position)), Owner())) {
            Blur();
            return;
        }
    }
    for (const Engine::InputEvent& event : Engine::Input::TextEvents()) {
        apply(event);
        // A submit handler may have closed what holds the field.
        if (!IsFocused()) {
            return;
        }
    }
}

void TextField::OnDisable()
{
    Blur();
}

void TextField::apply(const Engine::InputEvent& event)
{
    switch (event.kind) {
    case Engine::InputEvent::Kind::Text:
        m_buffer.Insert(event.text);
        break;
    case Engine::InputEvent::Kind::Composition:
        m_buffer.Compose(event.text, event.compositionCaret);
        break;
    case Engine::InputEvent::Kind::Edit:
        // A key ignored here still reaches changed() below, so it restarts the blink without
        // touching the text.
        if (m_buffer.Composition().empty()) {
            edit(event);
        }
        break;
    default:
        return;
    }
    changed();
}

void TextField::edit(const Engine::InputEvent& event)
{
    using Key = Engine::InputEvent::EditKey;
    switch (event.edit) {
    case Key::Backspace:
        m_buffer.Backspace();
        break;
    case Key::Delete:
        m_buffer.Delete();
        break;
    case Key::Left:
        m_buffer.MoveLeft();
        break;
    case Key::Right:
        m_buffer.MoveRight();
        break;
    case Key::Home:
        m_buffer.MoveHome();
        break;
    case Key::End:
        m_buffer.MoveEnd();
        break;
    case Key::Paste:
        m_buffer.Insert(Engine::Input::GetClipboard().Text());
        break;
    case Key::Submit: {
        // A copy, because a handler may add another and so invalidate an iteration over the
        // member; the added one first runs at the next submit.
        const auto handlers = m_onSubmit;
        for (const auto& handler : handlers) {
            Engine::RunGuarded("A submit handler of " + Describe(), handler);
        }
        break;
    }
    }
}

void TextField::changed()
{
    // The caret shows at once after every change.
    m_blinkStart = Engine::Time::RealtimeSinceStartup();
    MarkAsChanged();
}

// Measures and scrolls in font pixels, then multiplies by the scale to place the result in the
// area, where y grows upwards.
void TextField::Draw(Painter& painter, const Rect& area, float alpha) const
{
    const Font* font = FontLibrary::Instance().Find(m_fontName, m_fontSize);
    const Engine::Vector3 lossy = GetTransform().LossyScale();
    // Mirroring makes a scale negative, but sizes need its magnitude. A zero scale shows nothing
    // and would divide by zero below.
    const Engine::Vector2 scale{std::abs(lossy.x), std::abs(lossy.y)};
    if (font == nullptr || scale.x <= 0 || scale.y <= 0) {
        return;
    }
    const ShownLine line = shownLine(m_buffer, *font);
    // An area 212 wide at scale 2 is 106 font pixels, less 12 of padding: 94. A field narrower
    // than its padding gets 0.
    const float room = std::max(area.Width() / scale.x - 2 * Padding, 0.0f);
    const std::pair<std::size_t, std::size_t> shownRange = visibleRange(line, room, m_firstShown);
    const std::size_t first = shownRange.first;
    const std::size_t last = shownRange.second;
    m_firstShown = first;

    float offset = 0;
    // Free space exists only when the whole line is shown. With room 94 and a line of 40, centring
    // shifts it by 27 and right alignment by 54.
    if (first == 0 && last == line.xs.size() - 1 && m_alignment != Label::Alignment::Left) {
        const float free = room - line.xs.back();
        offset = m_alignment == Label::Alignment::Center ? free / 2 : free;
    }
    const auto xAt = [&](std::size_t i) {
        // Clamping the index cuts the underline of a partly scrolled-out composition at the edge
        // of the visible text.
        return area.xMin + (Padding + offset + line.xs[std::clamp(i, first, last)] - line.xs[first]) * scale.x;
    };
    const float lineHeight = static_cast<float>(font->LineHeight()) * scale.y;
    // Centres the line vertically: an area from 0 to 40 with a line height of 30 gives top 35 and
    // bottom 5.
    const float top = (area.yMin + area.yMax + lineHeight) / 2;
    const float bottom = top - lineHeight;
    const Colour ink{GetColour().r, GetColour().g, GetColour().b, alpha};

    const std::string shown = line.text.substr(line.offsets[first], line.offsets[last] - line.offsets[first]);
    // Width 0 keeps the text on one line. The layout drops trailing spaces, but the caret is
    // placed from line.xs and still moves past them; a text of spaces alone has width 0 and is not
    // drawn.
    const TextBlock block = TextLayout::Lay(*font, {TextRun{shown, std::nullopt}}, 0);
    if (!block.lines.empty() && block.width > 0) {
        const Colour& c = GetColour();
        // Holds what decides how the glyphs look: font, size, colour and characters. Position,
        // scale and alpha stay out, so moving or fading the field leaves the key unchanged.
        const std::string key = m_fontName + '\n' + std::to_string(m_fontSize) + '\n' + std::to_string(c.Byte(c.r))
            + ',' + std::to_string(c.Byte(c.g)) + ',' + std::to_string(c.Byte(c.b)) + "\nfield\n" + shown;
        painter.DrawText(
            *font, block, 1, key, c, Label::Alignment::Left, {xAt(first), bottom, area.xMax, top}, scale, alpha);
    }
    const float stroke = std::max(1.0f, 2 * scale.y);
    if (line.compositionEnd > line.compositionBegin) {
        const float underline = bottom + lineHeight * 0.1f;
        painter.FillRect({xAt(line.compositionBegin), underline, xAt(line.compositionEnd), underline + stroke}, ink);
    }
    // With a period of 1 second the caret is on at 0.3 seconds after the last change, off at 0.7
    // and on again at 1.2.
    const bool caretOn = std::fmod(Engine::Time::RealtimeSinceStartup() - m_blinkStart, BlinkPeriod) < BlinkPeriod / 2;
    if (IsFocused() && caretOn) {
        const float x = xAt(line.caret);
        painter.FillRect(
            {x, bottom + lineHeight * 0.1f, x + std::max(1.0f, 2 * scale.x), top - lineHeight * 0.1f}, ink);
    }
}

} // namespace UI

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/TextBuffer.h"
#include "engine/ui/TouchListener.h"
#include "engine/ui/Widget.h"

namespace Engine {
struct InputEvent;
}

namespace UI {

// A line of text the player types. A tap focuses it, which starts the display's text input and with it the
// input method, so every language the game speaks can be typed; a tap elsewhere or disabling it lets the focus
// go. One field has the focus at a time. While focused it takes the frame's typed text and the input method's
// composition, and its editing keys: Backspace and Delete by character, the arrows, Home and End for the
// caret, paste from the clipboard, and Enter, which runs the submit handlers. Editing keys that come while the
// input method composes are the input method's own. The text is no markup: it shows as typed.
//
// Drawn in its font and the widget's colour, scrolled to keep the caret in view, the composition underlined at
// the caret, and the caret blinking while focused. It is tapped through a box collider, made to follow the
// widget's size when the object has none.
class TextField : public Widget, public TouchListener {
public:
    // Seconds of one blink: shown for the first half, hidden for the second.
    static constexpr float BlinkPeriod = 1.0f;

    TextField();
    ~TextField() override;

    const std::string& Text() const { return m_buffer.Text(); }
    void SetText(std::string_view text);
    // The caret and the composition, as they are now.
    const TextBuffer& Buffer() const { return m_buffer; }
    // Characters; 0: no limit. A longer text is cut.
    std::size_t CharacterLimit() const { return m_buffer.Limit(); }
    void SetCharacterLimit(std::size_t characters);

    const std::string& FontName() const { return m_fontName; }
    void SetFontName(std::string name);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    Label::Alignment GetAlignment() const { return m_alignment; }
    // Where a text that fits stands; a longer one starts at the left.
    void SetAlignment(Label::Alignment alignment);

    // Handlers run in the order added, on Enter; one that throws is logged and the others still run.
    void AddOnSubmit(std::function<void()> handler) { m_onSubmit.push_back(std::move(handler)); }

    bool IsFocused() const { return Focused() == this; }
    // Takes the focus from the field that has it; an inactive or disabled field takes none.
    void Focus();
    // An unfinished composition goes with the focus.
    void Blur();
    // The field that has the focus; null when none has.
    static TextField* Focused();

    void OnClick() override;
    void Draw(Painter& painter, const Rect& area, float alpha) const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void apply(const Engine::InputEvent& event);
    void edit(const Engine::InputEvent& event);
    void changed();

    TextBuffer m_buffer;
    std::string m_fontName;
    int m_fontSize = 24;
    Label::Alignment m_alignment = Label::Alignment::Left;
    std::vector<std::function<void()>> m_onSubmit;
    float m_blinkStart = 0;
    // The first character shown, kept between frames so the text scrolls only as far as the caret needs.
    mutable std::size_t m_firstShown = 0;
};

} // namespace UI

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace UI {

// A line of text being typed: well-formed UTF-8 without control characters, at most Limit() characters (code
// points), with a caret between two characters and, at the caret, what the input method is composing, which is
// no part of the text until the input method commits it. Whatever comes in is cleaned first: broken or
// overlong bytes, surrogates and control characters (line breaks too) are left out.
class TextBuffer {
public:
    const std::string& Text() const { return m_text; }
    // Bytes of Text() before the caret.
    std::size_t Caret() const { return m_caret; }
    const std::string& Composition() const { return m_composition; }
    // Bytes of Composition() before the input method's own caret.
    std::size_t CompositionCaret() const { return m_compositionCaret; }
    // 0: no limit.
    std::size_t Limit() const { return m_limit; }
    // Cuts a longer text to the new limit.
    void SetLimit(std::size_t characters);
    // Replaces the text; the caret goes to its end and the composition is dropped.
    void SetText(std::string_view text);

    // At the caret, as much as the limit leaves room for; ends the composition.
    void Insert(std::string_view text);
    // The input method's composition, with its caret `caret` characters in; empty text ends it.
    void Compose(std::string_view text, int caret);
    // The character before the caret, or after it.
    void Backspace();
    void Delete();
    void MoveLeft();
    void MoveRight();
    void MoveHome() { m_caret = 0; }
    void MoveEnd() { m_caret = m_text.size(); }

    // Characters of well-formed UTF-8.
    static std::size_t CountCharacters(std::string_view text);

private:
    std::size_t previousBoundary(std::size_t at) const;
    std::size_t nextBoundary(std::size_t at) const;

    std::string m_text;
    std::size_t m_caret = 0;
    std::string m_composition;
    std::size_t m_compositionCaret = 0;
    std::size_t m_limit = 0;
};

} // namespace UI

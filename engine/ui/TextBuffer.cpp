/*
 * Edits one line of UTF-8 text, keeping the caret as a byte offset that falls between characters.
 * Incoming text passes through clean before it is stored, and the boundary helpers rely on that
 * when they step by lead and continuation bytes. SetText and Insert both finish by clearing the
 * composition.
 */
#include "engine/ui/TextBuffer.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace UI {
namespace {

bool isContinuation(char byte)
{
    // Bytes after the first in a multi-byte character have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t encodedLength(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// A character a line of text may hold: one encoded in its shortest form, no surrogate half, nothing beyond
// U+10FFFF and no control character. Broken bytes decode to a one-byte U+FFFD, which the length check drops.
bool keeps(const Utf8Char& c)
{
    const char32_t code = c.codePoint;
    const bool wellFormed
        = c.bytes.size() == encodedLength(code) && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    return wellFormed && !control;
}

// The characters of `text` worth keeping, at most `limit` of them.
std::string clean(std::string_view text, std::size_t limit)
{
    std::string kept;
    std::size_t count = 0;
    for (const Utf8Char& c : DecodeUtf8(text)) {
        // Only kept characters count towards the limit, and a limit of 0 keeps nothing.
        if (count == limit) {
            break;
        }
        if (keeps(c)) {
            kept += c.bytes;
            ++count;
        }
    }
    return kept;
}

// Bytes of the first `characters` characters of well-formed `text`.
std::size_t bytesOf(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    // Stops at the end if the text is shorter. For "aé€" and 2 characters the result is 3: one
    // byte for "a", two for "é".
    for (std::size_t counted = 0; at < text.size() && counted < characters; ++counted) {
        do {
            ++at;
        } while (at < text.size() && isContinuation(text[at]));
    }
    return at;
}

} // namespace

std::size_t TextBuffer::CountCharacters(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char b) { return !isContinuation(b); }));
}

void TextBuffer::SetLimit(std::size_t characters)
{
    m_limit = characters;
    if (m_limit > 0 && CountCharacters(m_text) > m_limit) {
        // Cutting at a character boundary keeps the text well formed; a caret beyond the cut moves
        // to the new end, also a boundary.
        m_text.resize(bytesOf(m_text, m_limit));
        m_caret = std::min(m_caret, m_text.size());
    }
}

void TextBuffer::SetText(std::string_view text)
{
    m_text = clean(text, m_limit > 0 ? m_limit : std::string::npos);
    m_caret = m_text.size();
    Compose({}, 0);
}

void TextBuffer::Insert(std::string_view text)
{
    const std::size_t used = CountCharacters(m_text);
    // With a limit of 5 and 3 characters used, 2 more fit. The comparison keeps the unsigned
    // subtraction from wrapping round.
    const std::size_t room = m_limit == 0 ? std::string::npos : m_limit > used ? m_limit - used : 0;
    const std::string kept = clean(text, room);
    m_text.insert(m_caret, kept);
    m_caret += kept.size();
    Compose({}, 0);
}

void TextBuffer::Compose(std::string_view text, int caret)
{
    m_composition = clean(text, std::string::npos);
    // The input method counts characters, so its caret is converted to bytes of the cleaned text;
    // negative values become 0 and large ones stop at the end.
    m_compositionCaret = bytesOf(m_composition, static_cast<std::size_t>(std::max(caret, 0)));
}

void TextBuffer::Backspace()
{
    // At the start of the text both offsets are 0, so nothing is erased.
    const std::size_t from = previousBoundary(m_caret);
    m_text.erase(from, m_caret - from);
    m_caret = from;
}

void TextBuffer::Delete()
{
    m_text.erase(m_caret, nextBoundary(m_caret) - m_caret);
}

void TextBuffer::MoveLeft()
{
    m_caret = previousBoundary(m_caret);
}

void TextBuffer::MoveRight()
{
    m_caret = nextBoundary(m_caret);
}

std::size_t TextBuffer::previousBoundary(std::size_t at) const
{
    // Steps back at least one byte, then on over continuation bytes until it reaches a lead byte
    // or offset 0.
    while (at > 0 && isContinuation(m_text[--at])) { }
    return at;
}

std::size_t TextBuffer::nextBoundary(std::size_t at) const
{
    return at + bytesOf(std::string_view(m_text).substr(at), 1);
}

} // namespace UI

/*
 * Scans for bracketed tags and cuts the text into runs, keeping open colours on a stack so that
 * nested ones return to the one outside.
 */
#include "engine/ui/TextMarkup.h"

namespace UI {
namespace {

void append(std::vector<TextRun>& runs, std::string_view text, const std::optional<Colour>& colour)
{
    if (text.empty()) {
        return;
    }
    // Neighbours of equal colour merge, so a tag that changes nothing does not split a run.
    if (!runs.empty() && runs.back().colour == colour) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), colour});
    }
}

} // namespace

std::vector<TextRun> TextMarkup::Parse(std::string_view text)
{
    std::vector<TextRun> runs;
    std::vector<Colour> stack;
    std::size_t plainStart = 0;
    std::size_t i = 0;
    const auto current = [&stack]() -> std::optional<Colour> {
        return stack.empty() ? std::nullopt : std::optional<Colour>(stack.back());
    };
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        const std::size_t close = text.find(']', i);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        Colour colour;
        const bool pop = tag == "-";
        const bool push = !pop && Colour::TryParseHex(tag, colour) && tag.front() != '#';
        if (!pop && !push) {
            // Steps over the bracket alone, since a real tag may start before the same "]": in
            // "[x[-]" the "[-]" is still found.
            ++i;
            continue;
        }
        // The text before the tag must be stored before the stack changes, as it has the old
        // colour.
        append(runs, text.substr(plainStart, i - plainStart), current());
        if (push) {
            stack.push_back(colour);
        } else if (!stack.empty()) {
            // A "[-]" with no colour open is skipped here but still hidden.
            stack.pop_back();
        }
        i = close + 1;
        plainStart = i;
    }
    append(runs, text.substr(plainStart), current());
    return runs;
}

std::string TextMarkup::Strip(std::string_view text)
{
    std::string plain;
    for (const TextRun& run : Parse(text)) {
        plain += run.text;
    }
    return plain;
}

} // namespace UI

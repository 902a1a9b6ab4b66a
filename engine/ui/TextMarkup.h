#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Colour.h"

namespace UI {

// A stretch of text in one colour; no colour means the label's own.
struct TextRun {
    std::string text;
    std::optional<Colour> colour;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Inline colour markup of labels: "[FF0000]MAX[-]" shows MAX in red. "[RRGGBB]" or "[RRGGBBAA]" starts a
// colour, "[-]" returns to the one before; anything else in brackets is plain text.
class TextMarkup {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // The text as shown, without markup.
    static std::string Strip(std::string_view text);
};

} // namespace UI

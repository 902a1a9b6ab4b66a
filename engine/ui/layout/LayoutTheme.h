#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Colour.h"
#include "engine/ui/layout/LayoutDocument.h"

namespace UI::Layout {

// The one look every layout names its colours and fonts from (Theme.layout): `colour <Name> rgba=r,g,b,a`,
// `font <Name> face=<font the game knows>`, `part <frame|ribbon|close|button|bar> ...`, the looks of the popups'
// shared parts, and `tween <Name> ...`, the animations a layout line names with tween=.
class Theme {
public:
    // Throws LayoutError naming the line of a section it does not know or a colour that does not parse.
    explicit Theme(const Document& file);

    bool HasColour(std::string_view name) const { return m_colours.find(name) != m_colours.end(); }
    bool HasFont(std::string_view name) const { return m_fonts.find(name) != m_fonts.end(); }
    bool HasTween(std::string_view name) const { return m_tweens.find(name) != m_tweens.end(); }
    // Throw std::out_of_range naming what is missing; the checker has refused such a layout already.
    const Colour& ColourOf(std::string_view name) const;
    const std::string& FaceOf(std::string_view name) const;
    const Node& Part(std::string_view name) const;
    const Node& Tween(std::string_view name) const;

private:
    std::map<std::string, Colour, std::less<>> m_colours;
    std::map<std::string, std::string, std::less<>> m_fonts;
    std::map<std::string, Node, std::less<>> m_parts;
    std::map<std::string, Node, std::less<>> m_tweens;
};

} // namespace UI::Layout

/*
 * Sorts the sections of a parsed theme document into four maps by kind and answers lookups by name
 * from them. The constructor does all the checking it needs while filling the maps: colours are
 * stored converted, whereas parts and tweens stay whole nodes with their values still text. A name
 * repeated within a kind replaces the earlier entry. The accessors hand out references into the
 * maps, so these last no longer than the theme.
 */
#include "engine/ui/layout/LayoutTheme.h"

namespace UI::Layout {
namespace {

Colour parseColour(const std::string& value)
{
    float parts[4]{};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = value.find(',', start);
        // A comma must follow the first three numbers and must not follow the fourth: "1,0,0"
        // throws at i == 2, "1,0,0,1,1" at i == 3.
        if ((comma == std::string::npos) != (i == 3)) {
            throw std::invalid_argument("not four numbers");
        }
        // For the last number comma is npos; the huge length is cut to the end of the text by
        // substr.
        parts[i] = ParseNumber(std::string_view(value).substr(start, comma - start));
        start = comma + 1;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

// A tween preset: scale=from,to, alpha=from,to and move=dx,dy (from the line's own place), over seconds=, after
// delay=; realtime=true runs it while the game is paused, play=true starts it when the template is built.
void checkTween(const Node& node)
{
    for (const auto& [key, value] : node.Attributes) {
        if (key == "scale" || key == "alpha" || key == "move") {
            // Parsed only for the exception a bad value throws; the node keeps its text.
            ParsePair(value);
        } else if (key == "seconds" || key == "delay") {
            ParseNumber(value);
        } else if ((key != "realtime" && key != "play") || (value != "true" && value != "false")) {
            throw std::invalid_argument("a tween takes scale=, alpha=, move=, seconds=, delay=, realtime= and play=");
        }
    }
}

template <typename Map> const auto& lookUp(const Map& map, std::string_view name, const char* what)
{
    const auto found = map.find(name);
    if (found == map.end()) {
        throw std::out_of_range(std::string("the theme has no ") + what + " \"" + std::string(name) + "\"");
    }
    return found->second;
}

} // namespace

Theme::Theme(const Document& file)
{
    for (const Node& node : file.Nodes) {
        if (node.Kind == "colour") {
            try {
                m_colours[node.Name] = parseColour(node.Get("rgba"));
            } catch (const std::invalid_argument&) {
                throw LayoutError(file.Where(node.Line, "a colour is rgba=r,g,b,a, each 0 to 1"));
            }
        } else if (node.Kind == "font" && node.Has("face")) {
            // A font without face= falls through to the last branch and is refused there.
            m_fonts[node.Name] = node.Get("face");
        } else if (node.Kind == "part") {
            m_parts[node.Name] = node;
        } else if (node.Kind == "tween") {
            try {
                checkTween(node);
            } catch (const std::invalid_argument& e) {
                throw LayoutError(file.Where(node.Line, e.what()));
            }
            m_tweens[node.Name] = node;
        } else {
            throw LayoutError(
                file.Where(node.Line, "the theme knows colour, font face=, part and tween, not \"" + node.Kind + "\""));
        }
    }
}

const Colour& Theme::ColourOf(std::string_view name) const
{
    return lookUp(m_colours, name, "colour");
}

const std::string& Theme::FaceOf(std::string_view name) const
{
    return lookUp(m_fonts, name, "font");
}

const Node& Theme::Part(std::string_view name) const
{
    return lookUp(m_parts, name, "part");
}

const Node& Theme::Tween(std::string_view name) const
{
    return lookUp(m_tweens, name, "tween");
}

} // namespace UI::Layout

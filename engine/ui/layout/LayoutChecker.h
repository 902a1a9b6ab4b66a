#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/layout/LayoutDocument.h"
#include "engine/ui/layout/LayoutTheme.h"

namespace UI::Layout {

// What a layout may name that lives outside it: the sprites of each atlas, by the atlas's name in lower case
// (the name of its art folder), the text keys, and the skeletons by their packaged names ("Heros/Warrior").
struct Catalogue {
    std::map<std::string, std::set<std::string>, std::less<>> Sprites;
    std::set<std::string, std::less<>> TextKeys;
    std::set<std::string, std::less<>> Skeletons;
};

// The atlas a sprite line without atlas= draws from.
constexpr const char* DefaultAtlas = "UI";

// Every fault of the file, each "<file>:<line>: <what>": an unknown kind or attribute, a value of the wrong
// form, a sprite its atlas lacks, an unknown text key or skeleton, a font, colour or tween the theme does not
// name, a toggle's check that is not one of its children.
std::vector<std::string> Check(const Document& file, const Theme& theme, const Catalogue& known);

} // namespace UI::Layout

#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/fonts/Font.h"

namespace UI {

// Fonts by the names game code uses ("Arial.ttf", "BMDOHYEON_TTF", ...), mapped to font files by the setting
// "fonts.faces": for each name a list of {"file", "face"} entries, the first the font itself and the rest
// fallbacks for characters it lacks. A relative file is looked up in the package folder. Fonts stay open for
// the run. Main thread only.
class FontLibrary {
public:
    static FontLibrary& Instance();

    // The font labels use when none is set (setting "fonts.default").
    static std::string DefaultFontName();

    // Throws std::runtime_error for a name the settings do not map, or when none of its files opens.
    const Font& Get(const std::string& name, int pixelSize);
    // Like Get, but null after logging the failure once per name.
    const Font* Find(const std::string& name, int pixelSize);

private:
    FontLibrary();

    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> m_fonts;
    std::set<std::string> m_reportedFailures;
};

} // namespace UI

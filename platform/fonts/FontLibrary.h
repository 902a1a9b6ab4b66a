#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/fonts/Font.h"

namespace UI {

class FontFace;

// Fonts by the names game code uses ("Arial.ttf", "BMDOHYEON_TTF", ...), mapped to font files by the setting
// "fonts.faces": for each name a list of {"file", "face"} entries, the first the font itself and the rest
// fallbacks for characters it lacks. A relative file is looked up in the package folder. Each face of a file is
// opened once, whatever the names and sizes that use it, and stays open for the run, as do the fonts. Main
// thread only.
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
    std::vector<std::shared_ptr<FontFace>> facesOf(const std::string& name);

    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> m_fonts;
    // By file and face index; null for a face that does not open, so it is tried and logged once.
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> m_faces;
    std::set<std::string> m_reportedFailures;
};

} // namespace UI

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PackageManifest.h"

namespace UI {

// Where a sprite lies in its atlas: the page picture, and the place on it in pixels; its natural size.
struct SpriteFrame {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The packed sprite sheets: "Atlas/<name>.json" in the package folder names the atlas's page pictures beside it
// and each sprite's frame on them (all written by the atlas tool at build time). The index is read through the
// engine's resources on first use and kept; the pictures are the painter's to load and let go. Main thread
// only.
class AtlasLibrary {
public:
    static constexpr const char* DefaultAtlas = "UI";

    static AtlasLibrary& Instance();

    // Nothing for a sprite the atlas lacks, or an atlas that is missing or unreadable; each such name is
    // logged once.
    std::optional<SpriteFrame> Find(const std::string& atlas, const std::string& sprite);
    // The resource path of a page of a readable atlas (one Find has answered with a frame on that page).
    std::string PagePath(const std::string& atlas, int page) const;
    // Damaged art leaves the game nothing to show, not even the question that it cannot go on: the file is
    // logged and the run ends as a failure.
    static void StopOnDamagedArt(const Engine::PackageDamaged& damage);

    using Frames = std::map<std::string, SpriteFrame, std::less<>>;
    struct Index {
        // File names in the atlas folder.
        std::vector<std::string> pages;
        Frames frames;
    };
    // The pages and frames of an atlas file's text; throws std::runtime_error saying what is wrong with it.
    static Index ParseIndex(std::string_view json);

private:
    const Index* load(const std::string& atlas);
    void reportOnce(const std::string& line);

    std::map<std::string, std::optional<Index>, std::less<>> m_atlases;
    std::set<std::string> m_reported;
};

} // namespace UI

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/PackageManifest.h"

namespace UI {

// Where a sprite lies in its atlas image, in pixels; its natural size.
struct SpriteFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The packed sprite sheets: "Atlas/<name>.json" in the package folder names each sprite's frame in the image
// "Atlas/<name>.png" (both written by the atlas tool at build time). Read through the engine's resources on
// first use and kept. Main thread only.
class AtlasLibrary {
public:
    static constexpr const char* DefaultAtlas = "UI";

    static AtlasLibrary& Instance();

    // Nothing for a sprite the atlas lacks, or an atlas that is missing or unreadable; each such name is
    // logged once.
    std::optional<SpriteFrame> Find(const std::string& atlas, const std::string& sprite);
    static std::string ImagePath(const std::string& atlas);
    // Damaged art leaves the game nothing to show, not even the question that it cannot go on: the file is
    // logged and the run ends as a failure.
    static void StopOnDamagedArt(const Engine::PackageDamaged& damage);

    using Frames = std::map<std::string, SpriteFrame, std::less<>>;
    // The frames of an atlas file's text; throws std::runtime_error saying what is wrong with it.
    static Frames ParseFrames(std::string_view json);

private:
    const Frames* load(const std::string& atlas);
    void reportOnce(const std::string& line);

    std::map<std::string, std::optional<Frames>, std::less<>> m_atlases;
    std::set<std::string> m_reported;
};

} // namespace UI

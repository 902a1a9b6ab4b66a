#pragma once

#include <filesystem>

namespace Platform {

// The two folders the game knows: the private data folder (saves, stored preferences, log) and
// the packaged data folder the build fills ("Data/...", fonts, atlases, skeletons).
class AppPaths {
public:
    // $XDG_DATA_HOME/valorkeep, else ~/.local/share/valorkeep.
    static std::filesystem::path DefaultDataDir();
    static const std::filesystem::path& DataDir();
    // Creates the folder when missing.
    static void SetDataDir(const std::filesystem::path& dir);

    // $VK_PACKAGE_DIR when set, else the folder the build wrote.
    static const std::filesystem::path& PackageDir();
    static void SetPackageDir(const std::filesystem::path& dir);
};

} // namespace Platform

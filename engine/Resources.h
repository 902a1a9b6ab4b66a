#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/PackageManifest.h"
#include "engine/Prefab.h"

namespace Engine {

// Resources by path: prefabs registered in code, kept for the run, and raw files from the packaged data folder
// ("Data/Scripts" is <package folder>/Data/Scripts), read and checked against the package manifest each time
// they are asked for and kept by nobody here: a caller keeps what it makes of the bytes (a decoded picture, a
// parsed table), so the bytes themselves go once it is made.
class Resources {
public:
    // Throws std::invalid_argument when the path is taken.
    static void RegisterPrefab(const std::string& path, Prefab::Factory factory);
    // Null when no prefab has that path.
    static const Prefab* LoadPrefab(const std::string& path);
    // Nothing when there is no such file; throws std::runtime_error when it exists but cannot be read, and
    // PackageDamaged (naming the file) when it is not the file the package manifest lists.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);

    explicit Resources(std::filesystem::path packageDir);

private:
    static Resources& current();
    const PackageManifest& manifest();

    const std::filesystem::path m_packageDir;
    std::optional<PackageManifest> m_manifest;
    std::map<std::string, Prefab, std::less<>> m_prefabs;
};

} // namespace Engine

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

// Resources by path, loaded at first use and kept: prefabs registered in code, and raw files from the packaged
// data folder ("Data/Scripts" is <package folder>/Data/Scripts), each checked once against the package manifest.
class Resources {
public:
    // Throws std::invalid_argument when the path is taken.
    static void RegisterPrefab(const std::string& path, Prefab::Factory factory);
    // Null when no prefab has that path.
    static const Prefab* LoadPrefab(const std::string& path);
    // Null when there is no such file; throws std::runtime_error when it exists but cannot be read, and
    // PackageDamaged (naming the file) when it is not the file the package manifest lists.
    static const std::vector<std::uint8_t>* LoadBytes(const std::string& path);

    explicit Resources(std::filesystem::path packageDir);

private:
    static Resources& current();
    const PackageManifest& manifest();

    const std::filesystem::path m_packageDir;
    std::optional<PackageManifest> m_manifest;
    std::map<std::string, Prefab, std::less<>> m_prefabs;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> m_bytes;
};

} // namespace Engine

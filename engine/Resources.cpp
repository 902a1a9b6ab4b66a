/*
 * Serves prefabs and package files from the Resources of the current EngineLoop. LoadBytes reads a
 * file in full and hands it out only after the manifest's Check has passed.
 */
#include "engine/Resources.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/EngineLoop.h"

namespace Engine {

void Resources::RegisterPrefab(const std::string& path, Prefab::Factory factory)
{
    // The first path is the map key, the second goes to the Prefab constructor. An existing entry
    // is left as it was.
    if (!current().m_prefabs.try_emplace(path, path, std::move(factory)).second) {
        throw std::invalid_argument("Prefab " + path + " is registered twice");
    }
}

const Prefab* Resources::LoadPrefab(const std::string& path)
{
    const Resources& self = current();
    const auto it = self.m_prefabs.find(path);
    // The pointer stays valid as more prefabs are registered, since a std::map does not move its
    // elements.
    return it != self.m_prefabs.end() ? &it->second : nullptr;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path)
{
    Resources& self = current();
    const std::filesystem::path file = self.m_packageDir / path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Could not read resource " + path);
    }
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    self.manifest().Check(path, bytes);
    return bytes;
}

Resources::Resources(std::filesystem::path packageDir)
    : m_packageDir(std::move(packageDir))
{
}

const PackageManifest& Resources::manifest()
{
    // Read at the first file load and then kept. If ReadFrom throws, nothing is stored and the
    // next load tries again.
    if (!m_manifest) {
        m_manifest = PackageManifest::ReadFrom(m_packageDir);
    }
    return *m_manifest;
}

Resources& Resources::current()
{
    return EngineLoop::Current().m_resources;
}

} // namespace Engine

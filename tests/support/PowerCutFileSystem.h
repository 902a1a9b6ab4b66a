#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/files/LocalFileSystem.h"

namespace TestSupport {

// Lets the first `steps` write, sync, rename and delete steps through, then fails as a power cut would: files
// written since their last sync lose their second half, and every later step fails too.
class PowerCutFileSystem final : public Platform::FileSystem {
public:
    PowerCutFileSystem(const std::filesystem::path& folder, int steps);

    bool Crashed() const { return m_crashed; }

    bool Exists(const std::string& name) const override { return m_real.Exists(name); }
    std::vector<std::uint8_t> Read(const std::string& name) const override { return m_real.Read(name); }
    void Write(const std::string& name, std::span<const std::uint8_t> bytes) override;
    void Sync(const std::string& name) override;
    void SyncFolder() override;
    void Delete(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;

private:
    void step();

    Platform::LocalFileSystem m_real;
    int m_left;
    bool m_crashed = false;
    std::set<std::string> m_unsynced;
};

} // namespace TestSupport

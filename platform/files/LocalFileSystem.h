#pragma once

#include <filesystem>

#include "platform/files/FileSystem.h"

namespace Platform {

// The files of a folder on the local disk.
class LocalFileSystem final : public FileSystem {
public:
    // Creates the folder when missing.
    explicit LocalFileSystem(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return m_folder; }

    bool Exists(const std::string& name) const override;
    std::vector<std::uint8_t> Read(const std::string& name) const override;
    void Write(const std::string& name, std::span<const std::uint8_t> bytes) override;
    void Sync(const std::string& name) override;
    void SyncFolder() override;
    void Delete(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;

private:
    std::filesystem::path m_folder;
};

} // namespace Platform

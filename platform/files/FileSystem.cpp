#include "platform/files/FileSystem.h"

namespace Platform {

void FileSystem::WriteDurably(const std::string& name, std::span<const std::uint8_t> bytes)
{
    const std::string temporary = name + ".tmp";
    Write(temporary, bytes);
    Sync(temporary);
    Rename(temporary, name);
    SyncFolder();
}

void FileSystem::Copy(const std::string& from, const std::string& to)
{
    Write(to, Read(from));
    Sync(to);
}

void FileSystem::Replace(const std::string& source, const std::string& destination, const std::string& backup)
{
    Copy(destination, backup);
    Rename(source, destination);
    SyncFolder();
}

} // namespace Platform

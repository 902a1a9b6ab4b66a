/*
 * Builds multi-step file operations from the virtual primitives, where the order of the calls
 * carries the guarantee. A primitive that throws ends the operation there, with the steps already
 * done left in place.
 */
#include "platform/files/FileSystem.h"

#include <algorithm>

namespace Platform {

void FileSystem::WriteDurably(const std::string& name, std::span<const std::uint8_t> bytes)
{
    const std::string temporary = name + ".tmp";
    Write(temporary, bytes);
    // Synced before the rename, or a crash could leave the final name on content that never
    // reached the disk.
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
    // The old content is copied, not renamed away, so the destination's name stays present
    // throughout.
    Copy(destination, backup);
    Rename(source, destination);
    SyncFolder();
}

std::string FileSystem::KeepAside(const std::string& name, std::span<const std::string> suffixes)
{
    // A number is free only if every suffixed name is free too: a leftover "a.damaged.1" plus a
    // suffix alone moves n on to 2.
    const auto taken = [&](const std::string& aside) {
        return Exists(aside)
            || std::any_of(suffixes.begin(), suffixes.end(), [&](const std::string& s) { return Exists(aside + s); });
    };
    std::string aside;
    for (int n = 1; aside.empty() || taken(aside); ++n) {
        aside = name + ".damaged." + std::to_string(n);
    }
    Rename(name, aside);
    for (const std::string& suffix : suffixes) {
        if (Exists(name + suffix)) {
            Rename(name + suffix, aside + suffix);
        }
    }
    SyncFolder();
    return aside;
}

} // namespace Platform

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A packaged file that is not what the build wrote: its path, and what is wrong with it.
class PackageDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The size and SHA-256 of every file the build put into the package folder, kept in the folder as Manifest.tsv
// (one "path<TAB>size<TAB>sha256" line per file, paths with "/", sorted). The game checks each file against it as
// it reads it, so a truncated or damaged install stops with the file named instead of playing on half a table.
class PackageManifest {
public:
    static constexpr std::string_view FileName = "Manifest.tsv";

    // Every regular file under folder but the manifest itself.
    static PackageManifest Describe(const std::filesystem::path& folder);
    // Writes the manifest of folder into it, leaving the file untouched when it would not change.
    static void WriteFor(const std::filesystem::path& folder);
    // Throws PackageDamaged when folder holds no manifest or one that cannot be read.
    static PackageManifest ReadFrom(const std::filesystem::path& folder);

    std::string Text() const;
    // Throws PackageDamaged naming path when the manifest does not list it or its bytes are not the listed ones:
    // the size first, as it is cheap and catches a truncation, then the digest.
    void Check(const std::string& path, std::span<const std::uint8_t> bytes) const;

private:
    struct Entry {
        std::uint64_t size = 0;
        std::string sha256;
    };

    static PackageManifest parse(std::string_view text);

    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace Engine

/*
 * Builds, writes, reads and applies a list of the files in a package folder with their sizes and
 * digests. WriteFor goes through Describe and Text to produce the file; ReadFrom goes through
 * parse to get the same map back, and Check compares a file's bytes with its entry. Text and parse
 * must agree on the line format, so a change to one needs the same change in the other.
 */
#include "engine/PackageManifest.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/crypto/Crypto.h"

namespace Engine {
namespace {

// A SHA-256 is 32 bytes, written as two hex digits each.
constexpr std::size_t kDigestLength = 64;

std::vector<std::uint8_t> readWhole(const std::filesystem::path& file)
{
    // Binary mode keeps line endings as they are on disk, so size and digest are those of the
    // stored bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw PackageDamaged("Could not read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string digestOf(std::span<const std::uint8_t> bytes)
{
    return Platform::Crypto::Hex(Platform::Crypto::Sha256(bytes));
}

} // namespace

PackageManifest PackageManifest::Describe(const std::filesystem::path& folder)
{
    PackageManifest manifest;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) {
            continue;
        }
        // The key is relative to the folder and uses "/" on every platform: "out/Data/a.txt" under
        // "out" becomes "Data/a.txt". Check needs the path in this same form.
        const std::string path = item.path().lexically_relative(folder).generic_string();
        // The manifest cannot hold its own digest, as writing it in would change it. A file of
        // that name in a subfolder has a longer path and is listed.
        if (path == FileName) {
            continue;
        }
        const std::vector<std::uint8_t> bytes = readWhole(item.path());
        manifest.m_entries[path] = {bytes.size(), digestOf(bytes)};
    }
    return manifest;
}

void PackageManifest::WriteFor(const std::filesystem::path& folder)
{
    const std::string text = Describe(folder).Text();
    const std::filesystem::path file = folder / FileName;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
        const std::vector<std::uint8_t> old = readWhole(file);
        if (std::string_view(reinterpret_cast<const char*>(old.data()), old.size()) == text) {
            return;
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out a late write error, such as a full disk; the stream's destructor
    // would swallow it.
    if (!out.flush()) {
        throw std::runtime_error("Could not write " + file.string());
    }
}

PackageManifest PackageManifest::ReadFrom(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / FileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw PackageDamaged("The package " + folder.string() + " has no " + std::string(FileName)
            + ", so none of its files can be trusted");
    }
    const std::vector<std::uint8_t> bytes = readWhole(file);
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string PackageManifest::Text() const
{
    std::ostringstream text;
    // The map iterates in path order, so the text does not depend on the order in which the
    // directory was walked. WriteFor relies on that when it compares old and new text.
    for (const auto& [path, entry] : m_entries) {
        text << path << '\t' << entry.size << '\t' << entry.sha256 << '\n';
    }
    return text.str();
}

void PackageManifest::Check(const std::string& path, std::span<const std::uint8_t> bytes) const
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end()) {
        throw PackageDamaged(path + " is not in the package manifest");
    }
    if (bytes.size() != it->second.size) {
        throw PackageDamaged(path + " is damaged: " + std::to_string(bytes.size()) + " bytes where the package has "
            + std::to_string(it->second.size));
    }
    if (digestOf(bytes) != it->second.sha256) {
        throw PackageDamaged(path + " is damaged: its SHA-256 is not the one in the package manifest");
    }
}

PackageManifest PackageManifest::parse(std::string_view text)
{
    PackageManifest manifest;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        // Each line must end in a newline, the last one too, so a file cut off in its last line is
        // refused. An empty text passes and gives a manifest without entries, against which Check
        // refuses every path.
        if (end == std::string_view::npos) {
            throw PackageDamaged(std::string(FileName) + " ends inside line " + std::to_string(lineNumber));
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const auto bad = [&] {
            return PackageDamaged(
                std::string(FileName) + " line " + std::to_string(lineNumber) + " is not path, size and SHA-256");
        };
        // For "a.txt<TAB>12<TAB>digest" the tabs are at 5 and 8, so the size is the 2 characters
        // from 6 and the digest starts at 9. A further tab would end up in the digest and fail the
        // hex test.
        const std::size_t firstTab = line.find('\t');
        const std::size_t secondTab = firstTab == std::string_view::npos ? firstTab : line.find('\t', firstTab + 1);
        if (firstTab == 0 || secondTab == std::string_view::npos) {
            throw bad();
        }
        const std::string_view sizeText = line.substr(firstTab + 1, secondTab - firstTab - 1);
        const std::string_view digest = line.substr(secondTab + 1);
        Entry entry;
        const auto [rest, failure] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), entry.size);
        // from_chars stops at the first character that is no digit, so "12x" is caught by rest
        // falling short of the end. A number too large for 64 bits comes back as a failure.
        if (sizeText.empty() || failure != std::errc() || rest != sizeText.data() + sizeText.size()
            || digest.size() != kDigestLength
            || digest.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
            throw bad();
        }
        entry.sha256 = std::string(digest);
        if (!manifest.m_entries.emplace(std::string(line.substr(0, firstTab)), std::move(entry)).second) {
            throw PackageDamaged(std::string(FileName) + " lists " + std::string(line.substr(0, firstTab)) + " twice");
        }
    }
    return manifest;
}

} // namespace Engine

#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The files of one folder (the private data folder), named relative to it. The primitive steps are virtual so
// that a test can stop the work after any single write, sync or rename; the crash-safe operations below are
// built from them. Failures throw FileError.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& name) const = 0;
    virtual std::vector<std::uint8_t> Read(const std::string& name) const = 0;
    // Creates or truncates the file and writes all of `bytes`; they may still sit in the system's cache.
    virtual void Write(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
    // Puts the file's content on the disk.
    virtual void Sync(const std::string& name) = 0;
    // Puts the folder's entries (new names, renames, deletions) on the disk.
    virtual void SyncFolder() = 0;
    // A missing file is not an error.
    virtual void Delete(const std::string& name) = 0;
    // Replaces `to` in one step when it exists.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    // After a crash the file holds either its old or its new content: a synced temporary file renamed into place.
    void WriteDurably(const std::string& name, std::span<const std::uint8_t> bytes);
    // `to` becomes a synced copy of `from`.
    void Copy(const std::string& from, const std::string& to);
    // `destination` (which must exist) takes the content of `source`, which goes away; the previous destination
    // is kept as `backup`. At no moment is `destination` missing.
    void Replace(const std::string& source, const std::string& destination, const std::string& backup);
    // Keeps a file that could not be used out of the way without losing it: renames `name` to
    // "<name>.damaged.<n>", and each existing file named `name` followed by one of `suffixes` to that name followed
    // by the same suffix, with the lowest n from 1 at which none of these names is taken, so nothing kept aside
    // before is overwritten. Returns the new name of `name`.
    std::string KeepAside(const std::string& name, std::span<const std::string> suffixes = {});
};

} // namespace Platform

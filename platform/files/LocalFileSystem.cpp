/*
 * Carries out the primitive file steps with POSIX and standard calls on paths joined to one
 * folder. A Descriptor owns an open file or folder for the length of one call, and fail turns
 * errno into a FileError, so it has to run before anything else can overwrite errno. Only the
 * folder path is kept between calls.
 */
#include "platform/files/LocalFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

[[noreturn]] void fail(const char* verb, const std::filesystem::path& path)
{
    const std::string reason = std::error_code(errno, std::generic_category()).message();
    throw FileError(std::string("Cannot ") + verb + " " + path.string() + ": " + reason);
}

// Closes on every path out, and reports a failing close when asked to.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor out of programs this process starts. Mode 0600 matters only
    // when the file is created, and leaves it to its owner.
    Descriptor(const std::filesystem::path& path, int flags, const char* verb)
        : m_path(path)
        , m_fd(::open(path.c_str(), flags | O_CLOEXEC, 0600))
    {
        if (m_fd < 0) {
            fail(verb, path);
        }
    }
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    void Close(const char* verb)
    {
        const int fd = m_fd;
        // Cleared before closing, so the destructor does not close the same number again when fail
        // throws.
        m_fd = -1;
        if (::close(fd) != 0) {
            fail(verb, m_path);
        }
    }

private:
    // A reference, so the path has to outlive the descriptor; callers pass m_folder or a local
    // declared earlier.
    const std::filesystem::path& m_path;
    int m_fd;
};

} // namespace

LocalFileSystem::LocalFileSystem(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
    std::filesystem::create_directories(m_folder);
}

bool LocalFileSystem::Exists(const std::string& name) const
{
    // With an error code, a lookup that fails gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(m_folder / name, error);
}

std::vector<std::uint8_t> LocalFileSystem::Read(const std::string& name) const
{
    const auto path = m_folder / name;
    Descriptor file(path, O_RDONLY, "open");
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        // A signal arrived before any data was read, so the same read is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail("read", path);
        }
        if (got == 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

void LocalFileSystem::Write(const std::string& name, std::span<const std::uint8_t> bytes)
{
    const auto path = m_folder / name;
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, "create");
    std::size_t done = 0;
    // write may take fewer bytes than offered: if it accepts 4096 of 10000, the next pass offers
    // the remaining 5904.
    while (done < bytes.size()) {
        const ssize_t put = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            fail("write", path);
        }
        done += static_cast<std::size_t>(put);
    }
    // Closed explicitly because a write error can surface as late as close, and the destructor
    // ignores that result.
    file.Close("write");
}

void LocalFileSystem::Sync(const std::string& name)
{
    const auto path = m_folder / name;
    // fsync flushes the file, whichever descriptor wrote it, so a fresh read-only one serves.
    Descriptor file(path, O_RDONLY, "open");
    if (::fsync(file.Get()) != 0) {
        fail("sync", path);
    }
}

void LocalFileSystem::SyncFolder()
{
    Descriptor folder(m_folder, O_RDONLY | O_DIRECTORY, "open");
    if (::fsync(folder.Get()) != 0) {
        fail("sync", m_folder);
    }
}

void LocalFileSystem::Delete(const std::string& name)
{
    const auto path = m_folder / name;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        fail("delete", path);
    }
}

void LocalFileSystem::Rename(const std::string& from, const std::string& to)
{
    if (std::rename((m_folder / from).c_str(), (m_folder / to).c_str()) != 0) {
        fail("rename", m_folder / from);
    }
}

} // namespace Platform

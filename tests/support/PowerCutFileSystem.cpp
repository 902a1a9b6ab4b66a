/*
 * Passes file operations on to a real folder while counting them down, and tracks the names
 * written but not yet synced. Each changing operation calls step() first, so the one that hits the
 * limit throws before its own change reaches the folder. Reads are not counted and still work
 * after the crash.
 */
#include "tests/support/PowerCutFileSystem.h"

namespace TestSupport {

PowerCutFileSystem::PowerCutFileSystem(const std::filesystem::path& folder, int steps)
    : m_real(folder)
    , m_left(steps)
{
}

void PowerCutFileSystem::Write(const std::string& name, std::span<const std::uint8_t> bytes)
{
    step();
    m_real.Write(name, bytes);
    m_unsynced.insert(name);
}

void PowerCutFileSystem::Sync(const std::string& name)
{
    step();
    m_real.Sync(name);
    m_unsynced.erase(name);
}

void PowerCutFileSystem::SyncFolder()
{
    step();
    m_real.SyncFolder();
}

void PowerCutFileSystem::Delete(const std::string& name)
{
    step();
    m_real.Delete(name);
    m_unsynced.erase(name);
}

void PowerCutFileSystem::Rename(const std::string& from, const std::string& to)
{
    step();
    m_real.Rename(from, to);
    // The mark travels with the bytes: writing a and renaming it to b leaves b unsynced, while a
    // synced a clears any mark b had.
    m_unsynced.erase(to);
    if (m_unsynced.erase(from) > 0) {
        m_unsynced.insert(to);
    }
}

void PowerCutFileSystem::step()
{
    if (m_crashed) {
        throw Platform::FileError("The device is off");
    }
    // With two steps the counter is 2, then 1, then 0: two calls pass and the third cuts the
    // power.
    if (m_left-- == 0) {
        m_crashed = true;
        for (const std::string& name : m_unsynced) {
            std::vector<std::uint8_t> bytes = m_real.Read(name);
            // The division rounds down: 5 bytes keep 2, and a single byte leaves an empty file.
            bytes.resize(bytes.size() / 2);
            m_real.Write(name, bytes);
        }
        throw Platform::FileError("Power cut");
    }
}

} // namespace TestSupport

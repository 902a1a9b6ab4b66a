/*
 * Formats log lines and hands them to standard error, one file and the registered sinks. The whole
 * class works on a single LogState, and each public call that touches it holds its mutex
 * throughout, so lines from different threads do not mix. Opening a file first moves a non-empty
 * predecessor aside.
 */
#include "platform/log/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

namespace Platform {
namespace {

// The mutex guards all the other fields.
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    int nextHandle = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& state()
{
    // Built at the first call, so logging works even from the initialisers of other static
    // objects.
    static LogState s;
    return s;
}

const char* prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning: return "W ";
    case LogLevel::Error: return "E ";
    case LogLevel::Info: break;
    }
    // Info ends up here, as would a value outside the enum.
    return "I ";
}

// Local wall-clock time to the millisecond, as "2024-05-01 13:04:05.123".
std::string stamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis
        = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // The date and time take 19 characters, which leaves 13 of the 32 bytes for the dot, three
    // digits and the terminator.
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
    return text;
}

} // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line)
{
    auto& s = state();
    // Held while the sinks run too, so a sink must not call Log itself: the mutex is not
    // recursive.
    const std::lock_guard lock(s.mutex);
    if (s.echo || s.file.is_open()) {
        const std::string when = stamp();
        if (s.echo) {
            // The line need not end in a null character, hence the explicit length.
            std::fprintf(stderr, "%s %s%.*s\n", when.c_str(), prefix(level), static_cast<int>(line.size()), line.data());
        }
        if (s.file.is_open()) {
            s.file << when << ' ' << prefix(level) << line << '\n';
            // Flushed line by line, so the last lines before a crash have already left the
            // process.
            s.file.flush();
        }
    }
    for (const auto& [handle, sink] : s.sinks) {
        // Sinks get the bare line, without time or level prefix, even when echo and file are both
        // off.
        sink(level, line);
    }
}

bool Log::OpenFile(const std::filesystem::path& file)
{
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    s.file.close();
    // Closing a stream that has no open file sets its fail bit; this drops it.
    s.file.clear();
    std::error_code error;
    // Holds for a missing or empty file and after a successful rename.
    std::ios::openmode mode = std::ios::trunc;
    // An empty log (one that could not be written, on a full disk) never takes the place of a good older one.
    if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) > 0 && !error) {
        // Replaces an existing older file, so at most two logs remain: "run.log" and "run.log.1".
        std::filesystem::rename(file, OlderFile(file), error);
        // Rather a longer file than a lost one.
        if (error) {
            mode = std::ios::app;
        }
    }
    s.file.open(file, std::ios::out | mode);
    if (!s.file.is_open()) {
        std::fprintf(stderr, "Cannot open the log file %s: %s\n", file.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

std::filesystem::path Log::OlderFile(const std::filesystem::path& file)
{
    return file.string() + ".1";
}

void Log::CloseFile()
{
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    s.file.close();
}

void Log::SetEchoToStderr(bool on)
{
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    s.echo = on;
}

int Log::AddSink(Sink sink)
{
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    // Handles count up from 1 and are not reused after removal, so a stale one cannot remove a
    // newer sink.
    const int handle = s.nextHandle++;
    s.sinks.emplace(handle, std::move(sink));
    return handle;
}

void Log::RemoveSink(int handle)
{
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    s.sinks.erase(handle);
}

} // namespace Platform

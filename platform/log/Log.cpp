#include "platform/log/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace Platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    int nextHandle = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& state()
{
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
    return "I ";
}

} // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line)
{
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
    }
    if (s.file.is_open()) {
        s.file << prefix(level) << line << '\n';
        s.file.flush();
    }
    for (const auto& [handle, sink] : s.sinks) {
        sink(level, line);
    }
}

void Log::OpenFile(const std::filesystem::path& file)
{
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    s.file.close();
    s.file.clear();
    s.file.open(file, std::ios::app);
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

#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

// The engine log: plain English lines to standard error and to a log file in the data folder.
// Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Appends to `file` from now on (the previous file, if any, is closed).
    static void OpenFile(const std::filesystem::path& file);
    static void CloseFile();
    // Standard error is on by default; headless tests turn it off to keep their output short.
    static void SetEchoToStderr(bool on);

    // Extra receivers of every line, for tests and the in-game console. Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
};

} // namespace Platform

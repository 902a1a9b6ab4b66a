#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

// The engine log: plain English lines, each after its local time and level ("2024-05-01 13:04:05.123 I ..."), to
// standard error and to a log file in the data folder. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Writes to `file` from now on (the previous file, if any, is closed). What `file` held, the previous run's
    // log, becomes OlderFile, in place of the one before, so the log never grows from run to run. False, said on
    // standard error, when the file cannot be opened; the log then goes on without it.
    static bool OpenFile(const std::filesystem::path& file);
    static std::filesystem::path OlderFile(const std::filesystem::path& file);
    static void CloseFile();
    // Standard error is on by default; headless tests turn it off to keep their output short.
    static void SetEchoToStderr(bool on);

    // Extra receivers of every line, for tests and the in-game console. Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
};

} // namespace Platform

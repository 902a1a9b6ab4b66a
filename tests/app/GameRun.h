#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace AppTest {

std::string ReadFile(const std::filesystem::path& file);

bool Contains(const std::string& text, const std::string& part);

struct GameRun {
    int exitCode;
    // The game's log with the time stamps taken off, so a test can match lines that follow each other.
    std::string log;
};

// Runs the real game with `dir` as its data folder; `env` prefixes the command (e.g. "env -u DISPLAY"). Its
// standard error goes to stderr.txt in that folder.
GameRun RunGame(const TestSupport::TempDir& dir, const std::string& args, const std::string& env = "");

// The game's options that play a script of tests/scripts, and that take the network time from a local time server.
std::string ScriptOption(const std::string& name);
std::string TimeServerOption(std::uint16_t port);
// The environment that runs the game in a language, such as "de_DE.UTF-8".
std::string LanguageEnv(const std::string& locale);

// What a scripted run must not log: a script line that found no object, a text key the table lacks.
void ExpectEveryTapAndTextFound(const GameRun& run);

} // namespace AppTest

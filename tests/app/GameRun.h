#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace AppTest {

std::string ReadFile(const std::filesystem::path& file);

bool Contains(const std::string& text, const std::string& part);

// The scenes the game loaded, in order, from its log.
std::vector<std::string> LoadedScenes(const std::string& log);

struct GameRun {
    int exitCode;
    // The game's log with the time stamps taken off, so a test can match lines that follow each other.
    std::string log;
};

// Runs the real game with `dir` as its data folder; `env` prefixes the command (e.g. "env -u DISPLAY"). Its
// standard error goes to stderr.txt in that folder.
GameRun RunGame(const TestSupport::TempDir& dir, const std::string& args, const std::string& env = "");

} // namespace AppTest

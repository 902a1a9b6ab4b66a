#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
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

// The real game started as RunGame starts it, but left running; killed when this dies, if still running.
class RunningGame {
public:
    RunningGame(const TestSupport::TempDir& dir, const std::string& args, const std::string& env = "");
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Ends the game with SIGKILL, as a crash or a flat battery would: nothing of its quit path runs. Waits for it.
    void Kill();
    // The game's log so far, time stamps taken off as in GameRun.
    std::string Log() const;

private:
    const std::filesystem::path m_dir;
    pid_t m_pid = -1;
};

// The frames of tests/scripts/tutorial.txt, which every script of a new game plays first: its own frames come after.
constexpr long TutorialFrames = 7900;

// The game's options that play a script of tests/scripts, and that take the network time from a local time server.
std::string ScriptOption(const std::string& name);
// The start-up promotion opens one of several offers at random, over whatever a script taps then.
std::string NoStartUpPromotionOption();
std::string TimeServerOption(std::uint16_t port);
// The environment that runs the game in a language, such as "de_DE.UTF-8".
std::string LanguageEnv(const std::string& locale);

// What a scripted run must not log: a script line that found no object, a text key the table lacks.
void ExpectEveryTapAndTextFound(const GameRun& run);

} // namespace AppTest

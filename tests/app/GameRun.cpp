/*
 * Runs the real game through the shell in a test's own data folder and hands back its exit code
 * and log. RunGame waits for the end, while RunningGame leaves the game going until Kill or its
 * destructor. Both build their command and read the log through the same two helpers, so a log
 * pattern that works for one works for the other. The option helpers return text that starts with
 * a space, so they can be appended to one another to form the argument string.
 */
#include "tests/app/GameRun.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace AppTest {

std::string ReadFile(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string, just like an empty file, so callers can
    // poll for one that is not there yet.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::vector<std::string> LoadedScenes(const std::string& log)
{
    static const std::regex loaded(R"(Loaded scene (\S+))");
    std::vector<std::string> scenes;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), loaded); it != std::sregex_iterator(); ++it) {
        scenes.push_back((*it)[1]);
    }
    return scenes;
}

namespace {

std::string gameCommand(const TestSupport::TempDir& dir, const std::string& args, const std::string& env)
{
    // The paths are quoted for the shell, but args and env go in bare, so that the shell splits
    // them into words.
    return env + " '" VK_GAME_EXECUTABLE "' --data-dir '" + dir.Path().string() + "' " + args + " 2> '"
        + (dir / "stderr.txt").string() + "'";
}

std::string readLog(const std::filesystem::path& dir)
{
    // The match takes the newline before the stamp too, and "$1" puts it back; without that,
    // neighbouring lines would run together.
    return std::regex_replace(ReadFile(dir / "valorkeep.log"), std::regex(R"((^|\n)[-0-9]+ [0-9:.]+ )"), "$1");
}

} // namespace

GameRun RunGame(const TestSupport::TempDir& dir, const std::string& args, const std::string& env)
{
    const int status = std::system(gameCommand(dir, args, env).c_str());
    // A shell that a signal ended has no exit status, and -1 cannot be mistaken for a real one.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readLog(dir.Path())};
}

RunningGame::RunningGame(const TestSupport::TempDir& dir, const std::string& args, const std::string& env)
    : m_dir(dir.Path())
{
    // The shell execs the game (through env, which execs too), so the child's id is the game's.
    const std::string command = "exec " + gameCommand(dir, args, env);
    m_pid = fork();
    if (m_pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit keeps the child from running the test program's exit
        // handlers and flushing its copied buffers.
        _exit(127);
    }
    if (m_pid < 0) {
        throw std::runtime_error("The game could not be started");
    }
}

RunningGame::~RunningGame()
{
    Kill();
}

void RunningGame::Kill()
{
    // This makes a second call harmless, as when the destructor follows an explicit Kill. It also
    // keeps -1 from reaching kill, where it would mean every process the user may signal.
    if (m_pid <= 0) {
        return;
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

std::string RunningGame::Log() const
{
    return readLog(m_dir);
}

std::string NoStartUpPromotionOption()
{
    return " --set promotions.startUp=false";
}

std::string ScriptOption(const std::string& name)
{
    return " --script '" VK_TEST_SCRIPTS "/" + name + "'";
}

std::string TimeServerOption(std::uint16_t port)
{
    // The single quotes carry the inner double quotes and brackets through the shell unchanged.
    return " --set 'time.servers=[\"127.0.0.1:" + std::to_string(port) + "\"]'";
}

std::string LanguageEnv(const std::string& locale)
{
    return "env LC_ALL=" + locale + " LANG=" + locale;
}

void ExpectEveryTapAndTextFound(const GameRun& run)
{
    EXPECT_FALSE(Contains(run.log, "Input script:")) << "every script line finds its object\n" << run.log;
    EXPECT_FALSE(Contains(run.log, "Unknown Text Key")) << run.log;
}

} // namespace AppTest

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>

#include "tests/support/TempDir.h"

namespace {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GameRun {
    int exitCode;
    std::string log;
};

// Runs the real game with its own data folder; `env` prefixes the command (e.g. "env -u DISPLAY").
GameRun runGame(const TestSupport::TempDir& dir, const std::string& args, const std::string& env = "")
{
    const std::string command = env + " '" VK_GAME_EXECUTABLE "' --data-dir '" + dir.Path().string() + "' " + args
        + " 2> '" + (dir / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir / "valorkeep.log")};
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(GameExecutable, HeadlessRunsRepeatExactly)
{
    const TestSupport::TempDir first;
    const TestSupport::TempDir second;
    const TestSupport::TempDir scripts;
    std::ofstream(scripts / "input.txt") << "10 tap 700 380\n30 back\n";
    const std::string args
        = "--headless --frames 90 --script '" + (scripts / "input.txt").string() + "' --screenshot shot.png";
    for (const TestSupport::TempDir* dir : {&first, &second}) {
        const GameRun run = runGame(*dir, args + " --screenshot '" + (*dir / "shot.png").string() + "'");
        EXPECT_EQ(run.exitCode, 0) << readFile(*dir / "stderr.txt");
        EXPECT_TRUE(contains(run.log, "Loaded scene Logo"));
        EXPECT_TRUE(std::regex_search(
            run.log, std::regex(R"(Quit requested\n[-0-9]+ [0-9:.]+ I Application quit after 90 frames\n)")))
            << run.log;
    }
    const std::string shot = readFile(first / "shot.png");
    ASSERT_GT(shot.size(), 24u);
    EXPECT_EQ(shot.substr(1, 3), "PNG");
    EXPECT_EQ(shot.substr(16, 8), std::string("\0\0\x05\xa0\0\0\x02\xf8", 8)) << "1440 x 760";
    EXPECT_EQ(shot, readFile(second / "shot.png"));
}

TEST(GameExecutable, TimeLimitAndMissingDisplayBothEndThroughTheQuitPath)
{
    const TestSupport::TempDir dir;
    const GameRun run = runGame(dir, "--seconds 3", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 0) << readFile(dir / "stderr.txt");
    EXPECT_TRUE(contains(run.log, "No display available")) << run.log;
    EXPECT_TRUE(contains(run.log, "Application quit after 180 frames")) << run.log;
}

TEST(GameExecutable, ABadScriptStopsTheGameWithItsLine)
{
    const TestSupport::TempDir dir;
    std::ofstream(dir / "input.txt") << "10 tap 700 380\n20 jump\n";
    const GameRun run = runGame(dir, "--headless --frames 5 --script '" + (dir / "input.txt").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(contains(run.log, "input.txt:2: expected")) << run.log;
}

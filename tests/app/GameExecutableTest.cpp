#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <utility>

#include "devserver/SntpResponder.h"
#include "tests/support/TempDir.h"

namespace {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The log with the time stamp taken off each line, so a test can match lines that follow each other.
std::string withoutTimeStamps(const std::string& log)
{
    return std::regex_replace(log, std::regex(R"((^|\n)[-0-9]+ [0-9:.]+ )"), "$1");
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
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, withoutTimeStamps(readFile(dir / "valorkeep.log"))};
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
        EXPECT_TRUE(contains(run.log, "Quit requested\nI Application quit after 90 frames\n")) << run.log;
    }
    const std::string shot = readFile(first / "shot.png");
    ASSERT_GT(shot.size(), 24u);
    EXPECT_EQ(shot.substr(1, 3), "PNG");
    EXPECT_EQ(shot.substr(16, 8), std::string("\0\0\x05\xa0\0\0\x02\xf8", 8)) << "1440 x 760";
    EXPECT_EQ(shot, readFile(second / "shot.png"));
}

// Drawing every frame changes neither the game nor the last picture.
TEST(GameExecutable, DrawingEveryFrameGivesTheSameRunAndScreenshot)
{
    const TestSupport::TempDir shown;
    const TestSupport::TempDir every;
    const TestSupport::TempDir scripts;
    std::ofstream(scripts / "input.txt") << "10 tap 700 380\n30 back\n";
    const std::string args = "--headless --frames 90 --script '" + (scripts / "input.txt").string() + "'";
    for (const auto& [dir, extra] : {std::pair{&shown, ""}, std::pair{&every, " --draw-every-frame"}}) {
        const GameRun run = runGame(*dir, args + extra + " --screenshot '" + (*dir / "shot.png").string() + "'");
        EXPECT_EQ(run.exitCode, 0) << readFile(*dir / "stderr.txt");
        EXPECT_TRUE(contains(run.log, "Quit requested\nI Application quit after 90 frames")) << run.log;
    }
    EXPECT_EQ(readFile(shown / "shot.png"), readFile(every / "shot.png"));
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

TEST(GameExecutable, TheStoryPlaysOnTheFirstRunOnly)
{
    const TestSupport::TempDir dir;
    const TestSupport::TempDir scripts;
    // The title lets a tap in from about frame 300; each story page's hint shows 3 s after it opens.
    std::ofstream(scripts / "first.txt") << "330 tap 700 380\n540 tap 700 380\n740 tap 700 380\n940 tap 700 380\n";
    std::ofstream(scripts / "later.txt") << "330 tap 700 380\n";
    const GameRun first = runGame(dir, "--headless --frames 960 --script '" + (scripts / "first.txt").string() + "'");
    EXPECT_EQ(first.exitCode, 0) << readFile(dir / "stderr.txt");
    EXPECT_TRUE(contains(first.log,
        "Loaded scene Logo\nI Loaded scene TitleScene\nI Loaded scene StoryScene\nI Loaded scene MainScene"))
        << first.log;

    const GameRun later = runGame(dir, "--headless --frames 360 --script '" + (scripts / "later.txt").string() + "'");
    EXPECT_EQ(later.exitCode, 0) << readFile(dir / "stderr.txt");
    EXPECT_TRUE(contains(later.log, "Loaded scene TitleScene\nI Loaded scene MainScene")) << later.log;
    EXPECT_FALSE(contains(later.log, "StoryScene")) << later.log;
}

TEST(GameExecutable, AServiceAddressThatIsNotAFullBaseStopsTheStartWithItsSetting)
{
    const TestSupport::TempDir dir;
    const GameRun run = runGame(dir, "--headless --frames 1 --set services.game=game.example/api");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(contains(readFile(dir / "stderr.txt"), "Setting services.game = 'game.example/api'"))
        << readFile(dir / "stderr.txt");
}

// The town's planes open saving in the first frame of the town: a minute from a new game leaves a save that the
// next start loads, first from the stored preferences, and without them from the save file itself.
TEST(GameExecutable, AMinuteFromANewGameWritesASaveThatLoadsAgain)
{
    const TestSupport::TempDir dir;
    const TestSupport::TempDir scripts;
    std::ofstream(scripts / "story.txt") << "330 tap 700 380\n540 tap 700 380\n740 tap 700 380\n940 tap 700 380\n";
    std::ofstream(scripts / "title.txt") << "330 tap 700 380\n";
    const std::string story = " --script '" + (scripts / "story.txt").string() + "'";
    const std::string title = " --script '" + (scripts / "title.txt").string() + "'";

    const GameRun first = runGame(dir, "--headless --frames 4600" + story);
    ASSERT_EQ(first.exitCode, 0) << readFile(dir / "stderr.txt");
    ASSERT_TRUE(contains(first.log, "Loaded scene MainScene")) << first.log;
    EXPECT_FALSE(contains(first.log, "could not be")) << first.log;
    ASSERT_TRUE(std::filesystem::exists(dir / "qmfwsvf.dat"));

    const GameRun again = runGame(dir, "--headless --frames 400" + title);
    EXPECT_EQ(again.exitCode, 0) << readFile(dir / "stderr.txt");
    EXPECT_TRUE(contains(again.log, "SaveData loaded from the stored preferences")) << again.log;

    for (const char* prefs : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
        std::filesystem::remove(dir / prefs);
    }
    const GameRun fromFile = runGame(dir, "--headless --frames 1000" + story);
    EXPECT_EQ(fromFile.exitCode, 0) << readFile(dir / "stderr.txt");
    EXPECT_TRUE(contains(fromFile.log, "Try To load from SaveFile")) << fromFile.log;
    EXPECT_FALSE(contains(fromFile.log, "Try To load from Journal File")) << fromFile.log;
    EXPECT_FALSE(contains(fromFile.log, "did not load")) << fromFile.log;
}

// A new player's first visit and return, as tests/scripts plays them. The network time comes from a local time
// server whose clock runs two hours ahead for the return, as if the player had been away that long. A headless run
// counts its frames' time, which runs ahead of the wall clock by up to the first visit's 19 s, so the server runs
// half a minute more: the time away is then two whole hours however fast the machine is.
TEST(GameExecutable, AFirstPlayAndAReturnLaterPayTheTimeAway)
{
    const TestSupport::TempDir dir;
    const std::string scripts = VK_TEST_SCRIPTS;
    const auto timeServer = [](const Devserver::SntpResponder& sntp) {
        return " --set 'time.servers=[\"127.0.0.1:" + std::to_string(sntp.Port()) + "\"]'";
    };
    {
        const Devserver::SntpResponder now(0);
        const GameRun first
            = runGame(dir, "--headless --frames 1150 --script '" + scripts + "/first_play.txt'" + timeServer(now));
        ASSERT_EQ(first.exitCode, 0) << readFile(dir / "stderr.txt");
        ASSERT_TRUE(contains(first.log, "NTP time sync result :True")) << first.log;
        EXPECT_FALSE(contains(first.log, "Input script:")) << "every tap finds its button\n" << first.log;
    }
    const Devserver::SntpResponder later(0, std::chrono::hours(2) + std::chrono::seconds(30));
    const GameRun back
        = runGame(dir, "--headless --frames 520 --script '" + scripts + "/come_back.txt'" + timeServer(later));
    ASSERT_EQ(back.exitCode, 0) << readFile(dir / "stderr.txt");
    EXPECT_TRUE(contains(back.log, "AutoRewards : 120 offline minutes paid")) << back.log;
    EXPECT_FALSE(contains(back.log, "Input script:")) << "every tap finds its button\n" << back.log;
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "framework/model/SaveFiles.h"
#include "platform/config/AppPaths.h"
#include "tests/app/GameRun.h"
#include "tests/support/TempDir.h"

using namespace AppTest;

TEST(GameExecutable, HeadlessRunsRepeatExactly)
{
    const TestSupport::TempDir first;
    const TestSupport::TempDir second;
    const TestSupport::TempDir scripts;
    std::ofstream(scripts / "input.txt") << "10 tap 700 380\n30 back\n";
    const std::string args
        = "--headless --frames 90 --script '" + (scripts / "input.txt").string() + "' --screenshot shot.png";
    for (const TestSupport::TempDir* dir : {&first, &second}) {
        const GameRun run = RunGame(*dir, args + " --screenshot '" + (*dir / "shot.png").string() + "'");
        EXPECT_EQ(run.exitCode, 0) << ReadFile(*dir / "stderr.txt");
        EXPECT_TRUE(Contains(run.log, "Loaded scene Logo"));
        EXPECT_TRUE(Contains(run.log, "Quit requested\nI Application quit after 90 frames\n")) << run.log;
    }
    const std::string shot = ReadFile(first / "shot.png");
    ASSERT_GT(shot.size(), 24u);
    EXPECT_EQ(shot.substr(1, 3), "PNG");
    EXPECT_EQ(shot.substr(16, 8), std::string("\0\0\x05\xa0\0\0\x02\xf8", 8)) << "1440 x 760";
    EXPECT_EQ(shot, ReadFile(second / "shot.png"));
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
        const GameRun run = RunGame(*dir, args + extra + " --screenshot '" + (*dir / "shot.png").string() + "'");
        EXPECT_EQ(run.exitCode, 0) << ReadFile(*dir / "stderr.txt");
        EXPECT_TRUE(Contains(run.log, "Quit requested\nI Application quit after 90 frames")) << run.log;
    }
    EXPECT_EQ(ReadFile(shown / "shot.png"), ReadFile(every / "shot.png"));
}

TEST(GameExecutable, TimeLimitAndMissingDisplayBothEndThroughTheQuitPath)
{
    const TestSupport::TempDir dir;
    const GameRun run = RunGame(dir, "--seconds 3", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_TRUE(Contains(run.log, "No display available")) << run.log;
    EXPECT_TRUE(Contains(run.log, "Application quit after 180 frames")) << run.log;
}

TEST(GameExecutable, ABadScriptStopsTheGameWithItsLine)
{
    const TestSupport::TempDir dir;
    std::ofstream(dir / "input.txt") << "10 tap 700 380\n20 jump\n";
    const GameRun run = RunGame(dir, "--headless --frames 5 --script '" + (dir / "input.txt").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.log, "input.txt:2: expected")) << run.log;
}

TEST(GameExecutable, TheStoryPlaysOnTheFirstRunOnly)
{
    const TestSupport::TempDir dir;
    const TestSupport::TempDir scripts;
    // The title lets a tap in from about frame 300; each story page's hint shows 3 s after it opens.
    std::ofstream(scripts / "first.txt") << "330 tap 700 380\n540 tap 700 380\n740 tap 700 380\n940 tap 700 380\n";
    std::ofstream(scripts / "later.txt") << "330 tap 700 380\n";
    const GameRun first = RunGame(dir, "--headless --frames 960 --script '" + (scripts / "first.txt").string() + "'");
    EXPECT_EQ(first.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(LoadedScenes(first.log), (std::vector<std::string>{"Logo", "TitleScene", "StoryScene", "MainScene"}))
        << first.log;

    const GameRun later = RunGame(dir, "--headless --frames 360 --script '" + (scripts / "later.txt").string() + "'");
    EXPECT_EQ(later.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(LoadedScenes(later.log), (std::vector<std::string>{"Logo", "TitleScene", "MainScene"})) << later.log;
}

TEST(GameExecutable, AServiceAddressThatIsNotAFullBaseStopsTheStartWithItsSetting)
{
    const TestSupport::TempDir dir;
    const GameRun run = RunGame(dir, "--headless --frames 1 --set services.game=game.example/api");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Contains(ReadFile(dir / "stderr.txt"), "Setting services.game = 'game.example/api'"))
        << ReadFile(dir / "stderr.txt");
}

// Each bad setting stops the game, saying which, before anything plays.
TEST(GameExecutable, ABadSettingStopsTheGameNamingIt)
{
    const struct {
        const char* setting;
        const char* said;
    } cases[] = {
        {"fonts=5", "Setting fonts must be an object"},
        {"foo.bar=1", "Unknown setting foo.bar"},
        {"time.receiveTimeoutMs=-5", "Setting time.receiveTimeoutMs must not be negative"},
        {"ui.sortingLayers=5", "Setting ui.sortingLayers must be a list"},
        {"save.salt=12345", "Setting save.salt: The save salt must be 16 hexadecimal digits"},
        {"save.passphrase=", "Setting save.passphrase must not be empty"},
    };
    for (const auto& c : cases) {
        const TestSupport::TempDir dir;
        const GameRun run = RunGame(dir, std::string("--headless --frames 60 --set '") + c.setting + "'");
        EXPECT_EQ(run.exitCode, 2) << c.setting;
        EXPECT_TRUE(Contains(ReadFile(dir / "stderr.txt"), c.said))
            << c.setting << ": " << ReadFile(dir / "stderr.txt");
    }
}

// A copy of the built package with one file cut to half is not played. The text table fails at the logo, as the
// game has no words left to ask with; damaged art fails as it is first drawn, as the question could not be drawn
// either; a monster table fails the model loading, whose question (answered by the back key) ends the run. Each
// time the log names the file and the run ends as a failure.
TEST(GameExecutable, ADamagedPackagedFileStopsTheGameNamingIt)
{
    const struct {
        const char* file;
        const char* lastScene;
    } cases[] = {{"Data/Scripts", "Logo"}, {"Atlas/UI.json", "Logo"}, {"Data/Monster", "MainScene"}};
    const TestSupport::TempDir scripts;
    std::ofstream(scripts / "play.txt")
        << "330 tap 700 380\n540 tap 700 380\n740 tap 700 380\n940 tap 700 380\n1100 back\n";
    const std::regex failure(R"(\nE The game data could not be loaded: [^\n]*)");
    for (const auto& c : cases) {
        const TestSupport::TempDir package;
        std::filesystem::copy(
            Platform::AppPaths::PackageDir(), package.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::resize_file(package / c.file, std::filesystem::file_size(package / c.file) / 2);
        const TestSupport::TempDir dir;
        const GameRun run = RunGame(dir, "--headless --frames 1800 --script '" + (scripts / "play.txt").string() + "'",
            "env VK_PACKAGE_DIR='" + package.Path().string() + "'");
        EXPECT_EQ(run.exitCode, 2) << c.file << ": " << ReadFile(dir / "stderr.txt");
        std::smatch said;
        ASSERT_TRUE(std::regex_search(run.log, said, failure)) << c.file << ": " << run.log;
        EXPECT_TRUE(Contains(said.str(), std::string(c.file) + " is damaged")) << said.str();
        EXPECT_EQ(LoadedScenes(run.log).back(), c.lastScene) << run.log;
        EXPECT_FALSE(Contains(run.log, "after 1800 frames")) << c.file << " was played on";
    }
}

// A data folder that cannot take the save (its journal's name is held by a folder): the game plays on, and the
// quit whose save failed ends the run as a failure rather than as if the play were kept.
TEST(GameExecutable, AQuitWhoseSaveFailedEndsTheRunAsAFailure)
{
    const TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / QMModel::SaveFiles::JournalFileName / "held");
    const TestSupport::TempDir scripts;
    std::ofstream(scripts / "story.txt") << "330 tap 700 380\n540 tap 700 380\n740 tap 700 380\n940 tap 700 380\n";
    const GameRun run = RunGame(dir, "--headless --frames 1300 --script '" + (scripts / "story.txt").string() + "'");
    EXPECT_EQ(run.exitCode, 2) << ReadFile(dir / "stderr.txt");
    EXPECT_TRUE(Contains(run.log, "I SaveData During Terminate\nW The save could not be written: Cannot create "))
        << run.log;
    EXPECT_TRUE(Contains(run.log, "E The game could not be saved as it quit; the last good save stays")) << run.log;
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

    const GameRun first = RunGame(dir, "--headless --frames 4600" + story);
    ASSERT_EQ(first.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ASSERT_TRUE(Contains(first.log, "Loaded scene MainScene")) << first.log;
    EXPECT_FALSE(Contains(first.log, "could not be")) << first.log;
    ASSERT_TRUE(std::filesystem::exists(dir / "qmfwsvf.dat"));

    const GameRun again = RunGame(dir, "--headless --frames 400" + title);
    EXPECT_EQ(again.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_TRUE(Contains(again.log, "SaveData loaded from the stored preferences")) << again.log;

    for (const char* prefs : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
        std::filesystem::remove(dir / prefs);
    }
    const GameRun fromFile = RunGame(dir, "--headless --frames 1000" + story);
    EXPECT_EQ(fromFile.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_TRUE(Contains(fromFile.log, "Try To load from SaveFile")) << fromFile.log;
    EXPECT_FALSE(Contains(fromFile.log, "Try To load from Journal File")) << fromFile.log;
    EXPECT_FALSE(Contains(fromFile.log, "did not load")) << fromFile.log;
}

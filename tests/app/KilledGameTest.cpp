#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/CommonStatus.h"
#include "framework/model/SaveFiles.h"
#include "tests/app/GameRun.h"
#include "tests/app/SavedGame.h"
#include "tests/support/TempDir.h"

using namespace AppTest;

namespace {

// What a save holds of the player's progress.
struct Progress {
    double playSeconds;
    int floor;
    std::int64_t gold;
};

// What a new game starts with.
constexpr int NewGameFloor = 0;
constexpr std::int64_t NewGameGold = 1000;

// The save in the folder as the next start would read it.
Progress saved(const TestSupport::TempDir& dir)
{
    LoadSavedGame(dir.Path());
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    return {common.TotalPlayTimeInSecond.Value(), common.Level.Value(), common.Gold.Value()};
}

// Far more than an optimised build needs for the play below, however busy the machine.
constexpr std::chrono::seconds WallLimit(150);

// Plays the game in the background until its save holds `until` seconds of play, then kills it. Returns each new
// save seen on the way, oldest first.
std::vector<Progress> playAndKill(const TestSupport::TempDir& dir, const std::string& script, double until)
{
    const std::filesystem::path file = dir / QMModel::SaveFiles::SaveFileName;
    // The headless frames run ahead of the wall clock: the limit only has to be unreachable.
    RunningGame game(dir, "--headless --frames 100000000 --script '" + script + "'");
    std::vector<Progress> saves;
    std::string last = ReadFile(file);
    const auto deadline = std::chrono::steady_clock::now() + WallLimit;
    while (saves.empty() || saves.back().playSeconds < until) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "No save with " << until << " s of play came\n" << game.Log();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A save replaces the file whole, so a read sees the one before or the one after.
        const std::string image = ReadFile(file);
        if (image.empty() || image == last) {
            continue;
        }
        last = image;
        saves.push_back(saved(dir));
    }
    game.Kill();
    EXPECT_FALSE(Contains(game.Log(), "SaveData During Terminate")) << "killed while playing, not quitting";
    return saves;
}

} // namespace

// A game killed mid-play, as by a crash or a flat battery, keeps what was played up to its last periodic save,
// every ten seconds of the game's time: a new game, and the loaded game that plays on from it.
TEST(KilledGameLongRun, KeepsThePlayUpToItsLastPeriodicSave)
{
    const TestSupport::TempDir dir;
    const TestSupport::TempDir scripts;
    std::ofstream(scripts / "title.txt") << "330 tap 700 380\n";

    // The tutorial (two minutes) first: until it ends the town neither fights nor earns by itself; four more minutes
    // leave the heroes time to clear a floor whatever the first fights bring.
    const std::vector<Progress> fresh = playAndKill(dir, VK_TEST_SCRIPTS "/tutorial.txt", 360);
    // A headless game plays hundreds of times faster than the wall clock, so this sees only some of the saves, and
    // besides the periodic ones the game saves after some of its events (the data tests time the periodic ones
    // exactly): each one seen holds more play than the one before.
    ASSERT_FALSE(fresh.empty());
    for (std::size_t i = 1; i < fresh.size(); ++i) {
        EXPECT_GT(fresh[i].playSeconds, fresh[i - 1].playSeconds) << "save " << i;
    }
    const Progress first = saved(dir);
    EXPECT_GE(first.playSeconds, 360);
    EXPECT_GT(first.floor, NewGameFloor);
    EXPECT_GT(first.gold, NewGameGold);

    const std::vector<Progress> loaded = playAndKill(dir, (scripts / "title.txt").string(), first.playSeconds + 60);
    ASSERT_FALSE(loaded.empty());
    EXPECT_GE(loaded.front().playSeconds, first.playSeconds) << "the loaded game plays on from the killed one";
    const Progress second = saved(dir);
    EXPECT_GE(second.playSeconds, first.playSeconds + 60);
    EXPECT_GE(second.floor, first.floor);
}

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "data/StoreType.h"
#include "data/ZadaradeveStatus.h"
#include "devserver/SntpResponder.h"
#include "tests/app/GameRun.h"
#include "tests/app/SavedGame.h"
#include "tests/support/TempDir.h"

using namespace AppTest;

namespace {

// The tutorial's own lines of a run's log, in order, one a line (a failure then shows where they part).
std::string tutorialLines(const std::string& log)
{
    std::string lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (const std::size_t at = line.find("Tutorial: "); at != std::string::npos) {
            lines += line.substr(at + 10) + "\n";
        }
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Every step of a first tutorial: the states, each message with its picture, and what the captain pays; then the
// rune screen's three messages.
const std::vector<std::string> FirstTutorial
    = {"state 1", "Tuto1-1 (captain's sword)", "Tuto1-2 (standing captain)", "Tuto1-3 (captain's sword)", "state 2",
        "Tuto2-1 (captain's sword)", "state 3", "state 4", "Tuto3-1 (captain's sword)", "Tuto3-2 (captain's sword)",
        "Tuto4-1 (captain's sword)", "state 5", "Tuto5-1 (captain's sword)", "Tuto5-2 (captain's sword)",
        "Tuto5-3 (captain's sword)", "state 6", "Tuto6-1 (captain's sword)", "state 7", "gave 300 gold", "state 8",
        "state 9", "gave 300 gold", "state 10", "Tuto7-1 (captain's sword)", "state 11", "gave 300 gold", "state 12",
        "Tuto8-1 (captain's sword)", "state 13", "gave 5000 gold", "state 14", "state 15", "Tuto9-1 (captain's sword)",
        "Tuto10-1 (standing captain)", "state 16", "gave 10000 gold", "state 17", "Tuto11-1 (standing captain)",
        "Tuto11-2 (standing captain)", "Tuto11-3 (captain's sword)", "Tuto12-1 (standing captain)",
        "Tuto12-2 (standing captain)", "Tuto12-3 (standing captain)", "state 18", "gave 1000 gold",
        "gave 5 Warrior pieces", "state 19", "state 20", "Tuto13-1 (standing captain)", "Tuto13-2 (standing captain)",
        "Tuto13-3 (standing captain)", "Tuto13-4 (standing captain)", "state 21", "finished",
        "TutoRune-1 (standing captain)", "TutoRune-2 (standing captain)", "TutoRune-3 (captain's sword)"};

std::string titleOnlyScript(const TestSupport::TempDir& dir)
{
    std::ofstream(dir / "title.txt") << "330 tap 700 380\n";
    return " --script '" + (dir / "title.txt").string() + "'";
}

} // namespace

// A new game's tutorial through the game's own wiring, as tests/scripts/tutorial.txt taps it (with a back key that
// asks nothing while a message shows): every state with its messages and pictures in order, the captain's gold (10,000
// for the upgrades) and Warrior pieces, the goods information at the end (the script closes it), then the rune screen's
// short tutorial as the script opens that screen; the save keeps the finished tutorial, and the next start unlocks the
// town without the goods information.
TEST(TutorialLongRun, ANewGameIsLedFromTheFirstTouchToTheUnlockedTown)
{
    const TestSupport::TempDir dir;
    const Devserver::SntpResponder now(0);
    const GameRun run = RunGame(dir,
        "--headless --frames " + std::to_string(TutorialFrames + 40) + NoStartUpPromotionOption()
            + ScriptOption("tutorial.txt") + TimeServerOption(now.Port()));
    ASSERT_EQ(run.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ExpectEveryTapAndTextFound(run);
    EXPECT_EQ(tutorialLines(run.log), joined(FirstTutorial));

    LoadSavedGame(dir.Path());
    EXPECT_EQ(Model::CommonStatus::Instance().TutorialState(), Model::CommonStatus::TutorialFinishedState);
    EXPECT_EQ(Model::ZadaradeveStatus::Instance().getStatus(Model::StoreType::Warrior).CraftmanshipLV.Value(), 2)
        << "the pieces went into a craftsmanship level above the first";

    const TestSupport::TempDir scripts;
    const GameRun again
        = RunGame(dir, "--headless --frames 500" + titleOnlyScript(scripts) + TimeServerOption(now.Port()));
    ASSERT_EQ(again.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(tutorialLines(again.log), "finished before\n");
}

// Leaving in the construction step (frame 4760, the store bought, its message read) and coming back: the step
// starts again with its message.
TEST(TutorialLongRun, ARestartInTheConstructionStepRepeatsItsMessage)
{
    const TestSupport::TempDir dir;
    const Devserver::SntpResponder now(0);
    const GameRun first = RunGame(dir,
        "--headless --frames 4760" + NoStartUpPromotionOption() + ScriptOption("tutorial.txt")
            + TimeServerOption(now.Port()));
    ASSERT_EQ(first.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ASSERT_TRUE(tutorialLines(first.log).ends_with("Tuto9-1 (captain's sword)\n")) << first.log;

    const TestSupport::TempDir scripts;
    const GameRun back
        = RunGame(dir, "--headless --frames 500" + titleOnlyScript(scripts) + TimeServerOption(now.Port()));
    ASSERT_EQ(back.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(tutorialLines(back.log), "Tuto9-1 (captain's sword)\n");
}

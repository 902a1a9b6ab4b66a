#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "data/AchievementStatus.h"
#include "data/ZadaradeveStatus.h"
#include "devserver/ServicesServer.h"
#include "devserver/SntpResponder.h"
#include "tests/app/GameRun.h"
#include "tests/app/SavedGame.h"
#include "tests/support/TempDir.h"

using namespace AppTest;

namespace {

// The popups of the subsystems not built yet whose buttons the town has already.
const std::set<std::string> NotBuiltYet = {};

// The log's lines that tell of a popup that could not be made, but for those of the subsystems not built yet.
std::string unmadePopups(const std::string& log)
{
    std::istringstream lines(log);
    std::string unmade;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(" cannot be made");
        if (at == std::string::npos) {
            continue;
        }
        const std::string prefix = "The popup ";
        const std::size_t name = line.find(prefix);
        if (name == std::string::npos || name > at
            || !NotBuiltYet.contains(line.substr(name + prefix.size(), at - name - prefix.size()))) {
            unmade += line + "\n";
        }
    }
    return unmade;
}

} // namespace

// Every control of the town and the battle field a new player has, tapped through the game's own wiring as
// tests/scripts/every_control.txt plays it, then the S-class store and the restart (sclass_store.txt), in English
// and in German: each opens what it names (the scripts' expectations), and no popup fails to be made but those of
// the subsystems not built yet.
class EveryControlLongRun : public testing::TestWithParam<const char*> { };

TEST_P(EveryControlLongRun, EachOpensWhatItNames)
{
    const TestSupport::TempDir dir;
    const Devserver::SntpResponder now(0);
    const GameRun run = RunGame(dir,
        "--headless --frames " + std::to_string(TutorialFrames + 8640) + NoStartUpPromotionOption()
            + ScriptOption("every_control.txt") + TimeServerOption(now.Port()),
        LanguageEnv(GetParam()));
    ASSERT_EQ(run.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ExpectEveryTapAndTextFound(run);
    EXPECT_EQ(unmadePopups(run.log), "") << run.log;
    EXPECT_TRUE(Contains(run.log, "Application quit after " + std::to_string(TutorialFrames + 8640) + " frames"))
        << run.log;
    // The rune screen's short tutorial showed once, as the tutorial's run opened the screen, and not again at the
    // script's own visit; the tower's showed at the script's one visit.
    for (const std::string line : {"Tutorial: TutoRune-1 ", "Tutorial: TutoTower-1 ", "Tutorial: TutoTower-3 "}) {
        std::size_t shown = 0;
        for (std::size_t at = run.log.find(line); at != std::string::npos; at = run.log.find(line, at + 1)) {
            ++shown;
        }
        EXPECT_EQ(shown, 1u) << line;
    }

    // The S-class store opens for six billion gold: the save the run left gets it open instead, for the next start.
    LoadSavedGame(dir.Path());
    // The stores' first achievement level was taken in the popup.
    EXPECT_EQ(Model::AchievementStatus::Instance().Level(1), 1);
    Model::ZadaradeveStatus::Instance().OpenSClassStore();
    SaveGame(dir.Path());
    const GameRun sclass = RunGame(dir,
        "--headless --frames 1400" + NoStartUpPromotionOption() + ScriptOption("sclass_store.txt")
            + TimeServerOption(now.Port()),
        LanguageEnv(GetParam()));
    ASSERT_EQ(sclass.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ExpectEveryTapAndTextFound(sclass);
    EXPECT_EQ(unmadePopups(sclass.log), "") << sclass.log;
}

// The controls that need the game's services, against the local ones (services_controls.txt): the feedback form
// typed and sent reaches the services' store, and the daily missions show once the sign-in has begun a day.
TEST_P(EveryControlLongRun, TheFeedbackFormAndTheMissionsReachTheLocalServices)
{
    const TestSupport::TempDir dir;
    Devserver::ServicesServer services(dir.Path() / "services.db", 0);
    const std::string base = services.BaseUrl();
    const GameRun run = RunGame(dir,
        "--headless --frames " + std::to_string(TutorialFrames + 3760) + NoStartUpPromotionOption()
            + ScriptOption("services_controls.txt") + TimeServerOption(services.SntpPort())
            + " --set services.game=" + base + " --set services.cloud=" + base + " --set services.feedback=" + base,
        LanguageEnv(GetParam()));
    ASSERT_EQ(run.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ExpectEveryTapAndTextFound(run);
    EXPECT_EQ(unmadePopups(run.log), "") << run.log;
    const auto uploads = services.Database().FeedbackUploads();
    ASSERT_EQ(uploads.size(), 1u) << run.log;
    EXPECT_NE(uploads[0].Report.find("The town is lovely"), std::string::npos) << uploads[0].Report;
    EXPECT_NE(uploads[0].Report.find("player@mail.example"), std::string::npos) << uploads[0].Report;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryControlLongRun, testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param).substr(0, 2); });

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "devserver/SntpResponder.h"
#include "heroes/HeroModel.h"
#include "shop/PurchaseModel.h"
#include "tests/app/GameRun.h"
#include "tests/app/SavedGame.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempDir.h"

using namespace AppTest;

namespace {

std::size_t decorationsOnFrontPlane()
{
    const auto* front = Model::DecorationStatus::Instance().GetPlaneData(0);
    return front != nullptr ? front->size() : 0;
}

} // namespace

// A new player's first visit and return, as tests/scripts plays them, in English and in German. The network time
// comes from a local time server whose clock runs two hours ahead for the return, as if the player had been away
// that long. A headless run counts its frames' time, which runs ahead of the wall clock by up to the first visit's
// 221 s (the tutorial's two minutes and 100 s of play), so the server runs 230 s more: the time away is then two
// whole hours however fast the machine is.
class FirstPlayLongRun : public testing::TestWithParam<const char*> { };

TEST_P(FirstPlayLongRun, BuildsDecoratesUpgradesAndIsPaidForTheTimeAway)
{
    const TestSupport::TempDir dir;
    const std::string language = LanguageEnv(GetParam());
    {
        const Devserver::SntpResponder now(0);
        const GameRun first = RunGame(dir,
            "--headless --frames " + std::to_string(TutorialFrames + 6000) + NoStartUpPromotionOption()
                + ScriptOption("first_play.txt") + TimeServerOption(now.Port()),
            language);
        ASSERT_EQ(first.exitCode, 0) << ReadFile(dir / "stderr.txt");
        ASSERT_TRUE(Contains(first.log, "NTP time sync result :True")) << first.log;
        ExpectEveryTapAndTextFound(first);
    }
    // The save the first visit left holds what it built.
    LoadSavedGame(dir.Path());
    EXPECT_EQ(Model::LandStatus::Instance().StoreCountExclusiveConstuction(), 2);
    EXPECT_EQ(decorationsOnFrontPlane(), 4u) << "the tutorial's and three Flower Pots";
    EXPECT_EQ(Model::RoadStatus::Instance().LevelUpCount(), 1);
    // Each minute away pays four seconds of what that town earns.
    const auto goldAway = [] {
        const TestSupport::EngineHarness engine;
        Model::HeroModel::Instance().loadDataFile();
        return static_cast<std::int64_t>(Model::PurchaseModel::Instance().GoldEarnPerSecond() * 120 * 4);
    }();
    ASSERT_GT(goldAway, 0);

    const Devserver::SntpResponder later(0, std::chrono::hours(2) + std::chrono::seconds(230));
    const GameRun back = RunGame(dir,
        "--headless --frames 2500" + NoStartUpPromotionOption() + ScriptOption("come_back.txt")
            + TimeServerOption(later.Port()),
        language);
    ASSERT_EQ(back.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_TRUE(Contains(back.log, "AutoRewards : 120 offline minutes paid " + std::to_string(goldAway) + " gold"))
        << back.log;
    ExpectEveryTapAndTextFound(back);
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstPlayLongRun, testing::Values("en_US.UTF-8", "de_DE.UTF-8"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param).substr(0, 2); });

// Well below the floor a new game's heroes reach in twenty minutes of the script with two stores (the late
// thirties), well above what a stalled fight would leave.
constexpr int FloorsClimbed = 30;

// Twenty simulated minutes from a new game: the floors climbed, the gold earned and what it bought are in the save
// the game wrote as it quit, and the next start loads that save.
TEST(TwentyMinutesLongRun, ClimbsEarnsAndSpendsAndTheSaveKeepsIt)
{
    const TestSupport::TempDir dir;
    const Devserver::SntpResponder now(0);
    const GameRun run = RunGame(dir,
        "--headless --frames " + std::to_string(TutorialFrames + 72000) + NoStartUpPromotionOption()
            + ScriptOption("twenty_minutes.txt") + TimeServerOption(now.Port()));
    ASSERT_EQ(run.exitCode, 0) << ReadFile(dir / "stderr.txt");
    ExpectEveryTapAndTextFound(run);

    LoadSavedGame(dir.Path());
    const Model::CommonStatus& common = Model::CommonStatus::Instance();
    EXPECT_GE(common.Level.Value(), FloorsClimbed);
    EXPECT_GE(common.TotalGoldTouchCount.Value(), 5);
    // Floors and kills pay far more than the 1,000 a new game starts with and the 1,400 the script spends.
    EXPECT_GT(common.Gold.Value(), 100000);
    EXPECT_EQ(Model::LandStatus::Instance().StoreCountExclusiveConstuction(), 2);
    EXPECT_EQ(Model::RoadStatus::Instance().LevelUpCount(), 1);

    const TestSupport::TempDir scripts;
    std::ofstream(scripts / "title.txt") << "330 tap 700 380\n";
    const GameRun again = RunGame(dir,
        "--headless --frames 400 --script '" + (scripts / "title.txt").string() + "'" + TimeServerOption(now.Port()));
    EXPECT_EQ(again.exitCode, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_TRUE(Contains(again.log, "SaveData loaded from the stored preferences")) << again.log;
}

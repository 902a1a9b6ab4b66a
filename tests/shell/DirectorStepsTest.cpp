/*
 * Checks what the director does per frame, on the back key, around the quit question and on
 * leaving the town, without any sign-in. The fixture installs a fake device and a data manager
 * that is never ready before it makes the director; the fake links record what the director calls
 * and give the answers a test chooses. The engine harness steps the clock, so played time can be
 * compared with real time at time scales 0 and 1. Time scale and status objects are shared by the
 * process and are set back around the tests.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/model/IDataManagerBase.h"
#include "platform/device/Device.h"
#include "shell/Director.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakePopups.h"
#include "tests/support/FakeShellLinks.h"
#include "tests/support/LogCapture.h"

namespace {

// Never ready, so the director does not sign in.
class IdleDataManager final : public QMModel::IDataManagerBase {
public:
    bool isInitialized() override { return false; }
    void ResetGame() override { }
    std::int32_t Version() override { return 1; }
    void InitDataAsFirstPlay() override { }
    void DestroyDataManager() override { }
};

// The director's per-frame and per-step work with every link recorded, and the quit question answered by the
// test.
class DirectorStepsTest : public ::testing::Test {
protected:
    DirectorStepsTest()
    {
        auto device = std::make_unique<TestSupport::FakeDevice>();
        device->reachesInternet = false;
        m_device = device.get();
        Platform::Device::SetInstance(std::move(device));
        // The tests compare these times with absolute values, so both must start at 0.
        Model::CommonStatus::Instance().TotalPlayTimeInSecond.SetValue(0);
        Model::BattleTowerStatus::Instance().LastKeyGetTime.SetValue(0);
        Model::BuffStatus::Instance().SetBlockTimeSpend(false);
        Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
        scene.CreateObject("DataManager").AddComponent<IdleDataManager>();
        director = &scene.CreateObject("Director").AddComponent<Director>();
    }
    ~DirectorStepsTest() override { Engine::Time::SetTimeScale(1); }

    // The first member, so the engine is up before the fakes and before the constructor body adds
    // objects to the scene.
    TestSupport::EngineHarness m_engine;
    TestSupport::FakeDevice* m_device = nullptr;
    TestSupport::LogCapture log;
    Director* director = nullptr;
    // Reset by a test that has no popups.
    std::optional<TestSupport::FakePopups> popups{std::in_place};
    TestSupport::FakeShellTower tower;
    TestSupport::FakeShellPromotion promotions;
    TestSupport::FakeShellTown town;
    TestSupport::FakeShellRaid raid;
    TestSupport::FakeShellMissions missions;
};

} // namespace

TEST_F(DirectorStepsTest, TheBackKeyGoesToTheFirstLinkThatTakesItElseToTheQuitQuestion)
{
    std::vector<std::string> asked;
    std::string taker;
    // Builds a link that notes its name and takes the key if it is the chosen taker. The name is
    // copied because the inner function outlives this call; the list and the taker are shared by
    // reference so the loop can change them.
    const auto link = [&](const char* name) {
        return [&, name] {
            asked.emplace_back(name);
            return taker == name;
        };
    };
    tower.backKey = link("tower");
    promotions.bigBannerBackKey = link("banner");
    promotions.packagePopupsBackKey = link("packages");
    town.editBackKey = link("edit");
    raid.entranceBackKey = link("raid");
    // With no popup open the popup stack's link passes.
    const std::vector<std::string> chain{"tower", "banner", "packages", "edit", "raid"};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        asked.clear();
        taker = chain[i];
        director->AndroidBackKeyAction();
        // For "packages", at index 2, the record must be tower, banner, packages: the links behind
        // the taker are not asked.
        EXPECT_EQ(asked, std::vector<std::string>(chain.begin(), chain.begin() + long(i) + 1)) << taker;
    }
    EXPECT_TRUE(popups->questions.empty());

    taker.clear();
    asked.clear();
    director->AndroidBackKeyAction();
    EXPECT_EQ(asked, chain);
    EXPECT_EQ(popups->questions, std::vector<std::string>{"AreYouSureQuitGame"});
}

TEST_F(DirectorStepsTest, TheQuitQuestionHoldsTheGameOnlyWhileItShows)
{
    director->AndroidBackKeyAction();
    ASSERT_EQ(popups->questions.size(), 1u);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    popups->no();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    // Uses the other answer of the same question, which the fake still holds, so no second key
    // press is needed.
    popups->yes();
    EXPECT_EQ(m_device->quits, 1);

    // A question that could not be made leaves the game running.
    popups->questionShows = false;
    // The question is asked and counted but does not show. No answer would come to set the time
    // scale back, so it has to stay at 1.
    director->AndroidBackKeyAction();
    EXPECT_EQ(popups->questions.size(), 2u);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    popups.reset();
    director->AndroidBackKeyAction();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    // Blocked while the tutorial's captain speaks.
    popups.emplace();
    // The new FakePopups starts with no questions, so a single one asked in spite of the block
    // would be seen.
    director->BlockTerminateDialog(true);
    director->AndroidBackKeyAction();
    EXPECT_TRUE(popups->questions.empty());
}

TEST_F(DirectorStepsTest, PlayTimeStandsStillAtTimeScaleZeroWhileRealMinutesStillCount)
{

    m_engine.RunFrames(64);
    const double played = Model::CommonStatus::Instance().TotalPlayTimeInSecond.Value();
    EXPECT_NEAR(played, 1.0, 1e-6);
    // The tolerance of 0.03 s allows for one frame of 1/64 s, about 0.016 s, but not for two.
    EXPECT_NEAR(Model::BattleTowerStatus::Instance().LastKeyGetTime.Value(), 1.0, 0.03);
    EXPECT_NEAR(town.storeBrakerTime, 1.0, 0.03);

    Engine::Time::SetTimeScale(0);
    // 3840 frames are one minute. With the second already run, 61 s have passed when minute 1 is
    // expected, and 121 s at minute 2.
    m_engine.RunFrames(64 * 60);
    EXPECT_NEAR(Model::CommonStatus::Instance().TotalPlayTimeInSecond.Value(), played, 1e-6);
    EXPECT_EQ(missions.countedMinutes, std::vector<int>{1});
    Engine::Time::SetTimeScale(1);
    m_engine.RunFrames(64 * 60);
    EXPECT_EQ(missions.countedMinutes, (std::vector<int>{1, 2}));
}

TEST_F(DirectorStepsTest, LeavingTheTownBlocksTownTimeAndHidesTheCaptainUntilTheReturn)
{
    EXPECT_EQ(director->GetGameState(), View::GameState::InTown);

    director->ExitTown(true);
    EXPECT_EQ(director->GetGameState(), View::GameState::InTower);
    EXPECT_TRUE(Model::BuffStatus::Instance().BlockTimeSpend());
    director->ExitTown(false);
    EXPECT_EQ(director->GetGameState(), View::GameState::InTown);
    EXPECT_FALSE(Model::BuffStatus::Instance().BlockTimeSpend());
    // The calls are compared as a list, so a repeated or reversed one would fail even if the final
    // state were right.
    EXPECT_EQ(town.blocked, (std::vector<bool>{true, false}));
    EXPECT_EQ(town.captainShown, (std::vector<bool>{false, true}));
}

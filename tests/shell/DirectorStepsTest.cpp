#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/model/GameHooks.h"
#include "framework/model/IDataManagerBase.h"
#include "platform/device/Device.h"
#include "shell/Director.h"
#include "shell/DirectorHooks.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/FakeDevice.h"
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

// The director's per-frame and per-step work with every hook recorded, and the quit question answered by the
// test.
class DirectorStepsTest : public ::testing::Test {
protected:
    DirectorStepsTest()
    {
        auto device = std::make_unique<TestSupport::FakeDevice>();
        device->reachesInternet = false;
        m_device = device.get();
        Platform::Device::SetInstance(std::move(device));
        QMModel::GameHooks::AskYesOrNo
            = [this](std::string_view key, std::function<void()> onYes, std::function<void()> onNo) {
                  questions.emplace_back(key);
                  yes = std::move(onYes);
                  no = std::move(onNo);
                  return questionShows;
              };
        Model::CommonStatus::Instance().TotalPlayTimeInSecond.SetValue(0);
        Model::BattleTowerStatus::Instance().LastKeyGetTime.SetValue(0);
        Model::BuffStatus::Instance().SetBlockTimeSpend(false);
        Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
        scene.CreateObject("DataManager").AddComponent<IdleDataManager>();
        director = &scene.CreateObject("Director").AddComponent<Director>();
    }
    ~DirectorStepsTest() override
    {
        DirectorHooks::TowerBackKey = nullptr;
        DirectorHooks::BigBannerBackKey = nullptr;
        DirectorHooks::PackagePopupsBackKey = nullptr;
        DirectorHooks::TownEditBackKey = nullptr;
        DirectorHooks::RaidEntranceBackKey = nullptr;
        DirectorHooks::StoreBrakerAddTime = nullptr;
        DirectorHooks::DailyMissionLastPlayMins = nullptr;
        DirectorHooks::DailyMissionCountPlayTime = nullptr;
        DirectorHooks::BlockTownTime = nullptr;
        DirectorHooks::ShowCaptainInTown = nullptr;
        QMModel::GameHooks::AskYesOrNo = nullptr;
        Engine::Time::SetTimeScale(1);
    }

    TestSupport::EngineHarness m_engine;
    TestSupport::FakeDevice* m_device = nullptr;
    TestSupport::LogCapture log;
    Director* director = nullptr;
    std::vector<std::string> questions;
    std::function<void()> yes;
    std::function<void()> no;
    bool questionShows = true;
};

} // namespace

TEST_F(DirectorStepsTest, TheBackKeyGoesToTheFirstLinkThatTakesItElseToTheQuitQuestion)
{
    std::vector<std::string> asked;
    std::string taker;
    const auto link = [&](const char* name) {
        return [&, name] {
            asked.emplace_back(name);
            return taker == name;
        };
    };
    DirectorHooks::TowerBackKey = link("tower");
    DirectorHooks::BigBannerBackKey = link("banner");
    DirectorHooks::PackagePopupsBackKey = link("packages");
    DirectorHooks::TownEditBackKey = link("edit");
    DirectorHooks::RaidEntranceBackKey = link("raid");
    // With no popup open the popup stack's link passes.
    const std::vector<std::string> chain{"tower", "banner", "packages", "edit", "raid"};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        asked.clear();
        taker = chain[i];
        director->AndroidBackKeyAction();
        EXPECT_EQ(asked, std::vector<std::string>(chain.begin(), chain.begin() + long(i) + 1)) << taker;
    }
    EXPECT_TRUE(questions.empty());

    taker.clear();
    asked.clear();
    director->AndroidBackKeyAction();
    EXPECT_EQ(asked, chain);
    EXPECT_EQ(questions, std::vector<std::string>{"AreYouSureQuitGame"});
}

TEST_F(DirectorStepsTest, TheQuitQuestionHoldsTheGameOnlyWhileItShows)
{
    director->AndroidBackKeyAction();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    no();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    yes();
    EXPECT_EQ(m_device->quits, 1);

    // A question that could not be made leaves the game running.
    questionShows = false;
    director->AndroidBackKeyAction();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    QMModel::GameHooks::AskYesOrNo = nullptr;
    director->AndroidBackKeyAction();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    // Blocked while the tutorial's captain speaks.
    QMModel::GameHooks::AskYesOrNo = [this](std::string_view key, auto, auto) {
        questions.emplace_back(key);
        return true;
    };
    director->BlockTerminateDialog(true);
    director->AndroidBackKeyAction();
    EXPECT_EQ(questions.size(), 2u);
}

TEST_F(DirectorStepsTest, PlayTimeStandsStillAtTimeScaleZeroWhileRealMinutesStillCount)
{
    int lastMinutes = 0;
    std::vector<int> counted;
    DirectorHooks::DailyMissionLastPlayMins = [&] { return lastMinutes; };
    DirectorHooks::DailyMissionCountPlayTime = [&](int minutes) {
        counted.push_back(minutes);
        lastMinutes = minutes;
    };
    float breakerTime = 0;
    DirectorHooks::StoreBrakerAddTime = [&](float seconds) { breakerTime += seconds; };

    m_engine.RunFrames(64);
    const double played = Model::CommonStatus::Instance().TotalPlayTimeInSecond.Value();
    EXPECT_NEAR(played, 1.0, 1e-6);
    EXPECT_NEAR(Model::BattleTowerStatus::Instance().LastKeyGetTime.Value(), 1.0, 0.03);
    EXPECT_NEAR(breakerTime, 1.0, 0.03);

    Engine::Time::SetTimeScale(0);
    m_engine.RunFrames(64 * 60);
    EXPECT_NEAR(Model::CommonStatus::Instance().TotalPlayTimeInSecond.Value(), played, 1e-6);
    EXPECT_EQ(counted, std::vector<int>{1});
    Engine::Time::SetTimeScale(1);
    m_engine.RunFrames(64 * 60);
    EXPECT_EQ(counted, (std::vector<int>{1, 2}));
}

TEST_F(DirectorStepsTest, LeavingTheTownBlocksTownTimeAndHidesTheCaptainUntilTheReturn)
{
    std::vector<bool> blocked;
    std::vector<bool> captainShown;
    DirectorHooks::BlockTownTime = [&](bool b) { blocked.push_back(b); };
    DirectorHooks::ShowCaptainInTown = [&](bool shown) { captainShown.push_back(shown); };
    EXPECT_EQ(director->GetGameState(), View::GameState::InTown);

    director->ExitTown(true);
    EXPECT_EQ(director->GetGameState(), View::GameState::InTower);
    EXPECT_TRUE(Model::BuffStatus::Instance().BlockTimeSpend());
    director->ExitTown(false);
    EXPECT_EQ(director->GetGameState(), View::GameState::InTown);
    EXPECT_FALSE(Model::BuffStatus::Instance().BlockTimeSpend());
    EXPECT_EQ(blocked, (std::vector<bool>{true, false}));
    EXPECT_EQ(captainShown, (std::vector<bool>{false, true}));
}

/*
 * Checks the model that breaks stores in an idle town and blocks players who touch too quickly for
 * too long. Idle time enters through addTime and touches through the timing link, which Touch
 * calls after moving the engine's clock, so long periods need no real waiting. A touch resets the
 * idle time unless the block shows. The block starts as a request signal, counts as showing once a
 * listener answers with MacroBlockShown, and ends with MacroBlockClosed. The model is one object
 * for the process, so SetUp brings it back to a known state.
 */
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "framework/model/QMJson.h"
#include "platform/config/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/town/TownFixture.h"
#include "town/Slack.h"
#include "town/StoreBrakerModel.h"
#include "town/link/StoreBrakerTimingLink.h"

using namespace Model;
using State = Land::State;

namespace {

// Counts over all lands, so a test need not know which store the random draw picked.
int brokenStores()
{
    LandStatus& lands = LandStatus::Instance();
    int broken = 0;
    for (int i = 0; i < lands.Count(); ++i) {
        broken += lands.getLandState(i) == State::BrokenStore ? 1 : 0;
    }
    return broken;
}

class StoreBrakerModelTest : public TownTests::TownFixture {
protected:
    void SetUp() override
    {
        TownFixture::SetUp();
        // The block's report tells the game's version.
        Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
        // Together with the store that a new town already has, these make three, on lands 0 to 2.
        PutFinishedStore(1);
        PutFinishedStore(2);
        // The model lives for the process: start from a closed block and a fresh idle run.
        breaker.MacroBlockClosed();
        breaker.SetBlockedTimeSpend(false);
        // The long gap ends a quick run of touches left by an earlier test. The block has to be
        // closed before this, because touches are ignored while it shows.
        Touch(1000);
    }

    void TearDown() override
    {
        Platform::Device::SetInstance(nullptr);
        TownFixture::TearDown();
    }

    // A touch `gap` milliseconds after the one before, as the views report it.
    void Touch(std::int64_t gap)
    {
        // The clock moves before the touch is reported, since the gap between two touches is
        // measured at the report.
        engine->Clock().AdvanceMilliseconds(gap);
        QMViewController::StoreBrakerTimingLink->ResetTiming();
    }

    StoreBrakerModel& breaker = StoreBrakerModel::Instance();
    // timingUse plugs this object into the global link and is declared after it, so the link is
    // released before the object is destroyed.
    StoreBrakerTimingLink timing;
    QMModel::LinkUse<QMViewController::IStoreBrakerTimingLink, QMViewController::NullStoreBrakerTimingLink> timingUse{
        QMViewController::StoreBrakerTimingLink, timing};
};

// The first break is due at 1800 idle seconds and later ones 300 seconds apart. The one-second
// steps land exactly on a limit, so a break that came early or late would show.
TEST_F(StoreBrakerModelTest, AnIdleTownLosesAStoreAfterTheInitialTimeThenOneEveryRepeatTime)
{
    struct Step {
        float seconds;
        int brokenAfter;
    };
    // 1799, 1800, 2099, 2100 and 2400 seconds of idle time in all.
    for (const Step& step : {Step{1799, 0}, Step{1, 1}, Step{299, 1}, Step{1, 2}, Step{300, 3}}) {
        breaker.addTime(step.seconds);
        EXPECT_EQ(brokenStores(), step.brokenAfter) << "after " << step.seconds;
    }
    // Every store is broken: nothing more to break, and the clock still runs down.
    breaker.addTime(300);
    EXPECT_EQ(brokenStores(), 3);
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);
}

TEST_F(StoreBrakerModelTest, ATouchMakesTheNextBreakWaitTheFullInitialTime)
{
    breaker.addTime(1800);
    ASSERT_EQ(brokenStores(), 1);
    // Without this touch the next break would be due after 300 seconds; with it 1799 seconds pass
    // without one and the 1800th brings it.
    Touch(1000);
    EXPECT_FALSE(breaker.StoresCanBroken());
    breaker.addTime(1799);
    EXPECT_EQ(brokenStores(), 1);
    breaker.addTime(1);
    EXPECT_EQ(brokenStores(), 2);
}

TEST_F(StoreBrakerModelTest, OnlyWholeStoresBreak)
{
    LandStatus& lands = LandStatus::Instance();
    lands.getLand(0).setState(State::UnderContruction);
    lands.getLand(1).setState(State::BrokenStore);
    // Land 2 holds the only whole store, so a draw of 0 has to lead there: the number counts among
    // the stores that can break, not among the lands.
    auto scripted = std::make_unique<Platform::ScriptedRandom>(std::initializer_list<int>{0});
    Platform::Random::SetInstance(std::move(scripted));
    breaker.addTime(1800);
    Platform::Random::SetInstance(nullptr);
    EXPECT_EQ(lands.getLandState(0), State::UnderContruction);
    EXPECT_EQ(lands.getLandState(2), State::BrokenStore);

    // No whole store is left now, so a full repeat time passes and land 1 is still the only broken
    // one.
    lands.getLand(2).setState(State::UnderContruction);
    breaker.addTime(300);
    EXPECT_EQ(brokenStores(), 1);
}

TEST_F(StoreBrakerModelTest, TheIdleClockStandsOutsideTheTownAndUnderTheSafeStoreBuff)
{
    breaker.SetBlockedTimeSpend(true);
    breaker.addTime(5000);
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);
    breaker.SetBlockedTimeSpend(false);

    // The buff wipes the idle time instead of freezing it. Had these 1000 seconds survived, a
    // store would break 800 seconds after the buff ended, yet 1799 seconds go by without a break.
    breaker.addTime(1000);
    BuffStatus::Instance().ApplyBuff(BuffStatus::Type::SAFE_STORE, 100);
    BuffStatus::Instance().Pulse(0);
    breaker.addTime(5000);
    EXPECT_EQ(brokenStores(), 0);
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);

    // The buff runs out; the next break needs the full initial time from 0.
    BuffStatus::Instance().Pulse(100);
    BuffStatus::Instance().Pulse(0);
    breaker.addTime(1799);
    EXPECT_EQ(brokenStores(), 0);
    breaker.addTime(1);
    EXPECT_EQ(brokenStores(), 1);
}

TEST_F(StoreBrakerModelTest, ARunOfTouchesAtMost100MsApartBlocksAfter20Minutes)
{
    struct Case {
        std::int64_t gap;
        bool blocked;
    };
    // A gap of exactly 100 ms still belongs to a run and 101 ms does not, although those touches
    // take longer in all.
    for (const Case& c : {Case{100, true}, Case{101, false}}) {
        SCOPED_TRACE(c.gap);
        int opened = 0;
        const QMModel::Connection raising = breaker.MacroBlockRequested.Connect([&] {
            ++opened;
            breaker.MacroBlockShown();
        });
        // The 100 ms case leaves the block showing, so it is closed before the next case counts
        // its touches.
        breaker.MacroBlockClosed();
        Touch(1000);
        // The run starts at the second touch; the block comes once 20 minutes have passed since then.
        const std::int64_t touchesBeforeBlock = StoreBrakerModel::ThroushouldForMacro / 100;
        // Twenty minutes are 1,200,000 ms, which makes 12,000 touches here. The first starts the
        // run and the last falls 11,999 × 100 = 1,199,900 ms later, just short of the limit; the
        // touch after the loop reaches it.
        for (std::int64_t i = 0; i < touchesBeforeBlock; ++i) {
            Touch(c.gap);
        }
        EXPECT_EQ(opened, 0);
        Touch(c.gap);
        EXPECT_EQ(opened, c.blocked ? 1 : 0);
        EXPECT_EQ(breaker.IsMacroBlockShowing(), c.blocked);
    }
}

TEST_F(StoreBrakerModelTest, TouchesAreIgnoredOnlyWhileTheBlockPopupReallyShows)
{
    // No popup could be made: the touches go on counting.
    {
        // This listener never calls MacroBlockShown, and that is how the model can tell that no
        // popup came up.
        const QMModel::Connection failing = breaker.MacroBlockRequested.Connect([] {});
        breaker.ShowMacroBlock();
    }
    EXPECT_FALSE(breaker.IsMacroBlockShowing());
    breaker.addTime(100);
    Touch(1000);
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);

    int opened = 0;
    const QMModel::Connection raising = breaker.MacroBlockRequested.Connect([&] {
        ++opened;
        breaker.MacroBlockShown();
    });
    // The second call raises no request, because the block is already showing.
    breaker.ShowMacroBlock();
    breaker.ShowMacroBlock();
    EXPECT_EQ(opened, 1);
    breaker.addTime(100);
    Touch(1000);
    // The 100 idle seconds are still there after the touch, so the touch was ignored.
    EXPECT_EQ(breaker.NoTouchSpendTime(), 100);

    breaker.MacroBlockClosed();
    Touch(1000);
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);
}

TEST_F(StoreBrakerModelTest, TheBlockIsReportedToTheMacroUsersWebhook)
{
    // The handler fills posts on a server thread, so the lock guards it. Both are declared before
    // sink so that they outlive it.
    std::mutex lock;
    std::vector<std::pair<std::string, std::string>> posts;
    TestSupport::LoopbackHttpServer sink([&](httplib::Server& server) {
        server.Post("/services/macro", [&](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard guard(lock);
            posts.emplace_back(request.get_header_value("Content-Type"), request.body);
            // So the server need not wait for the kept-alive connection when the test ends.
            response.set_header("Connection", "close");
        });
    });
    Platform::Settings& settings = Platform::Settings::Instance();
    settings.Set(Slack::MacroUsersSetting, sink.Url("/services/macro"));
    CommonStatus& common = CommonStatus::Instance();
    common.SetIsPurchasedUser(true);
    // Spending 34 of the 1234 gems leaves 1200 and counts 34 as used. The two amounts differ, so
    // swapped lines would show, and these lines carry no thousands separator.
    SetWallet(0, 1234);
    common.MagicStone.Sub(34);
    const QMModel::Connection raising = breaker.MacroBlockRequested.Connect([this] { breaker.MacroBlockShown(); });

    breaker.ShowMacroBlock();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Takes the lock only for one look, so the handler can get in between two polls. The test
    // keeps the lock for itself only after the loop, since locking a std::mutex twice on one
    // thread is undefined.
    auto received = [&] {
        const std::lock_guard guard(lock);
        return !posts.empty();
    };
    while (!received() && std::chrono::steady_clock::now() < giveUp) {
        Platform::HttpClient::Instance().Poll();
    }
    // Put back before the first ASSERT, which would leave the test at once if it failed.
    settings.Set(Slack::MacroUsersSetting, "");
    common.SetIsPurchasedUser(false);

    const std::lock_guard guard(lock);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].first, "application/json; charset=utf-8");
    const auto body = QMModel::QMJson::ParseJson(posts[0].second);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetString("username"), "zadaradeve MacroUsers");
    const QMModel::QMJson::List* attachments = body->GetList("attachments");
    ASSERT_NE(attachments, nullptr);
    ASSERT_EQ(attachments->Items.size(), 1u);
    const auto& attachment = *std::get<std::unique_ptr<QMModel::QMJson>>(attachments->Items[0]);
    EXPECT_EQ(attachment.GetString("title"), "Macro blocked");
    EXPECT_EQ(attachment.GetString("fallback"), body->GetString("username"));
    EXPECT_TRUE(attachment.GetString("text").starts_with(
        "`[IsPurchased]` : True\n`[Gem]` : 1200\n`[Used Gem]` : 34\n`[Normal Dungeon]` : "))
        << attachment.GetString("text");
}

TEST(MacroBlockCode, TheCodeIsDrawnFrom1111To9999BothIncludedAndMatchedTrimmed)
{
    // The scripted source refuses a draw outside the range asked for, so both ends prove the bounds.
    Platform::Random::SetInstance(std::make_unique<Platform::ScriptedRandom>(std::initializer_list<int>{1111, 9999}));
    EXPECT_EQ(StoreBrakerModel::DrawMacroBlockCode(), 1111);
    EXPECT_EQ(StoreBrakerModel::DrawMacroBlockCode(), 9999);
    Platform::Random::SetInstance(nullptr);

    struct Case {
        const char* typed;
        bool accepted;
    };
    // Only white space at the ends is dropped. The code is compared as text and not as a number:
    // 04321 has the value 4321 and is still refused.
    for (const Case& c : {Case{"4321", true}, Case{"  4321 \n", true}, Case{"4 321", false}, Case{"04321", false},
             Case{"", false}, Case{"   ", false}, Case{"432", false}}) {
        EXPECT_EQ(StoreBrakerModel::IsMacroBlockCode(c.typed, 4321), c.accepted) << '"' << c.typed << '"';
    }
}

} // namespace

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/LazyRequest.h"
#include "platform/http/HttpClient.h"
#include "tests/support/InstalledClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

using QMModel::LazyRequest;
using QMModel::QMJson;
using Result = QMModel::LazyRequest::Result;

namespace {

// Routines as the engine runs them: the first step at once, later steps once per frame.
class FrameLoop : public QMModel::IRoutineHost {
public:
    void StartRoutine(std::function<bool()> step) override
    {
        if (step()) {
            m_routines.push_back(std::move(step));
        }
    }

    void RunFrame()
    {
        auto current = std::move(m_routines);
        m_routines.clear();
        for (auto& step : current) {
            if (step()) {
                m_routines.push_back(std::move(step));
            }
        }
    }

    std::size_t Running() const { return m_routines.size(); }

private:
    std::vector<std::function<bool()>> m_routines;
};

class FakeHandle : public Platform::HttpRequestHandle {
public:
    bool done = false;
    std::optional<std::string> error;
    std::string body = "{}";
    bool unreadable = false;
    mutable int reads = 0;

    bool IsDone() const override { return done; }
    std::optional<std::string> Error() const override { return error; }
    std::string Text() const override
    {
        ++reads;
        if (unreadable) {
            throw std::runtime_error("reply body is gone");
        }
        return body;
    }
};

struct Outcome {
    int calls = 0;
    std::unique_ptr<QMJson> reply;
    Result result = Result::Success;

    LazyRequest::Callback Record()
    {
        return [this](std::unique_ptr<QMJson> r, Result result) {
            ++calls;
            reply = std::move(r);
            this->result = result;
        };
    }
};

// Hands out the given handles one per try and counts the tries.
struct Tries {
    std::vector<std::shared_ptr<FakeHandle>> handles;
    int built = 0;

    LazyRequest::Factory Factory()
    {
        return [this]() -> std::shared_ptr<Platform::HttpRequestHandle> { return handles.at(built++); };
    }
};

std::shared_ptr<FakeHandle> doneHandle(std::optional<std::string> error = std::nullopt)
{
    auto handle = std::make_shared<FakeHandle>();
    handle->done = true;
    handle->error = std::move(error);
    return handle;
}

// Holds the first request to a route until the test is over.
class Gate {
public:
    void Wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_bOpen; });
    }
    void Open()
    {
        const std::lock_guard lock(m_mutex);
        m_bOpen = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bOpen = false;
};

class LazyRequestLoopback : public ::testing::Test {
protected:
    ~LazyRequestLoopback() override { m_held.Open(); }

    LazyRequest::Factory Get(const std::string& path)
    {
        return [this, path] { return m_client.Send({.Url = m_server.Url(path)}); };
    }

    int Hits(const std::string& path)
    {
        const std::lock_guard lock(m_hitsMutex);
        return m_hits[path];
    }

    // Frames as the engine runs them, without moving the clocks; the deadline only stops a broken test.
    template <typename Done> void RunFramesUntil(Done done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            m_client.Poll();
            m_loop.RunFrame();
        }
        ASSERT_TRUE(done());
    }

private:
    int hit(const std::string& path)
    {
        const std::lock_guard lock(m_hitsMutex);
        return ++m_hits[path];
    }

    void routes(httplib::Server& s)
    {
        const auto reply = [this](std::string path, int status, std::string body) {
            return [this, path, status, body](const httplib::Request&, httplib::Response& res) {
                hit(path);
                res.status = status;
                res.set_content(body, "application/json");
            };
        };
        s.Get("/ok", reply("/ok", 200, R"({"uuid":"abc","time":5})"));
        s.Get("/fail", reply("/fail", 500, R"({"uuid":"abc"})"));
        s.Get("/broken", reply("/broken", 200, R"({"uuid":)"));
        s.Get("/repeated", reply("/repeated", 200, R"({"uuid":"a","uuid":"b"})"));
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            if (hit("/slow") == 1) {
                m_held.Wait();
            }
            res.set_content(R"({"late":0})", "application/json");
        });
    }

    Gate m_held;
    std::mutex m_hitsMutex;
    std::map<std::string, int> m_hits;
    TestSupport::LoopbackHttpServer m_server{[this](httplib::Server& s) { routes(s); }};

protected:
    // After the server, so the client's kept-alive connections close before the server waits on them.
    Platform::HttpClient m_client;
    TestSupport::InstalledClock m_clock{1'000'000, 50'000};
    FrameLoop m_loop;
    TestSupport::LogCapture m_log;
};

} // namespace

TEST_F(LazyRequestLoopback, SuccessCallsBackOnceWithTheReplyAndStamps)
{
    LazyRequest request(m_loop, 1, true);
    Outcome outcome;
    ASSERT_TRUE(request.TryRequest(Get("/ok"), outcome.Record()));
    EXPECT_TRUE(request.IsWorking());
    EXPECT_FALSE(request.TryRequest(Get("/ok"), outcome.Record()));
    m_clock.Clock().Advance(40);
    RunFramesUntil([&] { return outcome.calls > 0; });

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Success);
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->GetString("uuid"), "abc");
    EXPECT_FALSE(request.IsWorking());
    EXPECT_EQ(request.Stamp(), m_clock.Clock().LocalWallMilliseconds());
    EXPECT_EQ(Hits("/ok"), 1);
    EXPECT_TRUE(m_log.Contains("TryRequest Try First"));
    EXPECT_FALSE(m_log.Contains("TryRequest Try Again"));
}

TEST_F(LazyRequestLoopback, HttpErrorIsTriedTwiceThenReportedAsError)
{
    LazyRequest request(m_loop, 1, true);
    Outcome outcome;
    ASSERT_TRUE(request.TryRequest(Get("/fail"), outcome.Record()));
    RunFramesUntil([&] { return outcome.calls > 0; });

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Error);
    EXPECT_FALSE(outcome.reply);
    EXPECT_EQ(Hits("/fail"), 2);
    EXPECT_TRUE(m_log.ContainsInOrder({"TryRequest Try First", "TryRequest Try Again"}));
}

TEST_F(LazyRequestLoopback, TimedOutFirstTryIsRetriedAndTheRetryAnswers)
{
    LazyRequest request(m_loop, 1, true);
    Outcome outcome;
    ASSERT_TRUE(request.TryRequest(Get("/slow"), outcome.Record()));
    RunFramesUntil([&] { return Hits("/slow") == 1; });
    m_clock.Clock().Advance(7900);
    m_loop.RunFrame();
    EXPECT_EQ(Hits("/slow"), 1);
    m_clock.Clock().Advance(100);
    RunFramesUntil([&] { return outcome.calls > 0; });

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Success);
    ASSERT_TRUE(outcome.reply);
    EXPECT_TRUE(outcome.reply->HasKey("late"));
    EXPECT_EQ(Hits("/slow"), 2);
}

TEST_F(LazyRequestLoopback, MalformedOrRepeatedNameReplySucceedsWithoutObject)
{
    for (const std::string path : {"/broken", "/repeated"}) {
        LazyRequest request(m_loop, 1, true);
        Outcome outcome;
        ASSERT_TRUE(request.TryRequest(Get(path), outcome.Record()));
        RunFramesUntil([&] { return outcome.calls > 0; });
        EXPECT_EQ(outcome.result, Result::Success) << path;
        EXPECT_FALSE(outcome.reply) << path;
        EXPECT_EQ(Hits(path), 1) << path;
    }
}

TEST(LazyRequest, IntervalRunsFromConstructionOrTheEndOfTheLastRequest)
{
    TestSupport::InstalledClock installed(1'000'000, 50'000);
    Platform::ManualClock& clock = installed.Clock();
    FrameLoop loop;
    Tries tries{{std::make_shared<FakeHandle>(), doneHandle()}};
    Outcome outcome;
    LazyRequest request(loop, 1000, false);
    EXPECT_EQ(request.Stamp(), clock.LocalWallMilliseconds());
    clock.Advance(999);
    EXPECT_FALSE(request.CanTryRequest());
    EXPECT_FALSE(request.TryRequest(tries.Factory(), outcome.Record()));
    clock.Advance(1);
    ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));
    EXPECT_FALSE(request.TryRequest(tries.Factory(), outcome.Record()));
    EXPECT_EQ(tries.built, 1);

    tries.handles[0]->done = true;
    clock.Advance(5000);
    loop.RunFrame();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(request.Stamp(), clock.LocalWallMilliseconds());
    clock.Advance(999);
    EXPECT_FALSE(request.TryRequest(tries.Factory(), outcome.Record()));
    clock.Advance(1);
    EXPECT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));
    EXPECT_EQ(outcome.calls, 2);

    LazyRequest atOnce(loop, 1000, true);
    EXPECT_EQ(atOnce.Stamp(), 0);
    EXPECT_TRUE(atOnce.CanTryRequest());
}

TEST(LazyRequest, EachTryWaitsEightSecondsOfRealTimeFromItsFirstStep)
{
    TestSupport::InstalledClock installed(1'000'000, 50'000);
    Platform::ManualClock& clock = installed.Clock();
    FrameLoop loop;
    TestSupport::LogCapture log;
    Tries tries{{std::make_shared<FakeHandle>(), std::make_shared<FakeHandle>()}};
    Outcome outcome;
    LazyRequest request(loop, 1, true);
    ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));

    clock.Advance(7990); // 7.99 s after the first step
    loop.RunFrame();
    EXPECT_EQ(tries.built, 1);
    clock.Advance(10);
    loop.RunFrame();
    EXPECT_EQ(tries.built, 2);
    EXPECT_TRUE(log.Contains("TryRequest Try Again"));
    clock.Advance(7990);
    loop.RunFrame();
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(request.IsWorking());
    clock.Advance(10);
    loop.RunFrame();

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::TimeOut);
    EXPECT_FALSE(request.IsWorking());
    EXPECT_EQ(loop.Running(), 0u);
}

TEST(LazyRequest, ReplyDoneInTheFrameItWasSentIsHandledAtOnce)
{
    TestSupport::InstalledClock installed(1'000'000, 50'000);
    FrameLoop loop;
    Tries tries{{doneHandle()}};
    Outcome outcome;
    LazyRequest request(loop, 1, true);
    ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Success);
    EXPECT_FALSE(request.IsWorking());
}

TEST(LazyRequest, FactoryFailuresNeverLeaveTheRequestBusy)
{
    TestSupport::InstalledClock installed(1'000'000, 50'000);
    Platform::ManualClock& clock = installed.Clock();
    FrameLoop loop;
    LazyRequest request(loop, 1, true);
    Outcome outcome;

    // No request built: Error at once, nothing stamped.
    EXPECT_TRUE(request.TryRequest([] { return nullptr; }, outcome.Record()));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Error);
    EXPECT_FALSE(request.IsWorking());
    EXPECT_EQ(request.Stamp(), 0);

    // A throwing factory refuses the request without a callback.
    EXPECT_FALSE(request.TryRequest(
        []() -> std::shared_ptr<Platform::HttpRequestHandle> { throw std::runtime_error("no address"); },
        outcome.Record()));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(request.IsWorking());

    // A retry that cannot be built, or that throws, ends the request with Error.
    for (const bool retryThrows : {false, true}) {
        int built = 0;
        const auto factory = [&]() -> std::shared_ptr<Platform::HttpRequestHandle> {
            if (built++ == 0) {
                return doneHandle("HTTP error 503");
            }
            if (retryThrows) {
                throw std::runtime_error("no address");
            }
            return nullptr;
        };
        Outcome retried;
        clock.Advance(10);
        ASSERT_TRUE(request.TryRequest(factory, retried.Record()));
        EXPECT_EQ(built, 2);
        EXPECT_EQ(retried.calls, 1);
        EXPECT_EQ(retried.result, Result::Error);
        EXPECT_FALSE(request.IsWorking());
        EXPECT_EQ(request.Stamp(), clock.LocalWallMilliseconds());
    }

    // Without a callback a finished request simply ends, even with an error.
    Tries tries{{doneHandle("HTTP error 500")}};
    clock.Advance(10);
    EXPECT_TRUE(request.TryRequest(tries.Factory(), nullptr));
    EXPECT_EQ(tries.built, 1);
    EXPECT_FALSE(request.IsWorking());
}

TEST(LazyRequest, UnreadableBodyIsReportedAsErrorAfterFiveReads)
{
    TestSupport::InstalledClock installed(1'000'000, 50'000);
    Platform::ManualClock& clock = installed.Clock();
    FrameLoop loop;
    auto handle = doneHandle();
    handle->unreadable = true;
    Tries tries{{handle}};
    Outcome outcome;
    LazyRequest request(loop, 1, true);
    ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));

    EXPECT_EQ(handle->reads, 5);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Error);
    EXPECT_FALSE(outcome.reply);
    EXPECT_FALSE(request.IsWorking());
    EXPECT_EQ(request.Stamp(), clock.LocalWallMilliseconds());
}

TEST(LazyRequest, ThrowingCallbackStillEndsTheRequest)
{
    TestSupport::InstalledClock installed(1'000'000, 50'000);
    FrameLoop loop;
    Tries tries{{std::make_shared<FakeHandle>()}};
    LazyRequest request(loop, 1, true);
    ASSERT_TRUE(request.TryRequest(
        tries.Factory(), [](std::unique_ptr<QMJson>, Result) { throw std::runtime_error("caller bug"); }));
    tries.handles[0]->done = true;
    EXPECT_THROW(loop.RunFrame(), std::runtime_error);
    EXPECT_FALSE(request.IsWorking());
}

TEST(LazyRequest, WaitingRoutineStopsWhenTheRequestIsGone)
{
    TestSupport::InstalledClock installed(1'000'000, 50'000);
    FrameLoop loop;
    Tries tries{{std::make_shared<FakeHandle>()}};
    Outcome outcome;
    {
        LazyRequest request(loop, 1, true);
        ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));
    }
    tries.handles[0]->done = true;
    loop.RunFrame();
    EXPECT_EQ(loop.Running(), 0u);
    EXPECT_EQ(outcome.calls, 0);
}

/*
 * Checks how a request is sent, awaited by a routine on its owner, tried a second time and
 * reported through one callback. The loopback tests send real HTTP to a local server whose
 * handlers count hits; the others hand out fake handles, so that each frame and each failure is
 * set by hand. Time moves only when a test advances the clock or runs frames with a length, which
 * makes the interval and timeout limits exact. In both groups the engine harness has to exist
 * before the owner, because the owner is created in the active scene.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/LazyRequest.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/http/HttpClient.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

using QMModel::LazyRequest;
using QMModel::QMJson;
using Result = QMModel::LazyRequest::Result;

namespace {

// The component whose routines wait for the replies.
class Requester : public Engine::Component { };

// Needs a live engine harness, since the object is created in the active scene. The scene keeps
// the component; callers hold only a reference.
Requester& makeOwner()
{
    return Engine::SceneManager::GetActiveScene().CreateObject("owner").AddComponent<Requester>();
}

// A frame in which no time passes.
void runFrame(TestSupport::EngineHarness& engine)
{
    engine.RunFrames(1, 0.0);
}

// A reply under the test's control: the fields are changed from outside while the request holds
// the same handle through a shared pointer. A fresh one is still pending, without error, and has
// an empty JSON object as its body.
class FakeHandle : public Platform::HttpRequestHandle {
public:
    bool done = false;
    std::optional<std::string> error;
    std::string body = "{}";
    bool unreadable = false;
    // Mutable because the const Text() counts its calls.
    mutable int reads = 0;

    bool IsDone() const override { return done; }
    std::optional<std::string> Error() const override { return error; }
    std::string Text() const override
    {
        // Counted before the throw, so failed reads are included.
        ++reads;
        if (unreadable) {
            throw std::runtime_error("reply body is gone");
        }
        return body;
    }
};

// Collects what the callback delivers. The result starts as Success, so it means something only
// once calls is above zero.
struct Outcome {
    int calls = 0;
    std::unique_ptr<QMJson> reply;
    Result result = Result::Success;

    LazyRequest::Callback Record()
    {
        // Captures this, so the Outcome must stay in place for as long as the request may still
        // call back.
        return [this](std::unique_ptr<QMJson> r, Result result) {
            ++calls;
            reply = std::move(r);
            // The parameter hides the member of the same name, hence the explicit this.
            this->result = result;
        };
    }
};

// Hands out the given handles one per try and counts the tries.
struct Tries {
    // One handle for each expected try. A try beyond the list makes at() throw, so an unexpected
    // retry cannot pass as a normal one.
    std::vector<std::shared_ptr<FakeHandle>> handles;
    int built = 0;

    LazyRequest::Factory Factory()
    {
        // The index is raised before at() checks it, so built also counts a try that ran past the
        // list.
        return [this]() -> std::shared_ptr<Platform::HttpRequestHandle> { return handles.at(built++); };
    }
};

// A handle that is finished before it is first looked at. With an error text it stands for a
// failed request, without one for a success.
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
    // The predicate lets a caller that arrives after Open() pass at once, and keeps a spurious
    // wakeup from ending the wait.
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

// Runs requests against a real local server. Handlers run on the server's threads while the test
// runs frames, so the hit counts are shared under a mutex. Member order matters: what the handlers
// use is declared before the server and therefore outlives it, and the engine, whose frame service
// uses the client, is destroyed before the client.
class LazyRequestLoopback : public ::testing::Test {
protected:
    LazyRequestLoopback()
    {
        // Polling is part of the engine's loop, so running frames is also what moves the HTTP
        // replies along.
        m_engine.Loop().AddFrameService([this] { m_client.Poll(); });
    }
    // The body runs before any member is destroyed, so a handler still held in /slow is released
    // before the server shuts down. Otherwise its thread would stay blocked in Wait().
    ~LazyRequestLoopback() override { m_held.Open(); }

    LazyRequest::Factory Get(const std::string& path)
    {
        // The path is copied because the factory is called again for a retry; each call sends a
        // new request.
        return [this, path] { return m_client.Send({.Url = m_server.Url(path)}); };
    }

    int Hits(const std::string& path)
    {
        const std::lock_guard lock(m_hitsMutex);
        // A path that was never requested reads as 0, since the map creates the entry.
        return m_hits[path];
    }

    // Frames in which no time passes; the deadline only stops a broken test.
    template <typename Done> void RunFramesUntil(Done done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            runFrame(m_engine);
        }
        // Tells a condition that was met from a loop that merely ran out of time. The assertion
        // leaves only this function, not the test that called it.
        ASSERT_TRUE(done());
    }

private:
    int hit(const std::string& path)
    {
        const std::lock_guard lock(m_hitsMutex);
        // Returns the count including this hit, so the first request to a path sees 1.
        return ++m_hits[path];
    }

    void routes(httplib::Server& s)
    {
        // Builds a handler with a fixed answer. The handler outlives this function, so it holds
        // its own copies of path, status and body.
        const auto reply = [this](std::string path, int status, std::string body) {
            return [this, path, status, body](const httplib::Request&, httplib::Response& res) {
                hit(path);
                res.status = status;
                res.set_content(body, "application/json");
            };
        };
        s.Get("/ok", reply("/ok", 200, R"({"uuid":"abc","time":5})"));
        // The body is valid JSON, so only the status can make this request fail.
        s.Get("/fail", reply("/fail", 500, R"({"uuid":"abc"})"));
        s.Get("/broken", reply("/broken", 200, R"({"uuid":)"));
        // Well formed apart from the name that appears twice.
        s.Get("/repeated", reply("/repeated", 200, R"({"uuid":"a","uuid":"b"})"));
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Only the first request is held. The retry gets 2 from hit() and is answered straight
            // away, even while the first handler still waits.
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
    TestSupport::EngineHarness m_engine;
    Requester& m_owner = makeOwner();
    TestSupport::LogCapture m_log;
};

} // namespace

TEST_F(LazyRequestLoopback, SuccessCallsBackOnceWithTheReplyAndStamps)
{
    // An interval of 1 ms, and true to allow a request at once instead of one interval after
    // construction.
    LazyRequest request(m_owner, 1, true);
    Outcome outcome;
    ASSERT_TRUE(request.TryRequest(Get("/ok"), outcome.Record()));
    EXPECT_TRUE(request.IsWorking());
    // Refused because the first request is still running; the single hit checked below shows that
    // nothing was sent for it.
    EXPECT_FALSE(request.TryRequest(Get("/ok"), outcome.Record()));
    // Separates the start from the end by 250 ms, so the stamp check below passes only if the
    // stamp is taken when the request ends.
    m_engine.Clock().AdvanceSeconds(0.25);
    RunFramesUntil([&] { return outcome.calls > 0; });

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Success);
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->GetString("uuid"), "abc");
    EXPECT_FALSE(request.IsWorking());
    EXPECT_EQ(request.Stamp(), Engine::Time::WallClockMilliseconds());
    EXPECT_EQ(Hits("/ok"), 1);
    EXPECT_TRUE(m_log.Contains("TryRequest Try First"));
    EXPECT_FALSE(m_log.Contains("TryRequest Try Again"));
}

TEST_F(LazyRequestLoopback, HttpErrorIsTriedTwiceThenReportedAsError)
{
    LazyRequest request(m_owner, 1, true);
    Outcome outcome;
    ASSERT_TRUE(request.TryRequest(Get("/fail"), outcome.Record()));
    RunFramesUntil([&] { return outcome.calls > 0; });

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Error);
    EXPECT_FALSE(outcome.reply);
    // The first try and one retry, yet a single callback.
    EXPECT_EQ(Hits("/fail"), 2);
    EXPECT_TRUE(m_log.ContainsInOrder({"TryRequest Try First", "TryRequest Try Again"}));
}

TEST_F(LazyRequestLoopback, TimedOutFirstTryIsRetriedAndTheRetryAnswers)
{
    LazyRequest request(m_owner, 1, true);
    Outcome outcome;
    ASSERT_TRUE(request.TryRequest(Get("/slow"), outcome.Record()));
    // Waits until the server holds the first request, so that the retry is sure to be the second
    // hit. These frames take no time and use up none of the timeout.
    RunFramesUntil([&] { return Hits("/slow") == 1; });
    // Together with the 0.25 s below this makes exactly 8 s: no retry may be sent at 7.75 s, and
    // one must be at 8 s.
    m_engine.Clock().AdvanceSeconds(7.75);
    runFrame(m_engine);
    EXPECT_EQ(Hits("/slow"), 1);
    m_engine.Clock().AdvanceSeconds(0.25);
    RunFramesUntil([&] { return outcome.calls > 0; });

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Success);
    ASSERT_TRUE(outcome.reply);
    EXPECT_TRUE(outcome.reply->HasKey("late"));
    EXPECT_EQ(Hits("/slow"), 2);
}

TEST_F(LazyRequestLoopback, MalformedOrRepeatedNameReplySucceedsWithoutObject)
{
    // A body that cannot be parsed is no failure of the request: the result is Success with a null
    // reply, and one hit shows there was no retry.
    for (const std::string path : {"/broken", "/repeated"}) {
        LazyRequest request(m_owner, 1, true);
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
    TestSupport::EngineHarness engine;
    Requester& owner = makeOwner();
    // The first handle stays pending until the test finishes it; the second is done from the
    // start, so its request ends inside TryRequest.
    Tries tries{{std::make_shared<FakeHandle>(), doneHandle()}};
    Outcome outcome;
    // With false the interval of 1000 ms counts from construction: 999 ms is refused and 1000 ms
    // accepted.
    LazyRequest request(owner, 1000, false);
    EXPECT_EQ(request.Stamp(), Engine::Time::WallClockMilliseconds());
    engine.Clock().AdvanceSeconds(0.999);
    EXPECT_FALSE(request.CanTryRequest());
    EXPECT_FALSE(request.TryRequest(tries.Factory(), outcome.Record()));
    engine.Clock().AdvanceSeconds(0.001);
    ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));
    EXPECT_FALSE(request.TryRequest(tries.Factory(), outcome.Record()));
    EXPECT_EQ(tries.built, 1);

    tries.handles[0]->done = true;
    // The request lasts 5 s, longer than the interval but short of the timeout. If the interval
    // ran from the start of the request, the try 999 ms after its end would be accepted.
    engine.Clock().AdvanceSeconds(5);
    runFrame(engine);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(request.Stamp(), Engine::Time::WallClockMilliseconds());
    engine.Clock().AdvanceSeconds(0.999);
    EXPECT_FALSE(request.TryRequest(tries.Factory(), outcome.Record()));
    engine.Clock().AdvanceSeconds(0.001);
    EXPECT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));
    EXPECT_EQ(outcome.calls, 2);

    LazyRequest atOnce(owner, 1000, true);
    // A zero stamp is what lets this request start without waiting.
    EXPECT_EQ(atOnce.Stamp(), 0);
    EXPECT_TRUE(atOnce.CanTryRequest());
}

TEST(LazyRequest, EachTryWaitsEightSecondsOfRealTimeFromItsFirstStep)
{
    TestSupport::EngineHarness engine;
    Requester& owner = makeOwner();
    TestSupport::LogCapture log;
    Tries tries{{std::make_shared<FakeHandle>(), std::make_shared<FakeHandle>()}};
    Outcome outcome;
    LazyRequest request(owner, 1, true);
    ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));

    // One frame of 7.96875 s stops 1/32 s short of the limit, and the next adds exactly that. Both
    // values are exact in binary, so no rounding can shift the edge. The retry gets a full 8 s of
    // its own, which puts TimeOut at 16 s.
    engine.RunFrames(1, 7.96875);
    EXPECT_EQ(tries.built, 1);
    engine.RunFrames(1, 0.03125);
    EXPECT_EQ(tries.built, 2);
    EXPECT_TRUE(log.Contains("TryRequest Try Again"));
    engine.RunFrames(1, 7.96875);
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(request.IsWorking());
    engine.RunFrames(1, 0.03125);

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::TimeOut);
    EXPECT_FALSE(request.IsWorking());
}

TEST(LazyRequest, ReplyDoneInTheFrameItWasSentIsHandledAtOnce)
{
    TestSupport::EngineHarness engine;
    Tries tries{{doneHandle()}};
    Outcome outcome;
    LazyRequest request(makeOwner(), 1, true);
    ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));
    // No frame has run yet, so the callback was made inside TryRequest. Callers must be ready for
    // that.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Success);
    EXPECT_FALSE(request.IsWorking());
}

// One request object goes through all the cases in turn, so a case that left it busy would make
// the following ones fail.
TEST(LazyRequest, FailuresToBuildOrWaitNeverLeaveTheRequestBusy)
{
    TestSupport::EngineHarness engine;
    Requester& owner = makeOwner();
    LazyRequest request(owner, 1, true);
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
            // The first try fails with an HTTP error, which brings about the retry; the second
            // call then returns null or throws.
            if (built++ == 0) {
                return doneHandle("HTTP error 503");
            }
            if (retryThrows) {
                throw std::runtime_error("no address");
            }
            return nullptr;
        };
        Outcome retried;
        // Moves past the 1 ms interval, which runs again from the end of the previous request.
        engine.Clock().AdvanceSeconds(0.5);
        ASSERT_TRUE(request.TryRequest(factory, retried.Record()));
        EXPECT_EQ(built, 2);
        EXPECT_EQ(retried.calls, 1);
        EXPECT_EQ(retried.result, Result::Error);
        EXPECT_FALSE(request.IsWorking());
        EXPECT_EQ(request.Stamp(), Engine::Time::WallClockMilliseconds());
    }

    // Without a callback a finished request simply ends, even with an error.
    Tries tries{{doneHandle("HTTP error 500")}};
    engine.Clock().AdvanceSeconds(0.5);
    EXPECT_TRUE(request.TryRequest(tries.Factory(), nullptr));
    // With no one to report to, the error does not lead to a second try.
    EXPECT_EQ(tries.built, 1);
    EXPECT_FALSE(request.IsWorking());

    // An owner deactivated while the reply is awaited stops the wait; the request does not stay busy.
    Tries pending{{std::make_shared<FakeHandle>()}};
    engine.Clock().AdvanceSeconds(0.5);
    ASSERT_TRUE(request.TryRequest(pending.Factory(), outcome.Record()));
    EXPECT_TRUE(request.IsWorking());
    owner.Owner().SetActive(false);
    // The request notices the lost routine only once a frame has run.
    engine.RunFrames(1);
    EXPECT_FALSE(request.IsWorking());

    // An inactive owner runs no routine, so nothing could wait for the reply.
    Tries waiting{{std::make_shared<FakeHandle>()}};
    engine.Clock().AdvanceSeconds(0.5);
    EXPECT_FALSE(request.TryRequest(waiting.Factory(), outcome.Record()));
    EXPECT_FALSE(request.IsWorking());
    // Still the one call from the first case: neither the stopped wait nor the refused request
    // reported anything.
    EXPECT_EQ(outcome.calls, 1);
}

TEST(LazyRequest, UnreadableBodyIsReportedAsErrorAfterFiveReads)
{
    TestSupport::EngineHarness engine;
    auto handle = doneHandle();
    handle->unreadable = true;
    Tries tries{{handle}};
    Outcome outcome;
    LazyRequest request(makeOwner(), 1, true);
    ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));

    // All five reads happen inside TryRequest, with no frame in between.
    EXPECT_EQ(handle->reads, 5);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::Error);
    EXPECT_FALSE(outcome.reply);
    EXPECT_FALSE(request.IsWorking());
    EXPECT_EQ(request.Stamp(), Engine::Time::WallClockMilliseconds());
}

TEST(LazyRequest, ThrowingCallbackStillEndsTheRequest)
{
    TestSupport::EngineHarness engine;
    // Pending at first, so that the callback is made from the routine during a frame and not from
    // within TryRequest.
    Tries tries{{std::make_shared<FakeHandle>()}};
    LazyRequest request(makeOwner(), 1, true);
    ASSERT_TRUE(request.TryRequest(
        tries.Factory(), [](std::unique_ptr<QMJson>, Result) { throw std::runtime_error("caller bug"); }));
    tries.handles[0]->done = true;
    // The exception must not leave the frame, and the request must be free again afterwards.
    runFrame(engine);
    EXPECT_FALSE(request.IsWorking());
}

TEST(LazyRequest, WaitingRoutineStopsWhenTheRequestIsGone)
{
    TestSupport::EngineHarness engine;
    Requester& owner = makeOwner();
    auto handle = std::make_shared<FakeHandle>();
    Tries tries{{handle}};
    Outcome outcome;
    {
        LazyRequest request(owner, 1, true);
        ASSERT_TRUE(request.TryRequest(tries.Factory(), outcome.Record()));
    }
    // The reply arrives after the request was destroyed. A routine that went on regardless would
    // now call back through a dead object.
    handle->done = true;
    runFrame(engine);
    EXPECT_EQ(outcome.calls, 0);
    // The two owners left are the local variable and the list in tries.
    EXPECT_EQ(handle.use_count(), 2) << "the routine let go of the reply";
}

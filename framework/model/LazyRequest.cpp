#include "framework/model/LazyRequest.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace QMModel {
namespace {

// A body that throws while being read gets this many runs.
constexpr int kReadRuns = 5;

std::int64_t tickCount()
{
    return Platform::Clock::Instance().LocalWallMilliseconds();
}

double realTimeSinceStart()
{
    return Platform::Clock::Instance().SteadyMilliseconds() / 1000.0;
}

std::optional<std::unique_ptr<QMJson>> readReply(const Platform::HttpRequestHandle& handle)
{
    for (int run = 0; run < kReadRuns; ++run) {
        try {
            return QMJson::ParseJson(handle.Text());
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("TryRequest could not read the reply: ") + e.what());
        }
    }
    return std::nullopt;
}

} // namespace

LazyRequest::LazyRequest(IRoutineHost& parent, std::int32_t interval, bool startImmediately)
    : m_parent(parent)
    , m_interval(interval)
{
    if (!startImmediately) {
        m_lastTimeStamp = tickCount();
    }
}

bool LazyRequest::CanTryRequest() const
{
    return tickCount() - m_lastTimeStamp >= m_interval;
}

bool LazyRequest::TryRequest(Factory factory, Callback callback)
{
    if (m_bIsRequesting || !CanTryRequest()) {
        return false;
    }
    auto attempt = std::make_shared<Attempt>(Attempt{std::move(factory), std::move(callback)});
    Platform::Log::Info("TryRequest Try First");
    std::shared_ptr<Platform::HttpRequestHandle> handle;
    try {
        handle = attempt->factory();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("TryRequest could not build the request: ") + e.what());
        return false;
    }
    startTry(attempt, std::move(handle), false);
    return true;
}

void LazyRequest::retry(const std::shared_ptr<Attempt>& attempt)
{
    Platform::Log::Info("TryRequest Try Again");
    std::shared_ptr<Platform::HttpRequestHandle> handle;
    try {
        handle = attempt->factory();
    } catch (const std::exception& e) {
        // The first try still holds the busy flag: a retry that cannot be built ends like one that gives nothing.
        Platform::Log::Warning(std::string("TryRequest could not build the retry: ") + e.what());
    }
    startTry(attempt, std::move(handle), true);
}

void LazyRequest::startTry(
    const std::shared_ptr<Attempt>& attempt, std::shared_ptr<Platform::HttpRequestHandle> handle, bool isRetry)
{
    if (!handle) {
        if (isRetry) {
            end();
        }
        if (attempt->callback) {
            attempt->callback(nullptr, Result::Error);
        }
        return;
    }
    m_bIsRequesting = true;
    m_parent.StartRoutine([this, alive = std::weak_ptr(m_alive), attempt, handle = std::move(handle),
                              firstStep = std::optional<double>()]() mutable {
        return !alive.expired() && waitStep(attempt, *handle, firstStep);
    });
}

bool LazyRequest::waitStep(const std::shared_ptr<Attempt>& attempt, const Platform::HttpRequestHandle& handle,
    std::optional<double>& firstStep)
{
    bool timedOut = false;
    if (!firstStep) {
        firstStep = realTimeSinceStart();
    } else {
        timedOut = realTimeSinceStart() - *firstStep >= TimeOut;
    }
    if (!timedOut && !handle.IsDone()) {
        return true;
    }
    if (!timedOut && !attempt->callback) {
        end();
        return false;
    }
    if (timedOut || handle.Error()) {
        // A timed-out try is simply let go: its reply is never read.
        if (attempt->retryArmed) {
            attempt->retryArmed = false;
            retry(attempt);
        } else {
            finish(*attempt, nullptr, timedOut ? Result::TimeOut : Result::Error);
        }
        return false;
    }
    attempt->retryArmed = false;
    auto reply = readReply(handle);
    if (reply) {
        finish(*attempt, std::move(*reply), Result::Success);
    } else {
        finish(*attempt, nullptr, Result::Error);
    }
    return false;
}

void LazyRequest::finish(const Attempt& attempt, std::unique_ptr<QMJson> reply, Result result)
{
    // Ended before the callback runs, so a callback that throws cannot leave the request busy.
    end();
    if (attempt.callback) {
        attempt.callback(std::move(reply), result);
    }
}

void LazyRequest::end()
{
    m_lastTimeStamp = tickCount();
    m_bIsRequesting = false;
}

} // namespace QMModel

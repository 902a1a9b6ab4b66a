#include "framework/model/LazyRequest.h"

#include <exception>
#include <optional>

#include "framework/model/TrySafe.h"
#include "framework/model/Util.h"
#include "engine/Time.h"
#include "platform/log/Log.h"

namespace QMModel {
namespace {

// A body that throws while being read gets a few more runs.
std::optional<std::unique_ptr<QMJson>> readReply(const Platform::HttpRequestHandle& handle)
{
    std::unique_ptr<QMJson> reply;
    if (!TrySafe::Try([&] { reply = QMJson::ParseJson(handle.Text()); })) {
        Platform::Log::Warning("TryRequest could not read the reply");
        return std::nullopt;
    }
    return reply;
}

} // namespace

LazyRequest::LazyRequest(Engine::Component& parent, std::int32_t interval, bool startImmediately)
    : m_parent(parent)
    , m_interval(interval)
{
    if (!startImmediately) {
        m_lastTimeStamp = Util::GetTickCount();
    }
}

bool LazyRequest::CanTryRequest() const
{
    return Util::TicksSince(m_lastTimeStamp) >= m_interval;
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
    if (!startTry(attempt, std::move(handle), false)) {
        m_bIsRequesting = false;
        return false;
    }
    return true;
}

bool LazyRequest::startTry(
    const std::shared_ptr<Attempt>& attempt, std::shared_ptr<Platform::HttpRequestHandle> handle, bool isRetry)
{
    if (!handle) {
        if (isRetry) {
            end();
        }
        if (attempt->callback) {
            attempt->callback(nullptr, Result::Error);
        }
        return true;
    }
    m_bIsRequesting = true;
    return m_parent.StartRoutine(waitForReply(this, m_alive, attempt, std::move(handle))) != 0;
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
    if (!startTry(attempt, std::move(handle), true)) {
        finish(*attempt, nullptr, Result::Error);
    }
}

Engine::Routine LazyRequest::waitForReply(LazyRequest* self, std::weak_ptr<const bool> alive,
    std::shared_ptr<Attempt> attempt, std::shared_ptr<Platform::HttpRequestHandle> handle)
{
    // A routine stopped with its owner (deactivated or destroyed) never settles; the request must not stay busy.
    struct Unsettled {
        LazyRequest* self;
        const std::weak_ptr<const bool>& alive;
        bool settled = false;
        ~Unsettled()
        {
            if (!settled && !alive.expired()) {
                self->end();
            }
        }
    } guard{self, alive};
    // The first step looks only at the reply; the time-out counts from the second on.
    const float firstStep = Engine::Time::RealtimeSinceStartup();
    bool timedOut = false;
    while (!handle->IsDone()) {
        co_await Engine::NextFrame();
        if (alive.expired()) {
            co_return;
        }
        if (Engine::Time::RealtimeSinceStartup() - firstStep >= TimeOut) {
            timedOut = true;
            break;
        }
    }
    guard.settled = true;
    self->settle(attempt, *handle, timedOut);
}

void LazyRequest::settle(
    const std::shared_ptr<Attempt>& attempt, const Platform::HttpRequestHandle& handle, bool timedOut)
{
    if (!timedOut && !attempt->callback) {
        end();
        return;
    }
    if (timedOut || handle.Error()) {
        // A timed-out try is simply let go: its reply is never read.
        if (attempt->retryArmed) {
            attempt->retryArmed = false;
            retry(attempt);
        } else {
            finish(*attempt, nullptr, timedOut ? Result::TimeOut : Result::Error);
        }
        return;
    }
    attempt->retryArmed = false;
    auto reply = readReply(handle);
    if (reply) {
        finish(*attempt, std::move(*reply), Result::Success);
    } else {
        finish(*attempt, nullptr, Result::Error);
    }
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
    m_lastTimeStamp = Util::GetTickCount();
    m_bIsRequesting = false;
}

} // namespace QMModel

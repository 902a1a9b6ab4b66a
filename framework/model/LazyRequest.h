#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/model/QMJson.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/http/HttpRequestHandle.h"

namespace QMModel {

// Sends one request to a game service at a time, no more often than a minimum interval, waits for it frame
// by frame (a routine on the owner's component) up to TimeOut seconds of real time, tries once more when the
// first try fails, and calls back exactly once with the reply object and a result. Main thread only; nothing
// here blocks. The interval runs on the engine's wall clock, the wait on its real time.
class LazyRequest {
public:
    enum class Result : std::int32_t { TimeOut = 0, Success = 1, Error = 2 };

    // Builds and sends one request; may return none when it cannot. Called once per try.
    using Factory = std::function<std::shared_ptr<Platform::HttpRequestHandle>()>;
    // The reply object is none when the reply was not a JSON object, and on TimeOut and Error.
    using Callback = std::function<void(std::unique_ptr<QMJson>, Result)>;

    static constexpr float TimeOut = 8.0f;

    // Unless `startImmediately`, the first request waits a full interval from now.
    LazyRequest(Engine::Component& parent, std::int32_t interval, bool startImmediately);

    // False, without a callback, while a request is in flight, within the interval, when the factory throws or
    // when the owner is inactive. True once a try was made, also when the factory gave nothing (the callback
    // has then had Error).
    bool TryRequest(Factory factory, Callback callback);
    bool CanTryRequest() const;
    bool IsWorking() const { return m_bIsRequesting; }
    std::int64_t Stamp() const { return m_lastTimeStamp; }

private:
    struct Attempt {
        Factory factory;
        Callback callback;
        bool retryArmed = true;
    };

    // The wait of one try. Static with its arguments by value, as routines must be; stops once the request is
    // gone.
    static Engine::Routine waitForReply(LazyRequest* self, std::weak_ptr<const bool> alive,
        std::shared_ptr<Attempt> attempt, std::shared_ptr<Platform::HttpRequestHandle> handle);

    // False when no wait could be started because the owner is inactive.
    bool startTry(
        const std::shared_ptr<Attempt>& attempt, std::shared_ptr<Platform::HttpRequestHandle> handle, bool isRetry);
    void retry(const std::shared_ptr<Attempt>& attempt);
    void settle(const std::shared_ptr<Attempt>& attempt, const Platform::HttpRequestHandle& handle, bool timedOut);
    void finish(const Attempt& attempt, std::unique_ptr<QMJson> reply, Result result);
    void end();

    Engine::Component& m_parent;
    const std::int64_t m_interval;
    std::int64_t m_lastTimeStamp = 0;
    bool m_bIsRequesting = false;
    const std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace QMModel

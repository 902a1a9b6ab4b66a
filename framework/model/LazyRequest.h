#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/model/IRoutineHost.h"
#include "framework/model/QMJson.h"
#include "platform/http/HttpRequestHandle.h"

namespace QMModel {

// Sends one request to a game service at a time, no more often than a minimum interval, waits for it frame
// by frame up to TimeOut seconds, tries once more when the first try fails, and calls back exactly once with
// the reply object and a result. Main thread only; nothing here blocks.
class LazyRequest {
public:
    enum class Result : std::int32_t { TimeOut = 0, Success = 1, Error = 2 };

    // Builds and sends one request; may return none when it cannot. Called once per try.
    using Factory = std::function<std::shared_ptr<Platform::HttpRequestHandle>()>;
    // The reply object is none when the reply was not a JSON object, and on TimeOut and Error.
    using Callback = std::function<void(std::unique_ptr<QMJson>, Result)>;

    static constexpr float TimeOut = 8.0f;

    // Unless `startImmediately`, the first request waits a full interval from now. The interval is measured on
    // the wall clock, the wait of a try on the steady clock (Platform::Clock).
    LazyRequest(IRoutineHost& parent, std::int32_t interval, bool startImmediately);

    // False, without a callback, while a request is in flight, within the interval, or when the factory throws.
    // True once a try was made, also when the factory gave nothing (the callback has then had Error).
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

    void retry(const std::shared_ptr<Attempt>& attempt);
    void startTry(
        const std::shared_ptr<Attempt>& attempt, std::shared_ptr<Platform::HttpRequestHandle> handle, bool isRetry);
    // One frame of a try's wait; false once the try is over.
    bool waitStep(const std::shared_ptr<Attempt>& attempt, const Platform::HttpRequestHandle& handle,
        std::optional<double>& firstStep);
    void finish(const Attempt& attempt, std::unique_ptr<QMJson> reply, Result result);
    void end();

    IRoutineHost& m_parent;
    const std::int64_t m_interval;
    std::int64_t m_lastTimeStamp = 0;
    bool m_bIsRequesting = false;
    // Routines still waiting on the host stop once this request is gone.
    const std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace QMModel

/*
 * Provides the real clock and the process-wide choice of clock. Instance and SetInstance go
 * through one shared locator, whose factory makes a SystemClock, while System bypasses it and so
 * is unaffected by an installed clock.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/ServiceLocator.h"

namespace Platform {
namespace {

// Milliseconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kUnixEpochFromYearOne = 62135596800000;

class SystemClock final : public Clock {
public:
    std::int64_t LocalWallMilliseconds() const override
    {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
        // tm_gmtoff is the zone's offset in seconds at this instant, daylight saving included, so
        // it is read anew on each call: UTC+9 gives 32400 and adds 32400000 ms.
        return kUnixEpochFromYearOne + sinceEpoch.count() + std::int64_t{local.tm_gmtoff} * 1000;
    }

    double SteadySeconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    std::int64_t SteadyMilliseconds() const override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    }

    void Sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

ServiceLocator<Clock>& locator()
{
    // Built on the first call, so it is ready even for callers that run during static
    // initialisation.
    static ServiceLocator<Clock> clock(
        "clock", []() -> std::unique_ptr<Clock> { return std::make_unique<SystemClock>(); });
    return clock;
}

} // namespace

Clock& Clock::System()
{
    static SystemClock clock;
    return clock;
}

Clock& Clock::Instance()
{
    return locator().Instance();
}

void Clock::SetInstance(std::unique_ptr<Clock> clock)
{
    locator().Install(std::move(clock));
}

} // namespace Platform

/*
 * Extends a server second with time counted on the device, in two independent ways. Current adds
 * up tick differences and changes state on each call, and the day methods go through it;
 * CurrentSecond only compares the engine's real time with the reading taken at construction.
 */
#include "shell/NetworkTime.h"

#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/Time.h"
#include "platform/time/Clock.h"

namespace {

constexpr std::int64_t TickMask = 0x7fffffff;
// 9999-12-31 23:59:59 UTC: the dates of a later second would overflow the clock's arithmetic.
constexpr std::int64_t LatestSecond = 253402300799;

// Runs before the first member is set, so a bad second throws before any date arithmetic.
std::int64_t serverSecond(std::int64_t seconds)
{
    if (seconds < 0 || seconds > LatestSecond) {
        throw std::out_of_range("The server time " + std::to_string(seconds) + " is out of range");
    }
    return seconds;
}

std::chrono::local_seconds toLocal(std::int64_t seconds)
{
    const auto at = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The zone offset is taken for the server's second and then stays fixed; if the conversion
    // fails, the time stays in UTC.
    const long offset = localtime_r(&at, &local) != nullptr ? local.tm_gmtoff : 0;
    return std::chrono::local_seconds(std::chrono::seconds(seconds + offset));
}

} // namespace

NetworkTime::NetworkTime(std::int64_t seconds)
    : m_startTime(toLocal(serverSecond(seconds)))
    , m_timeOffset(Engine::Time::RealtimeSinceStartup())
    , m_startSecond(seconds)
    , m_befTick(readTick())
{
}

std::int32_t NetworkTime::readTick()
{
    return static_cast<std::int32_t>(Platform::Clock::Instance().SteadyMilliseconds() & TickMask);
}

std::chrono::local_seconds NetworkTime::Current()
{
    const std::int32_t reading = readTick();
    // Masking the difference carries it across a wrap: from 0x7fffffff to 4 adds 5 ms. Calls must
    // come less than 2^31 ms (about 24.8 days) apart, or whole wraps are lost.
    accumulated_tick += (std::int64_t{reading} - m_befTick) & TickMask;
    m_befTick = reading;
    return m_startTime + std::chrono::seconds(accumulated_tick / 1000);
}

std::int32_t NetworkTime::RemainSecondForNextDay()
{
    const std::chrono::local_seconds now = Current();
    const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    // Ranges from 1 to 86400: 23:59:50 gives 10, and midnight itself gives a full day.
    return static_cast<std::int32_t>(86400 - sinceMidnight.count());
}

std::int32_t NetworkTime::YearMonthDayToNumber()
{
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(Current())};
    return int(date.year()) * 10000 + static_cast<int>(unsigned(date.month())) * 100
        + static_cast<int>(unsigned(date.day()));
}

std::int64_t NetworkTime::CurrentSecond() const
{
    return m_startSecond + static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartup() - m_timeOffset);
}

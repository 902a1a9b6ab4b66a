#pragma once

#include <chrono>
#include <cstdint>

// The game server's clock, set from the sign-in reply: the server's second, then the time counted on the
// device since. Current counts on a 31-bit millisecond tick that may wrap; CurrentSecond on the engine's
// real time. Main thread only.
class NetworkTime {
public:
    // `seconds` since 1970-01-01 00:00 UTC; throws std::out_of_range for one before that or after the year 9999.
    explicit NetworkTime(std::int64_t seconds);

    // The server time in the device's time zone, in whole seconds.
    std::chrono::local_seconds Current();
    // Whole seconds from Current to the next local midnight.
    std::int32_t RemainSecondForNextDay();
    // year x 10000 + month x 100 + day of Current.
    std::int32_t YearMonthDayToNumber();
    std::int64_t CurrentSecond() const;

private:
    static std::int32_t readTick();

    std::chrono::local_seconds m_startTime;
    double m_timeOffset;
    std::int64_t m_startSecond;
    std::int32_t m_befTick;
    std::int64_t accumulated_tick = 0;
};

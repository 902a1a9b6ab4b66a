#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <span>
#include <string>

namespace QMModel {

// Network time: one SNTP query to the time servers of the settings ("time.servers", tried in order, each on
// "time.port" unless written "host:port", with "time.receiveTimeoutMs" per address), then the answer plus the
// real time passed since.
// The query may run on any thread; the time is published before the flag that says it is there.
class NTPClient {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>; // 100 ns
    using LocalTime = std::chrono::local_time<Ticks>;
    using UniversalTime = std::chrono::sys_time<Ticks>;

    NTPClient() = delete;

    // Blocks for the whole query: up to the receive time-out for every address that does not answer.
    static void LoadRealTime();
    static bool IsLoaded();
    // Meaningful only while IsLoaded().
    static LocalTime CurrentTime();
    static UniversalTime CurrentTimeInUniversal();

    // The transmit time of a server reply, or none with the reason the reply is not usable in `why`.
    static std::optional<UniversalTime> TransmitTime(std::span<const std::uint8_t> reply, std::string& why);

private:
    static bool getNetworkTime();
    static Ticks elapsedSinceSync();

    static std::atomic<bool> m_bIsLoaded;
    // Ticks since 1970-01-01 in the device's time zone at the sync, and that zone's offset from UTC.
    static std::atomic<std::int64_t> m_curDateTime;
    static std::atomic<std::int64_t> m_utcOffset;
    // Platform::Clock's steady milliseconds when the answer came.
    static std::atomic<std::int64_t> m_realTimeAtSync;
};

} // namespace QMModel

/*
 * Asks time servers for the time over UDP and keeps the first usable answer as local ticks, a UTC
 * offset and a steady-clock reading. LoadRealTime runs the query, turns exceptions into a logged
 * failure and publishes the outcome through the loaded flag. The two current-time getters add the
 * steady time elapsed since the sync to the stored answer, so later changes to the device's wall
 * clock don't move the result.
 */
#include "framework/model/NTPClient.h"

#include <charconv>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/log/Log.h"
#include "platform/net/Udp.h"
#include "platform/time/Clock.h"

namespace QMModel {
namespace {

constexpr std::size_t kPacketSize = 48;

// Network byte order, highest byte first: 00 00 01 02 gives 258. The caller must make sure that
// four bytes exist from `at`.
std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) | (std::uint32_t(bytes[at + 2]) << 8)
        | std::uint32_t(bytes[at + 3]);
}

// The offset in force at the given instant, daylight saving included: one hour ahead of UTC gives
// 3600 s, or 36,000,000,000 ticks. If the conversion fails, 0 makes local time equal UTC.
std::int64_t utcOffsetTicks(NTPClient::UniversalTime at)
{
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return std::chrono::duration_cast<NTPClient::Ticks>(std::chrono::seconds(local.tm_gmtoff)).count();
}

// "host" or "host:port" (a local time server on a port of its own); a bad port throws.
std::pair<std::string, std::uint16_t> hostAndPort(const std::string& entry, int defaultPort)
{
    const std::size_t colon = entry.rfind(':');
    if (colon == std::string::npos) {
        return {entry, static_cast<std::uint16_t>(defaultPort)};
    }
    const std::string portText = entry.substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The end check refuses trailing characters, so "host:123x" throws instead of passing as port
    // 123; an empty port fails in from_chars.
    if (error != std::errc() || end != portText.data() + portText.size() || port <= 0 || port > 65535) {
        throw std::runtime_error("Setting time.servers has an entry with a bad port: " + entry);
    }
    return {entry.substr(0, colon), static_cast<std::uint16_t>(port)};
}

} // namespace

std::atomic<bool> NTPClient::m_bIsLoaded{false};
std::atomic<std::int64_t> NTPClient::m_curDateTime{0};
std::atomic<std::int64_t> NTPClient::m_utcOffset{0};
std::atomic<std::int64_t> NTPClient::m_realTimeAtSync{0};

void NTPClient::LoadRealTime()
{
    bool loaded = false;
    try {
        loaded = getNetworkTime();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("NTP time sync failed: ") + e.what());
    }
    // Release pairs with the acquire in IsLoaded: a thread that sees true also sees the relaxed
    // stores made by getNetworkTime. A failed repeat clears the flag but leaves the earlier time
    // values in place.
    m_bIsLoaded.store(loaded, std::memory_order_release);
    Platform::Log::Info(std::string("NTP time sync result :") + (loaded ? "True" : "False"));
}

bool NTPClient::IsLoaded()
{
    return m_bIsLoaded.load(std::memory_order_acquire);
}

NTPClient::LocalTime NTPClient::CurrentTime()
{
    return LocalTime(Ticks(m_curDateTime.load(std::memory_order_relaxed))) + elapsedSinceSync();
}

NTPClient::UniversalTime NTPClient::CurrentTimeInUniversal()
{
    const std::int64_t local = m_curDateTime.load(std::memory_order_relaxed);
    // The stored time is local, so the offset saved at the same sync is taken off to get back to
    // UTC.
    return UniversalTime(Ticks(local - m_utcOffset.load(std::memory_order_relaxed))) + elapsedSinceSync();
}

std::optional<NTPClient::UniversalTime> NTPClient::TransmitTime(std::span<const std::uint8_t> reply, std::string& why)
{
    if (reply.size() < kPacketSize) {
        why = "too short";
        return std::nullopt;
    }
    if (reply[1] == 0) {
        why = "stratum 0 (kiss-of-death)";
        return std::nullopt;
    }
    const std::uint32_t seconds = bigEndian32(reply, 40);
    const std::uint32_t fraction = bigEndian32(reply, 44);
    if (seconds == 0 && fraction == 0) {
        why = "no transmit time";
        return std::nullopt;
    }
    // The 32-bit seconds wrap on 2036-02-07; a count without its top bit lies in the era after that.
    std::uint64_t total = seconds;
    // For example, a count of 1 becomes 4294967297, one second into the later era.
    if ((seconds & 0x80000000u) == 0) {
        total += std::uint64_t(1) << 32;
    }
    // The fraction counts units of 1/2^32 second: 0x80000000 * 1000 >> 32 gives 500 ms. The
    // product needs 64 bits.
    const std::chrono::milliseconds sinceEpoch(total * 1000 + ((std::uint64_t(fraction) * 1000) >> 32));
    const std::chrono::sys_days ntpEpoch{std::chrono::year{1900} / std::chrono::January / 1};
    return ntpEpoch + std::chrono::duration_cast<NTPClient::Ticks>(sinceEpoch);
}

NTPClient::Ticks NTPClient::elapsedSinceSync()
{
    // Single precision, as the engine keeps its real time.
    const std::int64_t milliseconds
        = Platform::Clock::Instance().SteadyMilliseconds() - m_realTimeAtSync.load(std::memory_order_relaxed);
    // 1500 ms becomes 1.5 and then 15,000,000 ticks. The float's steps widen as the elapsed time
    // grows, so the result gets coarser long after a sync.
    const auto seconds = static_cast<float>(milliseconds / 1000.0);
    return Ticks(static_cast<std::int64_t>(seconds * 10'000'000.0f));
}

bool NTPClient::getNetworkTime()
{
    const auto& settings = Platform::Settings::Instance();
    const auto servers = settings.GetStringList("time.servers");
    const int port = settings.GetInt("time.port");
    const std::chrono::milliseconds timeout(settings.GetInt("time.receiveTimeoutMs"));
    if (port <= 0 || port > 65535) {
        throw std::runtime_error("Setting time.port is not a port");
    }
    std::vector<std::uint8_t> request(kPacketSize, 0);
    request[0] = 0x1B; // leap indicator 0, version 3, client mode

    for (const auto& entry : servers) {
        // A bad port throws out of the whole query, so the servers listed after it are not tried.
        const auto [server, serverPort] = hostAndPort(entry, port);
        for (const auto& address : Platform::Udp::ResolveIPv4(server)) {
            const auto reply = Platform::Udp::Exchange(address, serverPort, request, kPacketSize, timeout);
            if (!reply) {
                continue;
            }
            std::string why;
            const auto time = TransmitTime(*reply, why);
            if (!time) {
                Platform::Log::Warning("NTP reply from " + server + " (" + address + ") ignored: " + why);
                continue;
            }
            // All three values are stored only after a reply has passed its checks, so a failed
            // query leaves the earlier ones untouched.
            const std::int64_t offset = utcOffsetTicks(*time);
            m_utcOffset.store(offset, std::memory_order_relaxed);
            m_curDateTime.store(time->time_since_epoch().count() + offset, std::memory_order_relaxed);
            m_realTimeAtSync.store(Platform::Clock::Instance().SteadyMilliseconds(), std::memory_order_relaxed);
            return true;
        }
    }
    return false;
}

} // namespace QMModel

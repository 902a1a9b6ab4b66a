/*
 * Queries local UDP servers that give prepared NTP answers and checks the time the client
 * publishes from them. LoadRealTime() goes through the servers in the settings until one gives a
 * usable reply, then sets the loaded flag; afterwards the published time moves on with the
 * installed clock. That time and flag, the settings and the time zone belong to the whole process,
 * so the fixture resets them around each test.
 */
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/NTPClient.h"
#include "platform/config/Settings.h"
#include "tests/support/InstalledClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackUdpServer.h"

using QMModel::NTPClient;
using namespace std::chrono;
using TestSupport::LoopbackUdpServer;
using Packet = LoopbackUdpServer::Packet;

namespace {

// The requests that are what a client sends: 48 bytes, version 3, client mode.
int wellFormed(const std::vector<Packet>& requests)
{
    // 0x1B is 00 011 011 in binary: no leap warning, version 3, mode 3.
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
        [](const Packet& request) { return request.size() == 48 && request[0] == 0x1B; }));
}

// Builds a server reply with only the fields the tests vary. Both halves of the transmit time go
// in with the high byte first, as NTP requires.
Packet reply(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t stratum = 2, std::size_t size = 48)
{
    Packet packet(48, 0);
    packet[0] = 0x24; // version 4, server mode
    packet[1] = stratum;
    for (int i = 0; i < 4; ++i) {
        // The shift runs 24, 16, 8, 0, so 0x80000000 is stored as the bytes 80 00 00 00.
        packet[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        packet[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    // Cuts the finished packet, so a size of 47 gives a reply that is right except for its length.
    packet.resize(size);
    return packet;
}

NTPClient::UniversalTime utc(int y, unsigned mo, unsigned d, hours h, minutes mi, milliseconds ms)
{
    // The time of day is converted to the client's ticks before it is added, so milliseconds are
    // kept.
    return sys_days{year{y} / mo / d} + duration_cast<NTPClient::Ticks>(h + mi + ms);
}

// NTP counts from 1900: the 2208988800 s up to 1970 plus the Unix time 1704067200.
constexpr std::uint32_t kSeconds2024 = 3913056000u; // 2024-01-01 00:00:00 UTC
// The fraction counts in units of 2^-32 s, so 2^31 of them are half a second.
constexpr std::uint32_t kHalf = 0x80000000u;

class NTPClientTest : public ::testing::Test {
protected:
    NTPClientTest()
    {
        // POSIX writes the offset with the opposite sign: JST-9 is nine hours ahead of UTC.
        setenv("TZ", "JST-9", 1);
        tzset();
        forgetNetworkTime();
    }

    ~NTPClientTest() override
    {
        // The next test in this process, whichever it is, sees no network time.
        forgetNetworkTime();
        Platform::Settings::Instance() = m_savedSettings;
        unsetenv("TZ");
        tzset();
    }

    static void UseServers(const std::vector<std::string>& servers, int port, int timeoutMs = 2000)
    {
        auto& settings = Platform::Settings::Instance();
        settings.Set("time.servers", servers);
        settings.Set("time.port", port);
        settings.Set("time.receiveTimeoutMs", timeoutMs);
    }

    TestSupport::InstalledClock m_clock{63800000000000, 100'000};

private:
    // A query to no server leaves the client "not loaded".
    static void forgetNetworkTime()
    {
        UseServers({}, 123);
        NTPClient::LoadRealTime();
    }

    // Copied while the members are initialised, before the constructor body changes the settings.
    const Platform::Settings m_savedSettings = Platform::Settings::Instance();
};

} // namespace

TEST_F(NTPClientTest, AnswerIsPublishedWithItsFlagAndAdvancesWithRealTime)
{
    TestSupport::LogCapture log;
    LoopbackUdpServer responder({reply(kSeconds2024, kHalf)});
    // Names under .invalid never resolve, so the client has to move on to the second entry.
    UseServers({"no-such-host.invalid", "127.0.0.1"}, responder.Port());
    const auto synced = utc(2024, 1, 1, 0h, 0min, 500ms);

    std::atomic<bool> finished{false};
    std::thread task([&] {
        NTPClient::LoadRealTime();
        finished = true;
    });
    // Watches the flag from another thread while the query runs. As soon as it is seen, the time
    // must already be the synced one, so the client has to publish the time first. The finished
    // flag ends the loop if the query fails.
    while (!NTPClient::IsLoaded() && !finished) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(NTPClient::IsLoaded());
    EXPECT_EQ(NTPClient::CurrentTimeInUniversal(), synced);
    task.join();

    m_clock.Clock().AdvanceMilliseconds(10'000);
    EXPECT_EQ(NTPClient::CurrentTimeInUniversal(), synced + 10s);
    // The two clocks have different types, so the counts since the epoch are compared: local time
    // is nine hours ahead.
    EXPECT_EQ(NTPClient::CurrentTime().time_since_epoch(), (synced + 10s + 9h).time_since_epoch());
    EXPECT_EQ(wellFormed(responder.Received()), 1);
    EXPECT_TRUE(log.Contains("NTP time sync result :True"));
}

TEST_F(NTPClientTest, TopBitOfTheSecondsPicksTheEraSoTimeGoesOnAfter2036)
{
    struct Case {
        std::uint32_t seconds;
        std::uint32_t fraction;
        NTPClient::UniversalTime expected;
    };
    // With the top bit set the seconds count from 1900, otherwise from 2^32 s later, 2036-02-07
    // 06:28:16. So 0xFFFFFFFF is the last second of the old era, 2 with half a fraction gives
    // 06:28:18.5, and 0x80000000 is the earliest time that can be expressed.
    for (const auto& c : {Case{kSeconds2024, kHalf, utc(2024, 1, 1, 0h, 0min, 500ms)},
             Case{0xFFFFFFFFu, 0, utc(2036, 2, 7, 6h, 28min, 15s)}, Case{2, kHalf, utc(2036, 2, 7, 6h, 28min, 18500ms)},
             Case{0x80000000u, 0, utc(1968, 1, 20, 3h, 14min, 8s)}}) {
        LoopbackUdpServer responder({reply(c.seconds, c.fraction)});
        UseServers({"127.0.0.1"}, responder.Port());
        NTPClient::LoadRealTime();
        ASSERT_TRUE(NTPClient::IsLoaded());
        EXPECT_EQ(NTPClient::CurrentTimeInUniversal(), c.expected) << c.seconds;
    }
}

TEST_F(NTPClientTest, UnusableRepliesAreSkippedForTheNextAddress)
{
    LoopbackUdpServer responder(
        {reply(kSeconds2024, kHalf, 2, 47), reply(0, 0), reply(kSeconds2024, kHalf, 0), reply(kSeconds2024 + 60, 0)});
    UseServers({"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.1"}, responder.Port());
    NTPClient::LoadRealTime();

    ASSERT_TRUE(NTPClient::IsLoaded());
    EXPECT_EQ(NTPClient::CurrentTimeInUniversal(), utc(2024, 1, 1, 0h, 1min, 0ms));
    EXPECT_EQ(responder.Received().size(), 4u);
}

TEST_F(NTPClientTest, SilentServerTimesOutAndTheNextServerAnswers)
{
    // The empty entry makes the responder keep silent on the first request.
    LoopbackUdpServer responder({std::nullopt, reply(kSeconds2024, 0)});
    UseServers({"127.0.0.1", "localhost"}, responder.Port(), 50);
    NTPClient::LoadRealTime();

    ASSERT_TRUE(NTPClient::IsLoaded());
    EXPECT_EQ(NTPClient::CurrentTimeInUniversal(), utc(2024, 1, 1, 0h, 0min, 0ms));
    EXPECT_EQ(responder.Received().size(), 2u);
}

TEST_F(NTPClientTest, WhenEveryServerFailsTheFlagFallsAndTheTimeStays)
{
    {
        LoopbackUdpServer responder({reply(kSeconds2024, 0)});
        UseServers({"127.0.0.1"}, responder.Port());
        NTPClient::LoadRealTime();
        ASSERT_TRUE(NTPClient::IsLoaded());
    }
    int closedPort = 0;
    {
        // Borrows a free port and gives it up again, leaving one where nobody answers.
        const LoopbackUdpServer gone({});
        closedPort = gone.Port();
    }
    TestSupport::LogCapture log;
    UseServers({"no-such-host.invalid", "127.0.0.1"}, closedPort);
    NTPClient::LoadRealTime();

    EXPECT_FALSE(NTPClient::IsLoaded());
    EXPECT_TRUE(log.Contains("NTP time sync result :False"));
    // The clock was not moved, so the time from the earlier success must read exactly the same.
    EXPECT_EQ(NTPClient::CurrentTimeInUniversal(), utc(2024, 1, 1, 0h, 0min, 0ms));
}

// A local time server on a port of its own, beside servers on the default port.
TEST_F(NTPClientTest, AnEntryMayNameItsOwnPortAndABadPortFailsTheQuery)
{
    LoopbackUdpServer responder({reply(kSeconds2024, kHalf)});
    // The common port is set to 1, so an answer can only come through the port in the entry.
    UseServers({"127.0.0.1:" + std::to_string(responder.Port())}, 1);
    NTPClient::LoadRealTime();
    ASSERT_TRUE(NTPClient::IsLoaded());
    EXPECT_EQ(NTPClient::CurrentTimeInUniversal(), utc(2024, 1, 1, 0h, 0min, 500ms));

    TestSupport::LogCapture log;
    // Above 65535, the highest UDP port.
    UseServers({"127.0.0.1:99999"}, 123);
    NTPClient::LoadRealTime();
    EXPECT_FALSE(NTPClient::IsLoaded());
    EXPECT_TRUE(log.Contains("bad port: 127.0.0.1:99999"));
}

#include <string>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "devserver/GuardedHttpServer.h"
#include "devserver/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace {

// A TCP connection to the services from a loopback address of its own, so each attacker is a client of its own.
class RawConnection {
public:
    RawConnection(const char* from, std::uint16_t port)
        : m_fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        m_connected = m_fd >= 0 && bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0
            && connect(m_fd, reinterpret_cast<sockaddr*>(&server), sizeof(server)) == 0;
    }
    RawConnection(RawConnection&& other) noexcept
        : m_fd(other.m_fd)
        , m_connected(other.m_connected)
    {
        other.m_fd = -1;
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }

    bool Connected() const { return m_connected; }
    void Send(const std::string& text) const { (void)send(m_fd, text.data(), text.size(), MSG_NOSIGNAL); }

private:
    int m_fd;
    bool m_connected = false;
};

TEST(SlowClientsTest, SlowAndIdleConnectionsOfOtherClientsDoNotHoldUpARequest)
{
    const TestSupport::TempDir dir;
    Devserver::ServicesServer server(dir.Path() / "services.db", 0);
    std::vector<RawConnection> held;
    // Twenty that send a header line now and then and never finish their request, and a crowd of idle ones that
    // never send a byte, each group from a client of its own.
    for (int i = 0; i < 20; ++i) {
        held.emplace_back("127.0.0.2", server.Port());
        held.back().Send("POST /sign/sign HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    for (int i = 0; i < 300; ++i) {
        held.emplace_back("127.0.0.3", server.Port());
    }
    for (const RawConnection& connection : held) {
        ASSERT_TRUE(connection.Connected());
    }
    for (int i = 0; i < 20; ++i) {
        held[static_cast<std::size_t>(i)].Send("X-Slow: 1\r\n");
    }

    // Within the server's own idle time-out (the held connections would hold a request up for that long at the
    // least), so only a free worker can answer in time; what lies under it is the margin of a busy machine.
    static_assert(Devserver::GuardedHttpServer::IdleSeconds > 3);
    httplib::Client client("127.0.0.1", server.Port());
    client.set_connection_timeout(3);
    client.set_read_timeout(3);
    const nlohmann::json body{
        {"app", "zadaradeve"}, {"os", "and"}, {"AppVersion", "1.0.0"}, {"token", ""}, {"country", "KR"}};
    const auto result = client.Post("/sign/sign", body.dump(), "application/json");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
}

} // namespace

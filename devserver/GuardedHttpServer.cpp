#include "devserver/GuardedHttpServer.h"

#include <algorithm>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Devserver {
namespace {

using SteadyClock = std::chrono::steady_clock;

// An address and port as text; empty when the socket has none.
void addressOf(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    const bool v6 = address.ss_family == AF_INET6;
    const void* raw = v6 ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr)
                         : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&address)->sin_addr);
    ip = inet_ntop(address.ss_family, raw, text, sizeof(text)) != nullptr ? std::string(text) : std::string();
    port = ntohs(v6 ? reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port
                    : reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

// One accepted connection as the server reads and answers it: every wait for the socket ends at the idle limit
// or at the request's deadline, whichever comes first.
class DeadlineSocketStream final : public httplib::Stream {
public:
    explicit DeadlineSocketStream(socket_t sock)
        : m_sock(sock)
        , m_deadline(SteadyClock::now() + std::chrono::seconds(GuardedHttpServer::RequestSeconds))
    {
    }

    bool is_readable() const override { return wait(POLLIN); }
    bool is_writable() const override { return wait(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override { return is_readable() ? recv(m_sock, ptr, size, 0) : -1; }
    ssize_t write(const char* ptr, size_t size) override
    {
        return is_writable() ? send(m_sock, ptr, size, MSG_NOSIGNAL) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (getpeername(m_sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            addressOf(address, ip, port);
        }
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (getsockname(m_sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            addressOf(address, ip, port);
        }
    }
    socket_t socket() const override { return m_sock; }

private:
    bool wait(short event) const
    {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - SteadyClock::now()).count();
        const long timeout = std::min<long>(left, GuardedHttpServer::IdleSeconds * 1000L);
        if (timeout <= 0) {
            return false;
        }
        pollfd watched{m_sock, event, 0};
        return poll(&watched, 1, static_cast<int>(timeout)) > 0 && (watched.revents & (event | POLLHUP)) != 0;
    }

    socket_t m_sock;
    SteadyClock::time_point m_deadline;
};

} // namespace

GuardedHttpServer::GuardedHttpServer()
{
    new_task_queue = [] { return new httplib::ThreadPool(Workers); };
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock)
{
    DeadlineSocketStream stream(sock);
    std::string client;
    int port = 0;
    stream.get_remote_ip_and_port(client, port);
    bool served = false;
    // Refused before a byte is read, so a flood of idle connections costs a worker no time.
    if (admit(client)) {
        // One request per connection: the game's few requests need no kept-alive ones, and an idle kept-alive
        // connection would hold a worker and the server's stop.
        bool closed = false;
        served = process_request(stream, true, closed, [](httplib::Request&) {});
        release(client);
    }
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return served;
}

bool GuardedHttpServer::admit(const std::string& client)
{
    const std::lock_guard lock(m_mutex);
    std::size_t& open = m_open[client];
    if (open >= ConnectionsPerClient) {
        return false;
    }
    ++open;
    return true;
}

void GuardedHttpServer::release(const std::string& client)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_open.find(client);
    if (found != m_open.end() && --found->second == 0) {
        m_open.erase(found);
    }
}

} // namespace Devserver

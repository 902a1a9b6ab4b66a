/*
 * Looks up IPv4 addresses and performs one UDP request and reply with blocking system calls.
 * Exchange takes a numeric address, such as ResolveIPv4 returns, and opens a socket for that one
 * exchange. Failures come back as an empty result, not as exceptions.
 */
#include "platform/net/Udp.h"

#include <algorithm>
#include <memory>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace Platform {
namespace {

// Owns the descriptor, so each early return of Exchange closes it. A failed creation leaves it
// negative.
class Socket {
public:
    Socket()
        : m_fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP))
    {
    }
    ~Socket()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Fd() const { return m_fd; }

private:
    int m_fd;
};

struct AddressListDeleter {
    // Frees the whole linked list, not just its first entry.
    void operator()(addrinfo* list) const { ::freeaddrinfo(list); }
};

} // namespace

std::vector<std::string> Udp::ResolveIPv4(const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type the resolver may list the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) {
        return {};
    }
    const std::unique_ptr<addrinfo, AddressListDeleter> list(found);
    std::vector<std::string> addresses;
    for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) {
            addresses.emplace_back(text);
        }
    }
    return addresses;
}

std::optional<std::vector<std::uint8_t>> Udp::Exchange(const std::string& address, std::uint16_t port,
    const std::vector<std::uint8_t>& request, std::size_t maxReply, std::chrono::milliseconds timeout)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    // Accepts dotted notation only; a host name fails here.
    if (::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
        return std::nullopt;
    }
    const Socket socket;
    // Connecting a UDP socket sends nothing, but makes the kernel drop datagrams from other
    // senders.
    if (socket.Fd() < 0 || ::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        return std::nullopt;
    }
    // A zero time-out would mean waiting for ever.
    const auto wait = std::max(timeout, std::chrono::milliseconds(1));
    // Splits the time into seconds and microseconds: 1500 ms gives 1 and 500000.
    timeval limit{};
    limit.tv_sec = static_cast<time_t>(wait.count() / 1000);
    limit.tv_usec = static_cast<suseconds_t>((wait.count() % 1000) * 1000);
    if (::setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0) {
        return std::nullopt;
    }
    if (::send(socket.Fd(), request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> reply(maxReply);
    // Waits up to the limit for one datagram; bytes beyond maxReply are discarded.
    const ssize_t received = ::recv(socket.Fd(), reply.data(), reply.size(), 0);
    // A time-out lands here as well. Zero is no failure: it is an empty datagram and gives an
    // empty reply.
    if (received < 0) {
        return std::nullopt;
    }
    reply.resize(static_cast<std::size_t>(received));
    return reply;
}

} // namespace Platform

/*
 * Runs a blocking receive loop on a thread started by the constructor, records each datagram and
 * answers it by position from a fixed reply list. The loop and Received() share the record under a
 * mutex. Destruction shuts the socket down first, which ends the blocked receive, and only then
 * joins.
 */
#include "tests/support/LoopbackUdpServer.h"

#include <sys/socket.h>

namespace TestSupport {

// m_thread is declared last, so the socket, the mutex and the record exist before serve() can
// touch them.
LoopbackUdpServer::LoopbackUdpServer(std::vector<std::optional<Packet>> replies)
    : m_replies(std::move(replies))
    , m_thread([this] { serve(); })
{
}

LoopbackUdpServer::~LoopbackUdpServer()
{
    m_socket.Shutdown();
    m_thread.join();
}

std::vector<LoopbackUdpServer::Packet> LoopbackUdpServer::Received() const
{
    const std::lock_guard lock(m_mutex);
    return m_received;
}

void LoopbackUdpServer::serve()
{
    for (std::size_t n = 0;; ++n) {
        std::uint8_t datagram[1500];
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const ssize_t got = ::recvfrom(
            m_socket.Descriptor(), datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&peer), &length);
        if (got <= 0) {
            return;
        }
        {
            const std::lock_guard lock(m_mutex);
            m_received.emplace_back(datagram, datagram + got);
        }
        // n counts every datagram, answered or not: with replies {A, nullopt, B} the second gets
        // silence and the third gets B.
        if (n < m_replies.size() && m_replies[n]) {
            const Packet& reply = *m_replies[n];
            ::sendto(m_socket.Descriptor(), reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&peer), length);
        }
    }
}

} // namespace TestSupport

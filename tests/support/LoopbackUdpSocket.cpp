/*
 * Binds an IPv4 datagram socket to the loopback address and keeps its descriptor and port for the
 * socket's users.
 */
#include "tests/support/LoopbackUdpSocket.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

LoopbackUdpSocket::LoopbackUdpSocket()
{
    m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    // The zeroed struct leaves the port at 0, which makes bind() choose a free one; getsockname()
    // then overwrites the struct with the real port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor has to be closed
        // here.
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        throw std::runtime_error("Could not bind a loopback UDP socket");
    }
    m_port = ntohs(address.sin_port);
}

LoopbackUdpSocket::~LoopbackUdpSocket()
{
    ::close(m_fd);
}

bool LoopbackUdpSocket::HasDatagram() const
{
    pollfd request{m_fd, POLLIN, 0};
    // A timeout of 0 makes poll() return at once.
    return ::poll(&request, 1, 0) == 1;
}

void LoopbackUdpSocket::Shutdown()
{
    ::shutdown(m_fd, SHUT_RDWR);
}

} // namespace TestSupport

#pragma once

#include <cstdint>

namespace TestSupport {

// A UDP socket bound to 127.0.0.1 at a port the system picks, closed when it goes.
class LoopbackUdpSocket {
public:
    LoopbackUdpSocket();
    ~LoopbackUdpSocket();
    LoopbackUdpSocket(const LoopbackUdpSocket&) = delete;
    LoopbackUdpSocket& operator=(const LoopbackUdpSocket&) = delete;

    int Descriptor() const { return m_fd; }
    std::uint16_t Port() const { return m_port; }
    // Whether a datagram waits to be read; does not wait for one.
    bool HasDatagram() const;
    // Ends a receive that blocks on another thread, which then gets no datagram.
    void Shutdown();

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

} // namespace TestSupport

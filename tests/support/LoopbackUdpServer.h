#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/LoopbackUdpSocket.h"

namespace TestSupport {

// A UDP server on 127.0.0.1 at a port the system picks, serving on its own thread while it lives: it answers the
// n-th datagram with the n-th reply, and stays silent where a reply is empty or none is left.
class LoopbackUdpServer {
public:
    using Packet = std::vector<std::uint8_t>;

    explicit LoopbackUdpServer(std::vector<std::optional<Packet>> replies);
    ~LoopbackUdpServer();
    LoopbackUdpServer(const LoopbackUdpServer&) = delete;
    LoopbackUdpServer& operator=(const LoopbackUdpServer&) = delete;

    std::uint16_t Port() const { return m_socket.Port(); }
    // Every datagram so far, in order of arrival. One that was answered is always here when its answer arrives.
    std::vector<Packet> Received() const;

private:
    void serve();

    const std::vector<std::optional<Packet>> m_replies;
    LoopbackUdpSocket m_socket;
    mutable std::mutex m_mutex;
    std::vector<Packet> m_received;
    std::thread m_thread;
};

} // namespace TestSupport

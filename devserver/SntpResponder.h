#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace Devserver {

// Answers SNTP requests on a loopback UDP port with this machine's clock as a stratum-1 server, so that network
// time works without internet. Serves on its own thread while it lives.
class SntpResponder {
public:
    // Port 0 picks a free one; throws std::runtime_error when the port cannot be bound. The answers run `ahead`
    // of this machine's clock, so that a test can let time pass without waiting for it.
    explicit SntpResponder(std::uint16_t port, std::chrono::seconds ahead = {});
    ~SntpResponder();
    SntpResponder(const SntpResponder&) = delete;
    SntpResponder& operator=(const SntpResponder&) = delete;

    std::uint16_t Port() const { return m_port; }

private:
    void serve();

    const std::chrono::seconds m_ahead;
    int m_socket = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace Devserver

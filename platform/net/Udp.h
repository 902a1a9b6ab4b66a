#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// Single request-and-reply exchanges over IPv4 UDP. Both calls block the calling thread.
class Udp {
public:
    // The IPv4 addresses `host` resolves to, in the resolver's order; empty when it does not resolve.
    static std::vector<std::string> ResolveIPv4(const std::string& host);

    // Sends `request` from a fresh socket connected to address:port and returns the first datagram that
    // comes back within `timeout` (at least 1 ms), cut to `maxReply` bytes. None on any failure.
    static std::optional<std::vector<std::uint8_t>> Exchange(const std::string& address, std::uint16_t port,
        const std::vector<std::uint8_t>& request, std::size_t maxReply, std::chrono::milliseconds timeout);
};

} // namespace Platform

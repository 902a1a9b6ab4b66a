/*
 * Answers SNTP clients on a loopback UDP port with the system clock shifted by a fixed number of
 * seconds. The constructor binds the socket and starts one thread, which runs serve() until the
 * destructor raises the stop flag and joins it.
 */
#include "devserver/SntpResponder.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Devserver {
namespace {

constexpr std::size_t PacketSize = 48;
// Seconds from 1900-01-01 (the NTP era) to 1970-01-01.
constexpr std::uint64_t NtpToUnix = 2208988800u;

// Writes eight bytes from `at`, big-endian: four of whole seconds, then four of the fraction in
// units of 1/2^32 second. `at` may be at most 40.
void putTimestamp(std::array<std::uint8_t, PacketSize>& packet, std::size_t at, std::chrono::seconds ahead)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch() + ahead;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now - seconds).count();
    // Wraps in 2036 as the field does; clients place the era.
    const auto ntpSeconds = static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds.count()) + NtpToUnix);
    // Half a second is 500,000,000 ns and gives 0x80000000. Shifting before dividing keeps the
    // precision, and a value below a billion still fits 64 bits after the shift.
    const auto fraction = static_cast<std::uint32_t>((static_cast<std::uint64_t>(nanoseconds) << 32) / 1'000'000'000u);
    for (int i = 0; i < 4; ++i) {
        packet[at + i] = static_cast<std::uint8_t>(ntpSeconds >> (24 - 8 * i));
        packet[at + 4 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
}

} // namespace

SntpResponder::SntpResponder(std::uint16_t port, std::chrono::seconds ahead)
    : m_ahead(ahead)
{
    m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    // getsockname overwrites the address with the one really bound, which is how a request for
    // port 0 learns its port.
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Read before the close, which may change errno.
        const std::string why = std::strerror(errno);
        if (m_socket >= 0) {
            ::close(m_socket);
        }
        throw std::runtime_error("Cannot bind the SNTP port " + std::to_string(port) + ": " + why);
    }
    m_port = ntohs(address.sin_port);
    // Started last, when the socket and port that the thread's work depends on are set.
    m_thread = std::thread([this] { serve(); });
}

SntpResponder::~SntpResponder()
{
    m_stopping = true;
    // The socket is closed only after the join, so serve() never polls a closed or reused
    // descriptor.
    m_thread.join();
    ::close(m_socket);
}

void SntpResponder::serve()
{
    while (!m_stopping) {
        pollfd wait{m_socket, POLLIN, 0};
        // The wait ends after 100 ms even without traffic, so the stop flag is seen soon; a failed
        // poll also just goes round again.
        if (::poll(&wait, 1, 100) <= 0) {
            continue;
        }
        std::array<std::uint8_t, PacketSize> request{};
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got
            = ::recvfrom(m_socket, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        // Only well-formed client requests are answered.
        if (got != static_cast<ssize_t>(PacketSize) || (request[0] & 0x07) != 3) {
            continue;
        }
        std::array<std::uint8_t, PacketSize> reply{};
        // The reply repeats the client's version: a first byte of 0x23 is version 4, mode 3, and
        // is answered with 0x24.
        const std::uint8_t version = (request[0] >> 3) & 0x07;
        reply[0] = static_cast<std::uint8_t>((version << 3) | 4); // no leap warning, server mode
        reply[1] = 1; // stratum 1: a primary reference
        reply[2] = request[2];
        reply[3] = 0xEC; // about a microsecond of precision
        std::memcpy(&reply[12], "LOCL", 4);
        putTimestamp(reply, 16, m_ahead); // reference
        // Copied byte for byte, since the client compares it with what it sent to match the reply
        // to its request.
        std::memcpy(&reply[24], &request[40], 8); // originate: the client's transmit time
        putTimestamp(reply, 32, m_ahead); // receive
        putTimestamp(reply, 40, m_ahead); // transmit
        ::sendto(m_socket, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    }
}

} // namespace Devserver

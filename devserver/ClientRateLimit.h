#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace Devserver {

// At most `limit` events per client in any `windowSeconds`; safe to share between the server's threads.
class ClientRateLimit {
public:
    ClientRateLimit(std::size_t limit, std::int64_t windowSeconds);

    // Counts one event of `client` at `now` (seconds) and answers whether it is within the limit; an event
    // refused is not counted.
    bool Allow(const std::string& client, std::int64_t now);

private:
    const std::size_t m_limit;
    const std::int64_t m_window;
    std::mutex m_mutex;
    std::map<std::string, std::deque<std::int64_t>> m_events;
};

} // namespace Devserver

/*
 * Keeps a sliding window of accepted event times for each client and refuses an event once that
 * window is full.
 */
#include "devserver/ClientRateLimit.h"

#include <iterator>

namespace Devserver {

ClientRateLimit::ClientRateLimit(std::size_t limit, std::int64_t windowSeconds)
    : m_limit(limit)
    , m_window(windowSeconds)
{
}

bool ClientRateLimit::Allow(const std::string& client, std::int64_t now)
{
    const std::lock_guard lock(m_mutex);
    // Every client's old events go, so clients seen once do not pile up.
    for (auto it = m_events.begin(); it != m_events.end();) {
        std::deque<std::int64_t>& times = it->second;
        // An event exactly one window old has expired: with a window of 60 and now at 100, a time
        // of 40 goes and 41 stays.
        while (!times.empty() && times.front() <= now - m_window) {
            times.pop_front();
        }
        it = times.empty() ? m_events.erase(it) : std::next(it);
    }
    std::deque<std::int64_t>& times = m_events[client];
    if (times.size() >= m_limit) {
        return false;
    }
    times.push_back(now);
    return true;
}

} // namespace Devserver

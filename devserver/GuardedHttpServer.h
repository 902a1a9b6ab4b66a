#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include <httplib.h>

namespace Devserver {

// An HTTP server that one slow or greedy client cannot stall: each connection serves one request, which must
// arrive whole within a deadline however slowly its bytes trickle in; a client address holds at most a few
// connections at once (the rest are closed at once, unread); and the worker pool is many times that limit, so the
// other clients always find a worker.
class GuardedHttpServer final : public httplib::Server {
public:
    static constexpr std::size_t ConnectionsPerClient = 8;
    static constexpr std::size_t Workers = 64;
    // The longest wait for the next bytes, and for a whole request and its answer.
    static constexpr int IdleSeconds = 5;
    static constexpr int RequestSeconds = 10;

    GuardedHttpServer();

private:
    bool process_and_close_socket(socket_t sock) override;

    // Takes one of the client's connections; false when it holds all it may.
    bool admit(const std::string& client);
    void release(const std::string& client);

    std::mutex m_mutex;
    std::map<std::string, std::size_t> m_open;
};

} // namespace Devserver

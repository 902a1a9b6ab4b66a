#pragma once

#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

namespace TestSupport {

// An HTTP server on 127.0.0.1 at a port the system picks, serving on its own thread while it lives.
// Destroy its clients first: on the way down it waits for kept-alive connections to close.
class LoopbackHttpServer {
public:
    // `routes` registers the handlers before the first request can arrive.
    explicit LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace TestSupport

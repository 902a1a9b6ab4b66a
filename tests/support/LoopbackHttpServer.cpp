#include "tests/support/LoopbackHttpServer.h"

#include <stdexcept>

namespace TestSupport {

LoopbackHttpServer::LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes)
{
    routes(m_server);
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        throw std::runtime_error("Could not bind a loopback HTTP server");
    }
    // Connections queue on the bound socket until the loop accepts them, so nobody needs to wait here.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // stop() is ignored before the accept loop runs.
    while (!m_server.is_running()) {
        std::this_thread::yield();
    }
    m_server.stop();
    m_thread.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

} // namespace TestSupport

/*
 * Runs a loopback HTTP server that stores the bodies posted to one path. Its handler runs on the
 * server's threads, so the handler and the test share the list under a lock. Wait drives the
 * game's HTTP client meanwhile and returns a copy.
 */
#include "tests/tower/WebhookSink.h"

#include <mutex>

#include "platform/http/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"

namespace TowerTest {

struct WebhookSink::Server {
    // The handler captures its own copy of path, as the member is initialised only after http.
    explicit Server(const std::string& path)
        : http([this, path](httplib::Server& server) {
            server.Post(path, [this](const httplib::Request& request, httplib::Response& response) {
                const std::lock_guard guard(lock);
                bodies.push_back(request.body);
                // So the server need not wait for the kept-alive connection when the test ends.
                response.set_header("Connection", "close");
            });
        })
        , path(path)
    {
    }

    std::size_t count()
    {
        const std::lock_guard guard(lock);
        return bodies.size();
    }

    std::mutex lock;
    std::vector<std::string> bodies;
    // Declared after lock and bodies, so it is destroyed before them.
    TestSupport::LoopbackHttpServer http;
    std::string path;
};

WebhookSink::WebhookSink(const std::string& path)
    : m_server(std::make_unique<Server>(path))
{
}

WebhookSink::~WebhookSink() = default;

std::string WebhookSink::Url() const
{
    return m_server->http.Url(m_server->path);
}

std::vector<std::string> WebhookSink::Wait(
    std::size_t count, std::chrono::milliseconds limit, std::chrono::milliseconds settle)
{
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (m_server->count() < count && std::chrono::steady_clock::now() < giveUp) {
        Platform::HttpClient::Instance().Poll();
    }
    // Extra posts surface here: with count 1, a duplicate makes two entries.
    const auto settled = std::chrono::steady_clock::now() + settle;
    while (std::chrono::steady_clock::now() < settled) {
        Platform::HttpClient::Instance().Poll();
    }
    const std::lock_guard guard(m_server->lock);
    return m_server->bodies;
}

} // namespace TowerTest

#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace TowerTest {

// A local webhook that keeps the bodies posted to it. Its server library stays in its own source file, away from
// the widget headers whose namespace its TLS library's names collide with.
class WebhookSink {
public:
    explicit WebhookSink(const std::string& path);
    ~WebhookSink();
    WebhookSink(const WebhookSink&) = delete;
    WebhookSink& operator=(const WebhookSink&) = delete;

    std::string Url() const;
    // Polls the game's requests until `count` bodies came or `limit` passed, then for `settle` more.
    std::vector<std::string> Wait(std::size_t count, std::chrono::milliseconds limit, std::chrono::milliseconds settle);

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};

} // namespace TowerTest

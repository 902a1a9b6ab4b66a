#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace Devserver {
class ServicesServer;
}

namespace TownTests {

// The local game services in this process, for tests whose sources cannot see the HTTP library's headers
// (its TLS headers clash with the widget toolkit's namespace).
class LocalServices {
public:
    LocalServices();
    ~LocalServices();

    std::string WebhookUrl(const std::string& channel) const;
    std::vector<std::string> WebhookPosts(const std::string& channel) const;

private:
    TestSupport::TempDir m_dir;
    std::unique_ptr<Devserver::ServicesServer> m_server;
};

} // namespace TownTests

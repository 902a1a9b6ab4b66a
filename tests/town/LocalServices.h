#pragma once

#include <memory>
#include <optional>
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

    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    std::string WebhookUrl(const std::string& channel) const;
    std::vector<std::string> WebhookPosts(const std::string& channel) const;
    // A player the services know, who may redeem coupons and store cloud saves.
    std::string NewPlayer();
    void AddCoupon(const std::string& code, const std::string& reward);
    // The Base64 image stored under a cloud access id, if any.
    std::optional<std::string> CloudSave(const std::string& accessId) const;

private:
    TestSupport::TempDir m_dir;
    std::unique_ptr<Devserver::ServicesServer> m_server;
};

} // namespace TownTests

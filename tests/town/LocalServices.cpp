/*
 * Runs a devserver inside the test process and forwards each call to it or to its database, so a
 * test needs only plain strings.
 */
#include "tests/town/LocalServices.h"

#include "devserver/ServicesServer.h"

namespace TownTests {

// m_dir is declared before m_server, so the folder exists when the database path is built and is
// destroyed only after the server.
LocalServices::LocalServices()
    : m_server(std::make_unique<Devserver::ServicesServer>(m_dir.Path() / "services.db", 0))
{
}

// Defaulted here because unique_ptr needs the complete ServicesServer to delete it.
LocalServices::~LocalServices() = default;

std::string LocalServices::BaseUrl() const
{
    return m_server->BaseUrl();
}

std::string LocalServices::NewPlayer()
{
    return m_server->Database().NewPlayer("", "KR", 0);
}

void LocalServices::AddCoupon(const std::string& code, const std::string& reward)
{
    m_server->Database().AddCoupon(code, reward);
}

std::optional<std::string> LocalServices::CloudSave(const std::string& accessId) const
{
    const auto stored = m_server->Database().FindSave(accessId);
    return stored ? std::optional(stored->Bytes) : std::nullopt;
}

std::string LocalServices::WebhookUrl(const std::string& channel) const
{
    return m_server->WebhookUrl(channel);
}

std::vector<std::string> LocalServices::WebhookPosts(const std::string& channel) const
{
    return m_server->Database().WebhookPosts(channel);
}

} // namespace TownTests

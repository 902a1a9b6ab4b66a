#include "tests/town/LocalServices.h"

#include "devserver/ServicesServer.h"

namespace TownTests {

LocalServices::LocalServices()
    : m_server(std::make_unique<Devserver::ServicesServer>(m_dir.Path() / "services.db", 0))
{
}

LocalServices::~LocalServices() = default;

std::string LocalServices::WebhookUrl(const std::string& channel) const
{
    return m_server->WebhookUrl(channel);
}

std::vector<std::string> LocalServices::WebhookPosts(const std::string& channel) const
{
    return m_server->Database().WebhookPosts(channel);
}

} // namespace TownTests

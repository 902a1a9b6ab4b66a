/*
 * Puts the HTTP services on one loopback server over a shared database, with the SNTP responder
 * beside them. The constructor registers the routes, binds, and only then starts the accept
 * thread; the destructor stops and joins that thread before the members it uses go. CheckReward
 * stands apart and validates reward text.
 */
#include "devserver/ServicesServer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Devserver {

ServicesServer::ServicesServer(
    const std::filesystem::path& database, std::uint16_t port, std::uint16_t sntpPort, RaidSettings raid)
    : m_database(database)
    , m_services(m_database)
    , m_raid(m_database, std::move(raid))
    , m_webhooks(m_database)
    , m_feedback(m_database)
    , m_sntp(sntpPort)
{
    m_services.Register(m_server);
    m_raid.Register(m_server);
    m_webhooks.Register(m_server);
    m_feedback.Register(m_server);
    // Both ways of binding end in a port number, or -1 on failure.
    const int bound
        = port == 0 ? m_server.bind_to_any_port("127.0.0.1") : (m_server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        throw std::runtime_error("Cannot bind 127.0.0.1:" + std::to_string(port));
    }
    m_port = static_cast<std::uint16_t>(bound);
    // Connections queue on the bound socket until the loop accepts them.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
}

ServicesServer::~ServicesServer()
{
    // stop() is ignored before the accept loop runs.
    while (!m_server.is_running()) {
        std::this_thread::yield();
    }
    m_server.stop();
    // Destroying a thread that is still joinable would end the program.
    m_thread.join();
}

std::string ServicesServer::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::string ServicesServer::WebhookUrl(const std::string& channel) const
{
    return BaseUrl() + "/webhook/" + channel;
}

std::string CheckReward(const std::string& reward)
{
    const nlohmann::json parsed = nlohmann::json::parse(reward, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        throw std::invalid_argument("a reward is a JSON object of reward keys, e.g. {\"MagicStone\":100}");
    }
    for (const auto& [key, value] : parsed.items()) {
        // Refuses nested objects, lists, booleans, nulls and fractions, as well as the key
        // "result"; an empty object passes.
        if (key == "result" || !(value.is_number_integer() || value.is_string())) {
            throw std::invalid_argument("reward key '" + key + "' must hold an integer or a text");
        }
    }
    return parsed.dump();
}

} // namespace Devserver

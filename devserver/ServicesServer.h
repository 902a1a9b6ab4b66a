#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "devserver/FeedbackSink.h"
#include "devserver/GameServices.h"
#include "devserver/GuardedHttpServer.h"
#include "devserver/RaidServices.h"
#include "devserver/RaidSettings.h"
#include "devserver/ServicesDatabase.h"
#include "devserver/SntpResponder.h"
#include "devserver/WebhookSink.h"

namespace Devserver {

// The game services, the raid service, the chat-webhook sink, the feedback service and the SNTP responder on loopback
// ports, serving on their own threads while this lives.
class ServicesServer {
public:
    // Port 0 picks a free port (for HTTP and SNTP alike). Throws std::runtime_error when a port cannot be bound
    // or the database cannot be opened.
    ServicesServer(
        const std::filesystem::path& database, std::uint16_t port, std::uint16_t sntpPort = 0, RaidSettings raid = {});
    ~ServicesServer();
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;

    std::uint16_t Port() const { return m_port; }
    std::uint16_t SntpPort() const { return m_sntp.Port(); }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // Where the game posts its reports to `channel`.
    std::string WebhookUrl(const std::string& channel) const;
    ServicesDatabase& Database() { return m_database; }
    RaidServices& Raid() { return m_raid; }

private:
    ServicesDatabase m_database;
    GameServices m_services;
    RaidServices m_raid;
    WebhookSink m_webhooks;
    FeedbackSink m_feedback;
    SntpResponder m_sntp;
    GuardedHttpServer m_server;
    std::uint16_t m_port = 0;
    std::thread m_thread;
};

// Checks an admin's reward: a flat JSON object whose values are integers or texts, as the game applies them.
// Returns it compactly written; throws std::invalid_argument saying what is wrong.
std::string CheckReward(const std::string& reward);

} // namespace Devserver

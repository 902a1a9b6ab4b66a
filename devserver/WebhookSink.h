#pragma once

#include <cstddef>

#include <httplib.h>

#include "devserver/ServicesDatabase.h"

namespace Devserver {

// A stand-in for the chat webhooks the game reports to: POST "/webhook/<channel>" with a JSON object keeps
// the post and answers "ok" as a chat service does; GET "/webhook/<channel>" answers {"posts": [...]}, the
// channel's posts oldest first, so tests and offline play can read what the game reported. A channel name is
// 1 to 64 letters, digits, '_' or '-'; a bad post is answered with a 4xx status and a short reason.
class WebhookSink {
public:
    static constexpr std::size_t BodyLimit = 64 * 1024;

    explicit WebhookSink(ServicesDatabase& database);

    void Register(httplib::Server& server);

private:
    void post(const httplib::Request& request, httplib::Response& response);
    void list(const httplib::Request& request, httplib::Response& response);

    ServicesDatabase& m_database;
};

} // namespace Devserver

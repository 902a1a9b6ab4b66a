/*
 * Stores JSON posts per channel in the services database and hands them back over HTTP. Register
 * binds one path pattern to both verbs, and its single capture group reaches either handler as
 * matches[1], the channel key. A post is checked for size, content type and shape, in that order,
 * before it is stored.
 */
#include "devserver/WebhookSink.h"

#include <nlohmann/json.hpp>

namespace Devserver {
namespace {

using Json = nlohmann::json;

// Channel names are matched by the route itself.
constexpr const char* Route = R"(/webhook/([A-Za-z0-9_-]{1,64}))";

void refuse(httplib::Response& response, int status, const char* reason)
{
    response.status = status;
    response.set_content(reason, "text/plain");
}

} // namespace

WebhookSink::WebhookSink(ServicesDatabase& database)
    : m_database(database)
{
}

void WebhookSink::Register(httplib::Server& server)
{
    // Both handlers capture this, so the sink must outlive the server's routes.
    server.Post(
        Route, [this](const httplib::Request& request, httplib::Response& response) { post(request, response); });
    server.Get(
        Route, [this](const httplib::Request& request, httplib::Response& response) { list(request, response); });
}

void WebhookSink::post(const httplib::Request& request, httplib::Response& response)
{
    if (request.body.size() > BodyLimit) {
        refuse(response, 413, "request too large");
        return;
    }
    // A prefix test, so "application/json; charset=utf-8" passes as well.
    if (request.get_header_value("Content-Type").rfind("application/json", 0) != 0) {
        refuse(response, 415, "expected application/json");
        return;
    }
    // With exceptions switched off, a syntax error yields a discarded value, which the next test
    // turns into a 400.
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        refuse(response, 400, "body is not a JSON object");
        return;
    }
    try {
        m_database.AddWebhookPost(request.matches[1], body.dump());
    } catch (const std::exception&) {
        refuse(response, 500, "internal error");
        return;
    }
    response.status = 200;
    response.set_content("ok", "text/plain");
}

void WebhookSink::list(const httplib::Request& request, httplib::Response& response)
{
    Json posts = Json::array();
    try {
        // One stored body that fails to parse throws too, and the whole listing becomes a 500
        // instead of a partial one.
        for (const std::string& body : m_database.WebhookPosts(request.matches[1])) {
            posts.push_back(Json::parse(body));
        }
    } catch (const std::exception&) {
        refuse(response, 500, "internal error");
        return;
    }
    response.status = 200;
    response.set_content(Json{{"posts", posts}}.dump(), "application/json");
}

} // namespace Devserver

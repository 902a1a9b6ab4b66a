/*
 * Runs the HTTP client against a loopback server whose handlers mostly echo what they received, so
 * the expected strings show what was really sent. Send hands back a handle at once, and the
 * request is completed by polling the client, so the tests send, poll until the handle is done and
 * only then read text or error. Tests with two requests send both before polling for either.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "platform/http/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"

using Platform::HttpClient;
using Platform::HttpMethod;
using Platform::HttpRequest;
using Platform::HttpRequestHandle;
using TestSupport::LoopbackHttpServer;

namespace {

// Polls as the engine loop would, frame after frame; the deadline only keeps a broken test from hanging.
void pollUntilDone(HttpClient& client, const HttpRequestHandle& handle)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!handle.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
    }
    // A fatal assertion leaves only this helper, so after a timeout the calling test still runs
    // its own checks.
    ASSERT_TRUE(handle.IsDone());
}

} // namespace

TEST(HttpClient, GetEncodesQueryValuesAndSendsHeaders)
{
    LoopbackHttpServer server([](httplib::Server& s) {
        s.Get("/q", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(
                req.target + "|" + req.get_param_value("name") + "|" + req.get_header_value("X-Game"), "text/plain");
        });
    });
    HttpClient client;
    const auto handle = client.Send({.Url = server.Url("/q"),
        .Query = {{"name", "a b&c=d/\xc3\xa9"}, {"n", "2"}},
        .Headers = {{"X-Game", "valor"}}});
    // Nothing has polled yet, so the request must not be done, and asking for its text this early
    // throws.
    EXPECT_FALSE(handle->IsDone());
    EXPECT_THROW(handle->Text(), std::runtime_error);
    pollUntilDone(client, *handle);

    EXPECT_EQ(handle->Error(), std::nullopt);
    // The first part is the raw target: a space becomes %20 rather than a plus sign, & becomes
    // %26, and the two bytes of the accented letter become %C3%A9. The second part is the value as
    // the server decoded it.
    EXPECT_EQ(handle->Text(), "/q?name=a%20b%26c%3Dd%2F%C3%A9&n=2|a b&c=d/\xc3\xa9|valor");
}

TEST(HttpClient, PostSendsBodyOrMultipartForm)
{
    LoopbackHttpServer server([](httplib::Server& s) {
        s.Post("/body", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            const auto data = req.get_file_value("data");
            res.set_content(
                req.get_file_value("json").content + "|" + data.filename + "|" + data.content, "text/plain");
        });
    });
    HttpClient client;
    const auto body = client.Send({.Method = HttpMethod::Post,
        .Url = server.Url("/body"),
        .Headers = {{"Content-Type", "application/json"}},
        .Body = R"({"a":1})"});
    // The length 3 is given because the data starts with a NUL byte, where a string built from the
    // bare literal would end.
    const auto form = client.Send({.Method = HttpMethod::Post,
        .Url = server.Url("/form"),
        .Form = {{"json", R"({"b":2})", ""}, {"data", std::string("\0\x01z", 3), "log.bin"}}});
    pollUntilDone(client, *body);
    pollUntilDone(client, *form);

    EXPECT_EQ(body->Text(), R"(application/json|{"a":1})");
    EXPECT_EQ(form->Text(), std::string(R"({"b":2}|log.bin|)") + std::string("\0\x01z", 3));
}

TEST(HttpClient, ErrorStatusAndRefusedConnectionAreErrors)
{
    LoopbackHttpServer server([](httplib::Server& s) {
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
    });
    HttpClient client;
    const auto status = client.Send({.Url = server.Url("/fail")});
    // Relies on nothing listening on port 1 of this machine.
    const auto refused = client.Send({.Url = "http://127.0.0.1:1/"});
    pollUntilDone(client, *status);
    pollUntilDone(client, *refused);

    // An error status still delivers its body, so both the error and the text are set.
    EXPECT_EQ(status->Error(), "HTTP error 500");
    EXPECT_EQ(status->Text(), "broken");
    ASSERT_TRUE(refused->Error().has_value());
    EXPECT_FALSE(refused->Error()->empty());
}

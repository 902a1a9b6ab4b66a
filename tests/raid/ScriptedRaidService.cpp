/*
 * Serves scripted HTTP answers from a thread of its own while a test runs game code against it.
 * The handler takes the call's name from the path, records it, then looks up its answer. The
 * test's thread and the server's share the answers and the record, so both sides go through one
 * mutex.
 */
#include "tests/raid/ScriptedRaidService.h"

#include <map>
#include <mutex>

#include <httplib.h>

#include "tests/support/LoopbackHttpServer.h"

namespace RaidTest {

struct ScriptedRaidService::Impl {
    std::mutex mutex;
    std::map<std::string, std::optional<std::string>> answers;
    std::vector<std::string> calls;
    // Last: it serves from its own thread until it goes, reading the members above.
    TestSupport::LoopbackHttpServer server{[this](httplib::Server& routes) {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // Group 1 is the server kind and group 2 the call, so "/dev/raid/world/battle" and
            // "/prod/raid/world/battle" both count as "battle".
            const std::string call = request.matches[2];
            const std::lock_guard lock(mutex);
            // Recorded before the lookup, so a call that fails with 500 still shows up in Calls().
            calls.push_back(call);
            const auto answer = answers.find(call);
            if (answer == answers.end() || !answer->second) {
                response.status = 500;
                return;
            }
            response.set_content(*answer->second, "application/json");
        };
        routes.set_keep_alive_max_count(1);
        routes.Get(R"(/(prod|dev)/raid/world/(\w+))", handle);
        routes.Post(R"(/(prod|dev)/raid/world/(\w+))", handle);
    }};
};

ScriptedRaidService::ScriptedRaidService()
    : m_impl(std::make_unique<Impl>())
{
}

ScriptedRaidService::~ScriptedRaidService() = default;

std::string ScriptedRaidService::Url() const
{
    return m_impl->server.Url("");
}

void ScriptedRaidService::Answer(const std::string& call, std::optional<std::string> body)
{
    const std::lock_guard lock(m_impl->mutex);
    // Replaces an earlier answer; a stored none fails the call just as an absent entry does.
    m_impl->answers[call] = std::move(body);
}

std::vector<std::string> ScriptedRaidService::Calls() const
{
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->calls;
}

} // namespace RaidTest

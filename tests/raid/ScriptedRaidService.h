#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RaidTest {

// A raid service on loopback whose answers the test scripts by call ("getinfo", "battle", ...); a call without an
// answer fails. Apart from the widget toolkit's headers, whose namespace the HTTP library's TLS headers take.
class ScriptedRaidService {
public:
    ScriptedRaidService();
    ~ScriptedRaidService();

    std::string Url() const;
    // The answer to every later call of that name (the token and the upload are both "battle"); none fails it.
    void Answer(const std::string& call, std::optional<std::string> body);
    // The calls that arrived, by name, in order.
    std::vector<std::string> Calls() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace RaidTest

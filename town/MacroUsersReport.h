#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpRequestHandle.h"

namespace Model {

// The chat-webhook report of a blocked automated tapper, posted to the MacroUsers channel. The channel's address
// carries the webhook's credential, so it is a setting of the build ("webhook.macroUsers") and is never logged.
class MacroUsersReport {
public:
    static constexpr const char* AddressSetting = "webhook.macroUsers";
    static constexpr const char* Channel = "MacroUsers";

    // Appends a key and value line; lines keep their order.
    void addParam(std::string key, std::string value);
    // Posts the report without waiting; the caller keeps the request alive until it is done. None when no
    // address is set.
    std::shared_ptr<Platform::HttpRequestHandle> Push(const std::string& title) const;
    // The JSON body: the user name, then one attachment holding the lines as text and the title.
    std::string Body(const std::string& title) const;

private:
    std::vector<std::pair<std::string, std::string>> m_param;
};

} // namespace Model

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpRequestHandle.h"

namespace Model {

// One report to the team's chat through an incoming webhook: the caller's key and value lines, then a fixed block of
// the player's progress and identity, in the chat's attachment format. Each channel has its own webhook address,
// which carries the webhook's credential: the addresses are settings of the build and are never logged (a failure
// names the channel). Reports are fire and forget: nothing reads the reply. Main thread only.
class Slack {
public:
    enum class Channel { VOC = 0, Log = 1, MacroUsers = 2 };

    static constexpr const char* VOCSetting = "webhook.voc";
    static constexpr const char* LogSetting = "webhook.log";
    static constexpr const char* MacroUsersSetting = "webhook.macroUsers";
    // The game's feedback service; an upload goes to it followed by FeedbackPath.
    static constexpr const char* FeedbackSetting = "services.feedback";
    static constexpr const char* FeedbackPath = "/dev/voc/";

    // The three addresses as the settings give them, and no lines.
    Slack();

    // Appends a line; lines keep their order. A key given twice is a caller's fault: false, and the report is then
    // not made (Push sends nothing).
    bool addParam(std::string key, std::string value);
    // The channel's address; empty for a value that names no channel.
    std::string GetURL(Channel channel) const;
    static const char* ChannelName(Channel channel);

    // The attachment's text: the caller's lines, then the player's floors, gems, play time, version and ids.
    std::string Text() const;
    // The JSON body of a report titled `message` to the channel.
    std::string Body(Channel channel, const std::string& message) const;

    // Posts the report to the channel's webhook; the caller keeps the request alive until it is done. None when the
    // report is not made or the channel has no address.
    std::shared_ptr<Platform::HttpRequestHandle> Push(Channel channel, const std::string& message) const;
    // Uploads the same body, with `data` beside it, as a form to the feedback service instead.
    std::shared_ptr<Platform::HttpRequestHandle> Push(
        Channel channel, const std::string& message, const std::vector<std::uint8_t>& data) const;

    std::string VOCUrl;
    std::string LOGUrl;
    std::string MacroUsersUrl;

private:
    bool made(Channel channel) const;

    std::vector<std::pair<std::string, std::string>> m_param;
    bool m_spoiled = false;
};

} // namespace Model

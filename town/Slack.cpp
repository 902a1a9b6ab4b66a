/*
 * Builds a chat report from the caller's lines plus a snapshot of the player's state, and sends it
 * as JSON to a webhook or as a form upload to the feedback service. Lines are added first through
 * addParam; then either Push wraps Text in Body and hands the request to the shared send helper. A
 * repeated key sets m_spoiled, which nothing here clears, so that object sends nothing from then
 * on. Player values are read when Text runs, not when the object is made.
 */
#include "town/Slack.h"

#include <cmath>

#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "framework/model/CloudSaveManager.h"
#include "framework/model/Util.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/text/JsonText.h"
#include "platform/text/StringFormat.h"
#include "shell/Director.h"

namespace Model {
namespace {

std::string setting(const char* key)
{
    const Platform::Settings& settings = Platform::Settings::Instance();
    return settings.Has(key) ? settings.GetString(key) : "";
}

std::string line(const std::string& key, const std::string& value)
{
    return "`[" + key + "]` : " + value + "\n";
}

// Turns a std::exception from the client into a warning and a null handle, so a failed report does
// not interrupt the caller. The channel is passed only to name it in the log.
std::shared_ptr<Platform::HttpRequestHandle> send(Platform::HttpRequest request, Slack::Channel channel)
{
    try {
        return Platform::HttpClient::Instance().Send(std::move(request));
    } catch (const std::exception&) {
        // The request's error may quote the address, and with it the credential.
        Platform::Log::Warning(std::string("The ") + Slack::ChannelName(channel) + " report could not be sent");
        return nullptr;
    }
}

} // namespace

// The webhook addresses are copied here, so a setting changed later does not reach this object;
// the feedback address is read at each upload instead.
Slack::Slack()
    : VOCUrl(setting(VOCSetting))
    , LOGUrl(setting(LogSetting))
    , MacroUsersUrl(setting(MacroUsersSetting))
{
}

bool Slack::addParam(std::string key, std::string value)
{
    for (const auto& [known, unused] : m_param) {
        if (known == key) {
            Platform::Log::Error("Slack : the report line " + key + " is there already; the report is not made");
            m_spoiled = true;
            return false;
        }
    }
    m_param.emplace_back(std::move(key), std::move(value));
    return true;
}

std::string Slack::GetURL(Channel channel) const
{
    switch (channel) {
    case Channel::VOC:
        return VOCUrl;
    case Channel::Log:
        return LOGUrl;
    case Channel::MacroUsers:
        return MacroUsersUrl;
    }
    // Reached only by a value cast from outside the enum; the empty address then makes the webhook
    // Push stop in made.
    return {};
}

const char* Slack::ChannelName(Channel channel)
{
    switch (channel) {
    case Channel::VOC:
        return "VOC";
    case Channel::Log:
        return "Log";
    case Channel::MacroUsers:
        return "MacroUsers";
    }
    return "";
}

std::string Slack::Text() const
{
    std::string text;
    for (const auto& [key, value] : m_param) {
        text += line(key, value);
    }
    const CommonStatus& common = CommonStatus::Instance();
    // One is added to the stored value: a Level of 0 prints as 1.
    text += line("Normal Dungeon", std::to_string(common.Level.Value() + 1));
    // A stored 0 leaves the line out, while 1 prints as 2; the hell floor below works alike.
    if (common.HardFloor.Value() > 0) {
        text += line("Hard Dungeon", std::to_string(common.HardFloor.Value() + 1));
    }
    if (common.HellFloor.Value() > 0) {
        text += line("Hell Dungeon", std::to_string(common.HellFloor.Value() + 1));
    }
    text += line("Tower", std::to_string(BattleTowerStatus::Instance().LastClearFloor.Value() + 1));
    text += line("Gem", Platform::StringFormat::Format("{0:#,##0}", {common.MagicStone.Value()}));
    text += line("Consumed Gem", Platform::StringFormat::Format("{0:#,##0}", {common.CMagicStone.Value()}));
    // The fraction is dropped first: 3725.9 seconds becomes 3725 and prints as 62:5, with minutes
    // not carried into hours and seconds not padded.
    const auto seconds = static_cast<std::int64_t>(std::trunc(common.TotalPlayTimeInSecond.Value()));
    text += line("PlayTime", std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60));
    text += line("AppVersion", Platform::Device::Instance().ApplicationVersion());
    text += line("os", "and");
    text += "`[UUID]` : " + QMModel::Util::GetUniqueID() + "\n";
    text += "`[CloudId]` : " + QMModel::CloudSaveManager::GetAccessId() + "\n";
    return text;
}

std::string Slack::Body(Channel channel, const std::string& message) const
{
    const std::string user = Platform::JsonString(std::string(Director::AppName) + " " + ChannelName(channel));
    return "{\"username\":" + user + ",\"attachments\":[{\"fallback\":" + user + ",\"text\":"
        + Platform::JsonString(Text()) + ",\"title\":" + Platform::JsonString(message) + ",\"mrkdwn_in\":[\"text\"]}]}";
}

bool Slack::made(Channel channel) const
{
    // Checked before the address, so a spoiled report adds no second log line after addParam's
    // error.
    if (m_spoiled) {
        return false;
    }
    if (GetURL(channel).empty()) {
        Platform::Log::Warning(
            std::string("No webhook address for ") + ChannelName(channel) + "; the report is not sent");
        return false;
    }
    return true;
}

std::shared_ptr<Platform::HttpRequestHandle> Slack::Push(Channel channel, const std::string& message) const
{
    if (!made(channel)) {
        return nullptr;
    }
    return send({.Method = Platform::HttpMethod::Post,
                    .Url = GetURL(channel),
                    .Headers = {{"Content-Type", "application/json; charset=utf-8"}},
                    .Body = Body(channel, message)},
        channel);
}

std::shared_ptr<Platform::HttpRequestHandle> Slack::Push(
    Channel channel, const std::string& message, const std::vector<std::uint8_t>& data) const
{
    // The upload does not go to the channel's webhook, so made is not used and a channel without
    // an address can still upload. The channel only names the sender in the body and the log.
    const std::string service = setting(FeedbackSetting);
    if (m_spoiled) {
        return nullptr;
    }
    if (service.empty()) {
        Platform::Log::Warning("No feedback service; the report is not sent");
        return nullptr;
    }
    // The bytes are copied into a string by range, so zero bytes survive and the length is kept;
    // empty data still gives a part named data.
    return send({.Method = Platform::HttpMethod::Post,
                    .Url = service + FeedbackPath,
                    .Form = {{.Name = "json", .Data = Body(channel, message)},
                        {.Name = "data", .Data = std::string(data.begin(), data.end()), .FileName = "data"}}},
        channel);
}

} // namespace Model

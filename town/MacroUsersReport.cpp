/*
 * Collects key and value lines, turns them into one JSON chat message and posts it to the webhook
 * address held in the settings. addParam fills the list, Body renders it, and Push looks up the
 * address before it calls Body, so a build without one does no formatting. Push leaves the report
 * unchanged, so its lines stay after a send.
 */
#include "town/MacroUsersReport.h"

#include "platform/config/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/text/JsonText.h"

namespace Model {

void MacroUsersReport::addParam(std::string key, std::string value)
{
    m_param.emplace_back(std::move(key), std::move(value));
}

std::string MacroUsersReport::Body(const std::string& title) const
{
    std::string text;
    for (const auto& [key, value] : m_param) {
        text += "`[" + key + "]` : " + value + "\n";
    }
    const Platform::Settings& settings = Platform::Settings::Instance();
    const std::string appName = settings.Has("app.name") ? settings.GetString("app.name") : "";
    // JsonString has to supply the surrounding quotes as well as the escaping, since the pieces
    // joined below add none around its results.
    const std::string user = Platform::JsonString(appName + " " + Channel);
    return "{\"username\":" + user + ",\"attachments\":[{\"fallback\":" + user
        + ",\"text\":" + Platform::JsonString(text) + ",\"title\":" + Platform::JsonString(title)
        + ",\"mrkdwn_in\":[\"text\"]}]}";
}

std::shared_ptr<Platform::HttpRequestHandle> MacroUsersReport::Push(const std::string& title) const
{
    const Platform::Settings& settings = Platform::Settings::Instance();
    const std::string address = settings.Has(AddressSetting) ? settings.GetString(AddressSetting) : "";
    if (address.empty()) {
        Platform::Log::Warning(std::string("No webhook address for ") + Channel + "; the report is not sent");
        return nullptr;
    }
    // The body is built inside the try too, so a std::exception from either step ends as a warning
    // and a null handle.
    try {
        return Platform::HttpClient::Instance().Send({.Method = Platform::HttpMethod::Post,
            .Url = address,
            .Headers = {{"Content-Type", "application/json; charset=utf-8"}},
            .Body = Body(title)});
    } catch (const std::exception&) {
        // The request's error may quote the address, and with it the credential.
        Platform::Log::Warning(std::string("The ") + Channel + " report could not be sent");
        return nullptr;
    }
}

} // namespace Model

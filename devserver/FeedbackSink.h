#pragma once

#include <cstddef>
#include <string>

#include <httplib.h>

#include "devserver/ServicesDatabase.h"

namespace Devserver {

// The game's feedback service: POST "/dev/voc/" as a multipart form of the text field "json", a report in the
// chat's attachment format, and the file field "data", the player's save (empty before the first save), at most
// DataLimit bytes. A good upload is kept with the time it arrived and answered "ok"; anything else is refused with
// a 4xx status and a short reason. GET "/dev/voc/" answers {"uploads": [{"received", "report", "dataBytes"}]},
// oldest first, for tests and offline play.
class FeedbackSink {
public:
    static constexpr std::size_t DataLimit = 1024 * 1024;
    static constexpr std::size_t ReportLimit = 64 * 1024;
    static constexpr const char* Route = "/dev/voc/";

    explicit FeedbackSink(ServicesDatabase& database);

    void Register(httplib::Server& server);

private:
    void post(const httplib::Request& request, httplib::Response& response);
    void list(httplib::Response& response);

    ServicesDatabase& m_database;
};

// Whether `json` is a report as the game writes it: "username", then "attachments" holding one object of the texts
// "fallback", "text" and "title" and "mrkdwn_in" = ["text"].
bool IsReport(const std::string& json);

} // namespace Devserver

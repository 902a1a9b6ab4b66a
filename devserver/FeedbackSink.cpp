/*
 * Serves one HTTP route: a POST checks an uploaded report and stores it with its data, and a GET
 * lists the stored uploads as JSON. The checks in post run from form type and fields to sizes and
 * then content, so a report is parsed only once it is known to be within the limit. What post
 * stores has already passed IsReport, which list relies on when it parses the reports again.
 */
#include "devserver/FeedbackSink.h"

#include <chrono>

#include <nlohmann/json.hpp>

namespace Devserver {
namespace {

using Json = nlohmann::json;

void refuse(httplib::Response& response, int status, const char* reason)
{
    response.status = status;
    response.set_content(reason, "text/plain");
}

bool isText(const Json& object, const char* key)
{
    return object.contains(key) && object.at(key).is_string();
}

} // namespace

bool IsReport(const std::string& json)
{
    const Json report = Json::parse(json, nullptr, false);
    // The order matters: at() throws on a value that is not an object or lacks the key, so both
    // are ruled out first.
    if (report.is_discarded() || !report.is_object() || !isText(report, "username")
        || !report.contains("attachments")) {
        return false;
    }
    const Json& attachments = report.at("attachments");
    if (!attachments.is_array() || attachments.size() != 1 || !attachments[0].is_object()) {
        return false;
    }
    const Json& attachment = attachments[0];
    // The array must be exactly ["text"]; a further entry makes the report fail.
    return isText(attachment, "fallback") && isText(attachment, "text") && isText(attachment, "title")
        && attachment.contains("mrkdwn_in") && attachment.at("mrkdwn_in") == Json::array({"text"});
}

FeedbackSink::FeedbackSink(ServicesDatabase& database)
    : m_database(database)
{
}

void FeedbackSink::Register(httplib::Server& server)
{
    // Both handlers hold this, so the sink has to outlive the server's use of them.
    server.Post(
        Route, [this](const httplib::Request& request, httplib::Response& response) { post(request, response); });
    server.Get(Route, [this](const httplib::Request&, httplib::Response& response) { list(response); });
}

void FeedbackSink::post(const httplib::Request& request, httplib::Response& response)
{
    if (!request.is_multipart_form_data()) {
        refuse(response, 415, "expected multipart/form-data");
        return;
    }
    if (!request.has_file("json") || !request.has_file("data")) {
        refuse(response, 400, "expected the fields json and data");
        return;
    }
    const std::string& report = request.get_file_value("json").content;
    const std::string& data = request.get_file_value("data").content;
    if (report.size() > ReportLimit || data.size() > DataLimit) {
        refuse(response, 413, "upload too large");
        return;
    }
    if (!IsReport(report)) {
        refuse(response, 400, "json is not a report");
        return;
    }
    const auto now
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    try {
        m_database.AddFeedback({now.count(), report, data});
    } catch (const std::exception&) {
        refuse(response, 500, "internal error");
        return;
    }
    response.status = 200;
    response.set_content("ok", "text/plain");
}

void FeedbackSink::list(httplib::Response& response)
{
    Json uploads = Json::array();
    try {
        for (const ServicesDatabase::Feedback& upload : m_database.FeedbackUploads()) {
            // Only the size of the data is sent, not its bytes. A stored report that does not
            // parse throws, and the whole list is then answered with 500.
            uploads.push_back({{"received", upload.Received}, {"report", Json::parse(upload.Report)},
                {"dataBytes", upload.Data.size()}});
        }
    } catch (const std::exception&) {
        refuse(response, 500, "internal error");
        return;
    }
    response.status = 200;
    response.set_content(Json{{"uploads", uploads}}.dump(), "application/json");
}

} // namespace Devserver

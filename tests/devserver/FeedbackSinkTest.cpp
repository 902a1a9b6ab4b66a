/*
 * Sends feedback uploads to a live server as multipart forms and reads them back through its
 * listing. Two good uploads go first, then five that must be refused, and the final list must show
 * exactly the first two in the order sent.
 */
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "devserver/FeedbackSink.h"
#include "devserver/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace {

using Json = nlohmann::json;

const std::string Report
    = R"({"username":"app VOC","attachments":[{"fallback":"app VOC","text":"`[email]` : a\n","title":"Hi","mrkdwn_in":["text"]}]})";

httplib::MultipartFormDataItems form(const std::string& json, const std::string& data)
{
    // The data field carries a file name and a binary type, the json field neither.
    return {{"json", json, "", ""}, {"data", data, "data", "application/octet-stream"}};
}

} // namespace

TEST(FeedbackSink, KeepsAReportAndItsSaveWithItsTimeAndRefusesEverythingElse)
{
    const TestSupport::TempDir dir;
    Devserver::ServicesServer server(dir.Path() / "services.db", 0);
    httplib::Client client("127.0.0.1", server.Port());

    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end.
    const auto sent = client.Post("/dev/voc/", form(Report, std::string("\x00\x01", 2)));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->status, 200);
    const auto empty = client.Post("/dev/voc/", form(Report, ""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 200) << "no save yet";

    // One byte over the limit, the smallest size that must be refused.
    const std::string oversize(Devserver::FeedbackSink::DataLimit + 1, 'x');
    // The requests are sent while this array is built, before any of their statuses is checked.
    const struct {
        const char* what;
        httplib::Result result;
        int status;
    } refused[] = {
        {"data over 1 MiB", client.Post("/dev/voc/", form(Report, oversize)), 413},
        {"json no report", client.Post("/dev/voc/", form(R"({"username":"x"})", "")), 400},
        {"json no JSON", client.Post("/dev/voc/", form("not json", "")), 400},
        {"no data field", client.Post("/dev/voc/", httplib::MultipartFormDataItems{{"json", Report, "", ""}}), 400},
        {"no form", client.Post("/dev/voc/", Report, "application/json"), 415},
    };
    for (const auto& [what, result, status] : refused) {
        ASSERT_TRUE(result) << what;
        EXPECT_EQ(result->status, status) << what;
    }

    const auto listed = client.Get("/dev/voc/");
    ASSERT_TRUE(listed);
    const Json uploads = Json::parse(listed->body).at("uploads");
    // The count would be higher if a refused upload had been stored.
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].at("report").at("attachments")[0].at("title"), "Hi");
    EXPECT_EQ(uploads[0].at("dataBytes"), 2);
    EXPECT_EQ(uploads[1].at("dataBytes"), 0);
    EXPECT_GT(uploads[0].at("received").get<std::int64_t>(), 1700000000);
}

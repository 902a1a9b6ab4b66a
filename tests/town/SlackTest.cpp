/*
 * Checks the reports that Slack builds and sends: their text, their JSON body and the form upload
 * with a file. addParam collects the caller's lines, Text puts the player's progress below them,
 * Body wraps the text in an attachment, and Push sends the report to the address that the settings
 * hold. The fixture gives the progress fixed values so that the text can be compared literally,
 * and the upload test receives the request on a loopback server.
 */
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/BattleTowerStatus.h"
#include "data/CommonStatus.h"
#include "framework/model/QMJson.h"
#include "framework/model/Util.h"
#include "platform/config/Settings.h"
#include "platform/http/HttpClient.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/town/TownFixture.h"
#include "town/Slack.h"

namespace {

using Model::Slack;

// Status, settings and device outlive a test, so SetUp fixes the values that the report prints and
// TearDown puts back those that a later test could trip over.
class SlackTest : public TownTests::TownFixture {
protected:
    void SetUp() override
    {
        TownFixture::SetUp();
        Model::CommonStatus& common = Model::CommonStatus::Instance();
        common.Level.SetValue(0);
        common.HardFloor.SetValue(0);
        common.HellFloor.SetValue(0);
        common.MagicStone.SetValue(12345);
        common.CMagicStone.SetValue(0);
        common.TotalPlayTimeInSecond.SetValue(3725.9);
        Model::BattleTowerStatus::Instance().LastClearFloor.SetValue(6);
        Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
    }
    void TearDown() override
    {
        TownFixture::TearDown();
        Platform::Device::SetInstance(nullptr);
        Model::BattleTowerStatus::Instance().LastClearFloor.SetValue(0);
        // Done here rather than in the upload test, so that it happens even when an ASSERT leaves
        // that test early.
        Platform::Settings::Instance().Set(Slack::FeedbackSetting, "https://feedback.valorkeep.example");
    }

    // Returns the text of the first attachment. A body that does not parse gives a marker string
    // instead, so the caller's comparison fails with a readable value and not with a null access.
    static std::string AttachmentText(const std::string& body)
    {
        const auto json = QMModel::QMJson::ParseJson(body);
        if (json == nullptr) {
            return "(no JSON)";
        }
        return std::get<std::unique_ptr<QMModel::QMJson>>(json->GetList("attachments")->Items.at(0))->GetString("text");
    }
};

} // namespace

// The fixed block: no hard or hell line while those are at floor 0, floors shown from 1, play time as whole
// minutes and the seconds left, not padded; then the ids (no cloud id before a sign-in).
TEST_F(SlackTest, TheReportTextIsTheCallersLinesThenThePlayersProgressAndIds)
{
    // The fixture's 3725.9 seconds print as 62:5, since 62 × 60 = 3720 leaves 5.9 and the fraction
    // is dropped. The tower's last cleared floor, 6, prints as 7.
    Slack report;
    ASSERT_TRUE(report.addParam("email", "a@b.example"));
    const std::string fixed = "`[Normal Dungeon]` : 1\n`[Tower]` : 7\n`[Gem]` : 12,345\n`[Consumed Gem]` : 0\n"
                              "`[PlayTime]` : 62:5\n`[AppVersion]` : 1\n`[os]` : and\n`[UUID]` : "
        + QMModel::Util::GetUniqueID() + "\n`[CloudId]` : \n";
    EXPECT_EQ(report.Text(), "`[email]` : a@b.example\n" + fixed);

    Model::CommonStatus::Instance().HardFloor.SetValue(3);
    EXPECT_NE(report.Text().find("`[Hard Dungeon]` : 4\n"), std::string::npos);
    EXPECT_EQ(report.Text().find("Hell Dungeon"), std::string::npos);
}

TEST_F(SlackTest, QuotesAndLineBreaksKeepTheBodyValidAndAKeyGivenTwiceSpoilsTheReport)
{
    Slack report;
    report.addParam("say \"hi\"", "a\\b\nc");
    const std::string body = report.Body(Slack::Channel::VOC, "t\"itle");
    const auto json = QMModel::QMJson::ParseJson(body);
    ASSERT_NE(json, nullptr) << body;
    EXPECT_EQ(json->GetString("username"), "zadaradeve VOC");
    EXPECT_TRUE(AttachmentText(body).starts_with("`[say \"hi\"]` : a\\b\nc\n"));

    // The channel has an address here, so the null from Push cannot be put down to an empty
    // setting; the repeated key is the cause.
    Platform::Settings::Instance().Set(Slack::LogSetting, "http://127.0.0.1:9/never");
    EXPECT_FALSE(report.addParam("say \"hi\"", "again"));
    EXPECT_EQ(report.Push(Slack::Channel::Log, "title"), nullptr);
    Platform::Settings::Instance().Set(Slack::LogSetting, "");
}

// The feedback upload: the report as the form's "json" field and the save image as its "data" file, to the feedback
// service's own address.
TEST_F(SlackTest, TheUploadSendsTheReportAndTheDataAsAFormToTheFeedbackService)
{
    // The handler writes these on a server thread and the test reads them, hence the lock. They
    // are declared before the server so that they outlive its handler.
    std::mutex lock;
    std::string json;
    std::string data;
    std::string path;
    TestSupport::LoopbackHttpServer service([&](httplib::Server& server) {
        server.Post(R"(/dev/voc/)", [&](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard guard(lock);
            path = request.path;
            json = request.get_file_value("json").content;
            data = request.get_file_value("data").content;
            response.set_header("Connection", "close");
        });
    });
    Platform::Settings::Instance().Set(Slack::FeedbackSetting, service.Url(""));
    Slack report;
    report.addParam("email", "a@b.example");
    const auto request = report.Push(Slack::Channel::VOC, "The message", {0x00, 0x01, 0xFF});
    ASSERT_NE(request, nullptr);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The 20 second limit turns a lost request into failed checks instead of a test that hangs.
    while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) {
        Platform::HttpClient::Instance().Poll();
    }
    const std::lock_guard guard(lock);
    EXPECT_EQ(path, "/dev/voc/");
    // The length is given because a plain literal would end at the zero byte; that byte shows that
    // the upload carries the data by length.
    EXPECT_EQ(data, std::string("\x00\x01\xFF", 3));
    const auto body = QMModel::QMJson::ParseJson(json);
    ASSERT_NE(body, nullptr) << json;
    EXPECT_TRUE(AttachmentText(json).starts_with("`[email]` : a@b.example\n"));
}

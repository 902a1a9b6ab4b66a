/*
 * Sends feedback forms to a local HTTP server and checks both what arrives and what the form
 * reports. Submit either refuses on the spot, for a coupon word, an untouched placeholder or an
 * upload still under way, or it starts an upload, which `finish` carries on by polling the form
 * and the HTTP client in turn. The server's handler stores the two parts of an upload and replies
 * with a status the test picks, so a test can make one upload fail and the next succeed.
 */
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/model/QMJson.h"
#include "platform/config/Settings.h"
#include "platform/http/HttpClient.h"
#include "services/FeedbackForm.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/town/TownFixture.h"
#include "town/Slack.h"

using Model::FeedbackForm;
using Outcome = Model::FeedbackForm::Outcome;

namespace {

struct Upload {
    std::string json;
    std::string data;
};

// The feedback service on the loopback: it keeps each upload and answers with `status`.
class FeedbackFormTest : public TownTests::TownFixture {
protected:
    void SetUp() override
    {
        TownFixture::SetUp();
        Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
        Platform::Settings::Instance().Set(Model::Slack::FeedbackSetting, service.Url(""));
        Platform::Settings::Instance().Set(FeedbackForm::CouponWordSetting, "KEEPERS");
    }
    void TearDown() override
    {
        // The settings outlive the fixture, so the address of this test's server must not stay in
        // them.
        Platform::Settings::Instance().Set(Model::Slack::FeedbackSetting, "https://feedback.valorkeep.example");
        TownFixture::TearDown();
        Platform::Device::SetInstance(nullptr);
    }

    // Polls until the upload is done.
    static std::optional<bool> finish(FeedbackForm& form)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::optional<bool> done;
        // A finished upload gives a value even when it failed, so `false` ends the loop just as
        // `true` does. If 20 seconds pass first, the result is still empty, which equals neither
        // and fails the comparison in the test.
        while (!(done = form.Poll()) && std::chrono::steady_clock::now() < giveUp) {
            Platform::HttpClient::Instance().Poll();
        }
        return done;
    }

    std::vector<Upload> uploads()
    {
        const std::lock_guard guard(lock);
        return received;
    }

    // The handler runs on the server's thread while the test reads on its own, so `received` is
    // touched only under this lock and `uploads` hands out a copy.
    std::mutex lock;
    std::vector<Upload> received;
    int status = 200;
    // Declared last, so that the server is destroyed before the members its handler uses.
    TestSupport::LoopbackHttpServer service{[this](httplib::Server& server) {
        server.Post("/dev/voc/", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard guard(lock);
            received.push_back({request.get_file_value("json").content, request.get_file_value("data").content});
            response.status = status;
            response.set_header("Connection", "close");
        });
    }};
};

} // namespace

TEST_F(FeedbackFormTest, OnePressSendsTheMessageAndAddressWithAnEmptySaveAndASecondPressWaitsForIt)
{
    FeedbackForm form;
    ASSERT_EQ(form.Submit("  It \"crashed\"\ntwice ", " me@mail.example"), Outcome::Sending);
    EXPECT_EQ(form.Submit("Again", "me@mail.example"), Outcome::Busy);
    EXPECT_EQ(finish(form), true);
    EXPECT_FALSE(form.Pending());

    const std::vector<Upload> sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data, "") << "no save made yet";
    const auto body = QMModel::QMJson::ParseJson(sent[0].json);
    ASSERT_NE(body, nullptr) << sent[0].json;
    const auto& attachment = std::get<std::unique_ptr<QMModel::QMJson>>(body->GetList("attachments")->Items.at(0));
    EXPECT_EQ(attachment->GetString("title"), "It \"crashed\"\ntwice");
    EXPECT_TRUE(attachment->GetString("text").starts_with("`[email]` :  me@mail.example\n"));

    EXPECT_EQ(form.Submit("Once more", ""), Outcome::Sending) << "sendable again once done";
    EXPECT_EQ(finish(form), true);
    EXPECT_EQ(uploads().size(), 2u);
}

TEST_F(FeedbackFormTest, TheCouponWordInEitherFieldAndTheUntouchedPlaceholderSendNothing)
{
    // The coupon word is matched trimmed and in any letter case, and it wins over the placeholder:
    // " keepers " as the address counts although the message is still "Message". A message of
    // nothing but spaces is treated like the placeholder.
    const struct {
        const char* message;
        const char* email;
        Outcome outcome;
    } cases[] = {
        {"Message", " keepers ", Outcome::Coupon},
        {"  KeePers", "me@mail.example", Outcome::Coupon},
        {"Message", "me@mail.example", Outcome::Placeholder},
        {"   ", "me@mail.example", Outcome::Placeholder},
    };
    for (const auto& [message, email, outcome] : cases) {
        FeedbackForm form;
        EXPECT_EQ(form.Submit(message, email), outcome) << message << "|" << email;
        EXPECT_FALSE(form.Pending());
    }
    EXPECT_EQ(FeedbackForm::CouponWord(), "KEEPERS");
    EXPECT_TRUE(uploads().empty());
}

TEST_F(FeedbackFormTest, AFailedUploadLeavesTheFormReadyToSendAgain)
{
    status = 500;
    FeedbackForm form;
    ASSERT_EQ(form.Submit("Hello", "me@mail.example"), Outcome::Sending);
    EXPECT_EQ(finish(form), false);
    EXPECT_FALSE(form.Pending());
    status = 200;
    ASSERT_EQ(form.Submit("Hello", "me@mail.example"), Outcome::Sending);
    EXPECT_EQ(finish(form), true);
    // The failed attempt reached the server too, so it is counted here.
    EXPECT_EQ(uploads().size(), 2u);
}

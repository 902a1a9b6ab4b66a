/*
 * Runs the town's popups through real taps and key events: the block popup that asks for a number,
 * its report to a webhook, and the popup that hurries a building along. The fixture starts a new
 * town inside a UI harness and polls the HTTP client on every frame, so requests move on only
 * while frames run. The touch timer is one shared object, so its block is lifted before and after
 * each test. Popup state is read from labels and fields, the timer's from its count of time
 * without a touch.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiHarness.h"
#include "tests/town/LocalServices.h"
#include "tests/town/TownFixture.h"
#include "tests/town/TownLinkFakes.h"
#include "town/BuildingTouchPopup.h"
#include "town/MacroBlockPopup.h"
#include "town/Slack.h"
#include "town/StoreBrakerModel.h"
#include "town/TownPopups.h"

using Json = nlohmann::json;
using Model::Land;
using Model::StoreBrakerModel;
using View::BuildingTouchPopup;
using View::MacroBlockPopup;
using View::PopupManager;

namespace {

// Where the block popup's field and confirm button sit, in widget space (the popup is centred).
struct Point {
    float x;
    float y;
};
constexpr Point InputField{0, -115};
constexpr Point SubmitButton{0, -212};

// A new town in a scene with the widget toolkit, the English texts and the town's popups.
class TownPopupsTest : public TownTests::TownFixture {
protected:
    // Does not call the base set-up, which would make a plain engine; it makes the UI harness
    // itself and then starts the town on it. Preferences and device must exist before either of
    // them.
    void SetUp() override
    {
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
        Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
        engine = std::make_unique<TestSupport::UiHarness>();
        StartNewTown();
        // As the town panels register them when they are built.
        View::RegisterTownPopups();
        engine->Loop().AddFrameService([] { Platform::HttpClient::Instance().Poll(); });
        Model::LocaleManager::Reset();
        Model::TextManager::Reset();
        Model::TextManager::Instance().LoadScript(1);
        Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
        // The timer outlives each test, so a block left by an earlier one would make it ignore
        // touches here.
        breaker.MacroBlockClosed();
    }
    void TearDown() override
    {
        // The webhook test writes an address into the shared settings; the copy taken at
        // construction undoes that.
        Platform::Settings::Instance() = m_savedSettings;
        // The harness is deleted as what it was made as, after the town's hooks are back to their defaults.
        std::unique_ptr<TestSupport::UiHarness> ui(static_cast<TestSupport::UiHarness*>(engine.release()));
        TownFixture::TearDown();
        ui.reset();
        breaker.MacroBlockClosed();
        Model::LocaleManager::Reset();
        Model::TextManager::Reset();
        Platform::Device::SetInstance(nullptr);
        Platform::Preferences::SetInstance(nullptr);
    }

    // The cast holds because this fixture's set-up puts a UI harness into the base class's
    // pointer. It must not be used once the tear-down has released that pointer.
    TestSupport::UiHarness& Ui() { return static_cast<TestSupport::UiHarness&>(*engine); }
    void Tap(Point at) { Ui().Tap(at.x, at.y); }
    // Enough frames for a popup's animation and the dim to end.
    void Settle() { engine->RunFrames(24); }
    // Into the focused field, one event a frame.
    void Send(const Engine::InputEvent& event)
    {
        Ui().Touches().Send(event);
        engine->RunFrames();
    }
    void Type(const std::string& text) { Send({.kind = Engine::InputEvent::Kind::Text, .text = text}); }
    void Press(Engine::InputEvent::EditKey key) { Send({.kind = Engine::InputEvent::Kind::Edit, .edit = key}); }
    // A missing label comes back as a text with its name, so the comparison fails with a readable
    // message instead of crashing.
    static std::string LabelText(View::PopupBase& popup, const std::string& name)
    {
        UI::Label* label = View::PopupPrefabs::FindLabel(popup.Owner(), name);
        return label != nullptr ? label->Text() : "(no label " + name + ")";
    }
    // Pass only a block popup: the cast is not checked.
    static std::string FieldText(View::PopupBase& popup)
    {
        const UI::TextField* input = static_cast<MacroBlockPopup&>(popup).Input;
        return input != nullptr ? input->Text() : "(no field)";
    }
    static void SaveScreenshot(TestSupport::UiHarness& ui, const std::string& name)
    {
        const std::filesystem::path folder = TestSupport::ScreenshotFolder();
        ui.Loop().SaveScreenshot(folder / ("valorkeep-" + name + ".png"));
    }

    StoreBrakerModel& breaker = StoreBrakerModel::Instance();
    TownTests::LocalServices m_services;

private:
    // Copied when the fixture is constructed, before a test can change the settings.
    const Platform::Settings m_savedSettings = Platform::Settings::Instance();
};

TEST_F(TownPopupsTest, TheBlockIsOnlyRaisedWhenItsPopupIsMadeAndLiftsOnlyOnItsCode)
{
    // While another popup is being made no popup can be: the block is not raised and touches still count.
    PopupManager::instance().PopupUseTouchImpossible = true;
    MacroBlockPopup::Show();
    EXPECT_FALSE(MacroBlockPopup::IsShowing());
    // With no block up, a touch clears the fifty at once. The same two calls further down give 50
    // while the block stands.
    breaker.addTime(50);
    breaker.ResetTiming();
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);
    PopupManager::instance().PopupUseTouchImpossible = false;
    Settle();

    // Scripts the popup's number as 4321, so the test knows which code to type. The usual source
    // is put back once the popup is up.
    Platform::Random::SetInstance(std::make_unique<Platform::ScriptedRandom>(std::initializer_list<int>{4321}));
    MacroBlockPopup::Show();
    Settle();
    Platform::Random::SetInstance(nullptr);
    ASSERT_TRUE(MacroBlockPopup::IsShowing());
    View::PopupBase* popup = PopupManager::instance().TopPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(static_cast<MacroBlockPopup*>(popup)->Number->Text(), "4321");

    // The back key, a wrong number and a number with a digit too many leave it up; touches stay ignored.
    using Key = Engine::InputEvent::EditKey;
    PopupManager::instance().AndroidBackKeyPopupCheck();
    Tap(InputField);
    // One digit off. Submitting it keeps both text and focus, so the backspace leaves 432 and
    // typing 10 makes 43210: the right code with a digit too many.
    Type("4322");
    Press(Key::Submit);
    Press(Key::Backspace);
    Type("10");
    EXPECT_EQ(FieldText(*popup), "43210");
    SaveScreenshot(Ui(), "macro-block");
    Tap(SubmitButton);
    Settle();
    EXPECT_TRUE(MacroBlockPopup::IsShowing());
    EXPECT_EQ(PopupManager::instance().PopupOpenCount(), 1);
    // Time still adds up under the block, but the reset is ignored, so the fifty stays.
    breaker.addTime(50);
    breaker.ResetTiming();
    EXPECT_EQ(breaker.NoTouchSpendTime(), 50);

    // The tap on the button came in between, so the field is tapped again before the backspace
    // takes 43210 back to 4321.
    Tap(InputField);
    Press(Key::Backspace);
    EXPECT_EQ(FieldText(*popup), "4321");
    Press(Key::Submit);
    Settle();
    EXPECT_FALSE(MacroBlockPopup::IsShowing());
    EXPECT_EQ(PopupManager::instance().PopupOpenCount(), 0);
    // With the block lifted, a touch counts again and clears the fifty kept from before.
    breaker.ResetTiming();
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);
}

TEST_F(TownPopupsTest, TheBlockIsReportedWithItsFieldsAtTheLocalWebhookSink)
{
    // Points the report at the local service, so the post can be read back here.
    Platform::Settings::Instance().Set(Model::Slack::MacroUsersSetting, m_services.WebhookUrl("MacroUsers"));
    Model::CommonStatus& common = Model::CommonStatus::Instance();
    // Spending 40 of the 250 gems leaves 210 and records 40 as used, the two figures expected in
    // the report.
    SetWallet(0, 250);
    common.MagicStone.Sub(40);
    common.SetIsPurchasedUser(false);
    MacroBlockPopup::Show();
    ASSERT_TRUE(MacroBlockPopup::IsShowing());
    // Showing the popup only starts the request; frames must run until the post arrives.
    ASSERT_TRUE(engine->RunUntil([&] { return !m_services.WebhookPosts("MacroUsers").empty(); }));

    const std::vector<std::string> kept = m_services.WebhookPosts("MacroUsers");
    ASSERT_EQ(kept.size(), 1u);
    const Json post = Json::parse(kept[0]);
    const Json& attachment = post.at("attachments").at(0);
    EXPECT_EQ(attachment.at("title"), "Macro blocked");
    // Only the beginning is compared; what follows the dungeon heading is left open.
    EXPECT_TRUE(attachment.at("text").get<std::string>().starts_with(
        "`[IsPurchased]` : False\n`[Gem]` : 210\n`[Used Gem]` : 40\n`[Normal Dungeon]` : "));
    EXPECT_EQ(post.at("username"), "zadaradeve MacroUsers");
}

TEST_F(TownPopupsTest, TouchesHurryTheBuildTheLabelFollowsTheClockAndTheTutorialWaitsForTheStore)
{
    constexpr int Store = 5;
    Model::LandStatus& lands = Model::LandStatus::Instance();
    // The label shows whole seconds, so 3.5 s of building reads as 3s.
    const int index = lands.BuyStoreOnNewLand(Store, 3.5f);
    Land& land = lands.getLand(index);
    ASSERT_EQ(land.getState(), Land::State::UnderContruction);
    const TownTests::FakeTownEffects effects;
    const TownTests::FakeTownTutorial tutorial;

    ASSERT_TRUE(BuildingTouchPopup::Open(Store));
    Settle();
    BuildingTouchPopup* popup = BuildingTouchPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelText(*popup, "RemainTime"), "3s until it's built\nTap to hurry the builders along!");
    SaveScreenshot(Ui(), "building-touch");

    // One tap does two things: it clears the thirty seconds without a touch and takes the label
    // from 3s to 2s.
    breaker.addTime(30);
    Ui().Tap(0, 0);
    EXPECT_EQ(breaker.NoTouchSpendTime(), 0);
    EXPECT_EQ(LabelText(*popup, "RemainTime"), "2s until it's built\nTap to hurry the builders along!");
    // The construction clock shows too.
    lands.DoConstruction(1);
    // The clock changes only the land; the popup picks the new time up on the next frame.
    engine->RunFrames(1);
    EXPECT_EQ(land.RemainSecond(), 1);
    EXPECT_EQ(LabelText(*popup, "RemainTime"), "1s until it's built\nTap to hurry the builders along!");

    // The tutorial holds the popup until the store stands.
    popup->ClosePopup();
    Settle();
    ASSERT_EQ(BuildingTouchPopup::Instance(), popup);
    Ui().Tap(0, 0);
    // Away from the middle, to show that a touch elsewhere on the screen counts too. This one
    // completes the store.
    Ui().Tap(500, 300);
    EXPECT_EQ(land.getState(), Land::State::Store);
    EXPECT_EQ(effects.fireworks, (std::vector<Engine::Vector3>{{0, 0, 3600}}));
    EXPECT_EQ(LabelText(*popup, "RemainTime"), "Construction complete!\nThe new store is open for business!");
    // A touch on a standing store only plays the touch effect.
    Ui().Tap(0, 0);
    EXPECT_EQ(effects.fireworks.size(), 1u);
    // The four taps of this test: one early, two that finish the store and one on the finished
    // store. The fireworks stay at one.
    EXPECT_EQ(effects.touches, 4);
    EXPECT_EQ(LabelText(*popup, "RemainTime"), "Construction complete!\nThe new store is open for business!");

    // The tutorial is still running, so it is the finished store that lets the popup close now.
    popup->ClosePopup();
    Settle();
    EXPECT_EQ(BuildingTouchPopup::Instance(), nullptr);
    EXPECT_EQ(PopupManager::instance().PopupOpenCount(), 0);
}

} // namespace

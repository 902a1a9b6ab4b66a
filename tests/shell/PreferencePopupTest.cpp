/*
 * Opens the settings popup in a scene with a sound manager, taps its controls at fixed positions
 * and checks what each tap changes. A change can show in the saved record (CommonStatus), the
 * stored preferences, the recorded sounds and the fakes for device, rankings, review, shop and
 * town. The record is shared by the whole process, so the fixture switches music and effects on
 * before each test and resets it afterwards. Tests that press the back key or restart also need a
 * director, which is made on request together with a data manager that only counts resets.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "data/text/ITranslatable.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "framework/model/IDataManagerBase.h"
#include "platform/config/Settings.h"
#include "platform/prefs/Preferences.h"
#include "shell/Director.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/popup/YesOrNoPopup.h"
#include "shell/settings/LanguageChangePopup.h"
#include "shell/settings/PreferencePopup.h"
#include "shell/sound/SoundManager.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeShellLinks.h"
#include "tests/support/LogCapture.h"

namespace {

using Event = Platform::RecordingAudio::Event;
using Model::SupportedLanguages;
using View::LanguageChangePopup;
using View::PreferencePopup;

// Where the controls sit, in widget space.
struct Point {
    float x;
    float y;
};
constexpr Point MusicSwitch{-300, 132};
constexpr Point EffectSwitch{50, 132};
constexpr Point OptimizeSwitch{400, 132};
constexpr Point StoreButton{-393, -18};
constexpr Point ReviewButton{-131, -18};
constexpr Point CouponButton{131, -18};
constexpr Point LanguageButton{393, -18};
constexpr Point SaveButton{-393, -126};
constexpr Point VocButton{131, -126};
constexpr Point RestartButton{393, -126};
// Buttons are numbered from 1 and fill two columns row by row, 106 apart downwards: button 1 is at
// (-165, 150), and button 8 (i = 7, row 3) at (165, -168).
Point languageButton(int number)
{
    const int i = number - 1;
    return {i % 2 == 0 ? -165.0f : 165.0f, 150.0f - static_cast<float>(i / 2) * 106.0f};
}

// Offline, and remembers the store pages it was asked to open.
class StoreDevice final : public TestSupport::FakeDevice {
public:
    std::vector<std::string> opened;
    void OpenStoreLink(const std::string& address) override { opened.push_back(address); }
};

// Never ready, so the director does not sign in; counts the game resets and outlives scene loads.
class ResettingDataManager final : public QMModel::IDataManagerBase {
public:
    int resets = 0;
    // The director asks this before it signs in.
    bool isInitialized() override { return false; }
    void ResetGame() override { ++resets; }
    std::int32_t Version() override { return 1; }
    void InitDataAsFirstPlay() override { }
    void DestroyDataManager() override { }

protected:
    // Keeps the object through the load of the next scene, so its count can still be read after a
    // restart.
    void Awake() override { Owner().DontDestroyOnLoad(); }
};

// Counts the language switches that reach the translators.
class CountingTranslator final : public Model::ITranslatable {
public:
    int applied = 0;
    void ApplyTranslate() override { ++applied; }
};

class PreferencePopupTest : public ShellTest::ShellFixture {
protected:
    PreferencePopupTest()
    {
        auto device = std::make_unique<StoreDevice>();
        device->reachesInternet = false;
        // The device is owned by Platform::Device from the next line on; this pointer only reads
        // what it recorded and is good while that device stays installed.
        m_device = device.get();
        Platform::Device::SetInstance(std::move(device));
        // Both switches are set before the sound manager is made, so it starts with music and
        // effects on.
        status().PlayBGM.SetValue(1);
        status().PlayEffect.SetValue(1);
        sound = &Ui().Object("SoundManager").AddComponent<View::SoundManager>();
        Frames(1);
        // Drops what the sound manager played on its first frame, so a test hears only what it
        // caused itself.
        Audio().ClearEvents();
    }
    ~PreferencePopupTest() override
    {
        status().Reset();
        // Restart leaves the time scale at 0, and it is global: without this the next test would
        // start with its game time stopped.
        Engine::Time::SetTimeScale(1);
    }

    static Model::CommonStatus& status() { return Model::CommonStatus::Instance(); }
    static Platform::Preferences& prefs() { return Platform::Preferences::Instance(); }

    PreferencePopup& open()
    {
        // Opens through the popup's own entry point and waits until it has settled, so that taps
        // reach its controls.
        PreferencePopup* popup = PreferencePopup::Open();
        EXPECT_NE(popup, nullptr);
        Settle();
        return *popup;
    }
    void tap(Point at) { Ui().Tap(at.x, at.y); }
    void closeAll()
    {
        Popups().CloseAllPopup();
        Settle();
    }
    Director& director()
    {
        // The data manager is made before the director, so it is in the scene when the director
        // runs its first frame.
        dataManager = &Ui().Object("DataManager").AddComponent<ResettingDataManager>();
        Director& made = Ui().Object("Director").AddComponent<Director>();
        Frames(1);
        return made;
    }
    // The sounds asked for since the last call.
    std::vector<std::string> sounds()
    {
        std::vector<std::string> heard;
        for (const Event& event : Audio().Events()) {
            if (event.kind == Event::Kind::Play) {
                // The volume is cut, not rounded, to three characters: 0.3 prints as 0.300000 and
                // becomes "0.3".
                heard.push_back(
                    "play " + event.clip + (event.loop ? " loop " : " ") + std::to_string(event.volume).substr(0, 3));
            } else if (event.kind == Event::Kind::Stop) {
                heard.push_back("stop " + event.clip);
            }
        }
        // Reading empties the record, so a call with its result unused throws away what was heard
        // so far.
        Audio().ClearEvents();
        return heard;
    }

    StoreDevice* m_device = nullptr;
    View::SoundManager* sound = nullptr;
    ResettingDataManager* dataManager = nullptr;
    TestSupport::FakeShellRankings rankings;
    TestSupport::FakeShellReview review;
    TestSupport::FakeShellShopTab shop;
    TestSupport::FakeShellTown town;
    TestSupport::LogCapture log;
};

TEST_F(PreferencePopupTest, OpeningShowsTheSettingsWithoutChangingThemAndStoresTheMusicSwitchForTheTitle)
{
    // Music off and optimise on differ from what the fixture and a fresh store give, so the
    // switches must have read them.
    status().PlayBGM.SetValue(0);
    Model::CommonStatus::SetOptimizeMode(true);
    // Makes sure that the "BGM" found below was written by the opening and not left from before.
    ASSERT_FALSE(prefs().HasKey("BGM"));
    PreferencePopup& popup = open();
    EXPECT_FALSE(popup.BGM->Value());
    EXPECT_TRUE(popup.Effect->Value());
    EXPECT_TRUE(popup.Optimize->Value());
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(prefs().GetInt("BGM", -1), 0);
    EXPECT_EQ(status().PlayBGM.Value(), 0);
    EXPECT_EQ(status().PlayEffect.Value(), 1);
    EXPECT_TRUE(sounds().empty()) << "showing the switches is no change of them";
    EXPECT_EQ(popup.UUID->Text(), "ID : unknown");
    EXPECT_EQ(popup.CloudUUID->Text(), "CloudID : ") << "not signed in to the game services";
    // Opening hides the rankings badge, once.
    EXPECT_EQ(rankings.badge, std::vector<bool>{false});
    EXPECT_FALSE(log.Contains("Unknown Text Key"));
}

TEST_F(PreferencePopupTest, EachSwitchWritesTheSavedRecordAndTheStoredPreferences)
{
    struct Case {
        const char* name;
        // Runs after the common starting state is set and before the popup opens, so the popup
        // shows the changed state.
        std::function<void()> before;
        Point tapped;
        // The three numbers are the state after the tap; only the tapped switch may differ from
        // the state before it.
        int playBGM;
        int playEffect;
        int optimize;
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases{
        {"music off", [] {}, MusicSwitch, 0, 1, 0, {"stop Sound/bgm1"}},
        {"music on", [] { status().PlayBGM.SetValue(0); }, MusicSwitch, 1, 1, 0, {"play Sound/bgm1 loop 0.3"}},
        {"effects off", [] {}, EffectSwitch, 1, 0, 0, {}},
        {"effects on", [] { status().PlayEffect.SetValue(0); }, EffectSwitch, 1, 1, 0, {}},
        {"optimise on", [] {}, OptimizeSwitch, 1, 1, 1, {}},
        {"optimise off", [] { Model::CommonStatus::SetOptimizeMode(true); }, OptimizeSwitch, 1, 1, 0, {}},
        // Only the town's tune stops; the tower's plays on until the next change of music.
        {"music off in the tower", [this] { sound->ChangeBGM(View::GameState::InTower); }, MusicSwitch, 0, 1, 0,
            {"stop Sound/bgm1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record and the preferences carry over from one case to the next, so each case starts
        // again from music on, effects on and optimise off.
        status().PlayBGM.SetValue(1);
        status().PlayEffect.SetValue(1);
        Model::CommonStatus::SetOptimizeMode(false);
        c.before();
        open();
        // Discards what setting up and opening made audible; only the tap's own sounds are
        // compared below.
        sounds();
        tap(c.tapped);
        EXPECT_EQ(status().PlayBGM.Value(), c.playBGM);
        EXPECT_EQ(status().PlayEffect.Value(), c.playEffect);
        EXPECT_EQ(prefs().GetInt("Optimize", -1), c.optimize);
        EXPECT_EQ(Model::CommonStatus::OptimizeMode(), c.optimize == 1);
        // Holds for the other switches too, because opening the popup already stores the music
        // switch.
        EXPECT_EQ(prefs().GetInt("BGM", -1), c.playBGM);
        EXPECT_EQ(sounds(), c.sounds);
        closeAll();
    }
}

TEST_F(PreferencePopupTest, LanguageButtonsSwitchEveryLabelAtOnceAndTheLanguageInUseChangesNothing)
{
    PreferencePopup& settings = open();
    tap(LanguageButton);
    Settle();
    ASSERT_EQ(Popups().PopupOpenCount(), 2);
    auto* languages = dynamic_cast<LanguageChangePopup*>(Popups().TopPopup());
    ASSERT_NE(languages, nullptr);
    // Taken from the settings popup underneath, so its text shows whether labels outside the
    // language popup change too.
    const UI::Label* title = View::PopupPrefabs::FindLabel(settings.Owner(), "Title");

    for (int number = 1; number <= 8; ++number) {
        // The table counts from 0, the buttons from 1.
        const SupportedLanguages language = LanguageChangePopup::ButtonLanguages[static_cast<std::size_t>(number - 1)];
        SCOPED_TRACE(std::string(Model::LanguageName(language)));
        tap(languageButton(number));
        EXPECT_EQ(Model::LocaleManager::CurrentLanguage(), language);
        EXPECT_EQ(prefs().GetInt("CurrentLanguage", -1), static_cast<int>(language));
        EXPECT_EQ(title->Text(), Model::TextManager::Instance().Get("PreferenceTitle")) << "the popup below too";
        const auto* pressed = View::PopupPrefabs::FindChild(languages->Owner(), "Btn" + std::to_string(number));
        EXPECT_EQ(pressed->GetComponent<UI::Sprite>()->SpriteName(), LanguageChangePopup::CurrentButtonSprite);
        EXPECT_EQ(Popups().PopupOpenCount(), 2) << "the popup stays open";
    }
    const std::vector<SupportedLanguages> order(
        LanguageChangePopup::ButtonLanguages.begin(), LanguageChangePopup::ButtonLanguages.end());
    // Pins the order of the table, since the loop above takes its expected languages from that
    // same table. It also shows that the eighth and last tap left Russian in use.
    EXPECT_EQ(order,
        (std::vector<SupportedLanguages>{SupportedLanguages::English, SupportedLanguages::CN_Traditional,
            SupportedLanguages::Korean, SupportedLanguages::Germany, SupportedLanguages::CN_Simplified,
            SupportedLanguages::Indonesian, SupportedLanguages::Japanese, SupportedLanguages::Russian}));

    // Counts how often a switch of language reaches the registered translators.
    CountingTranslator counter;
    Model::TextManager::Instance().AddTranslator(-999, counter);
    const std::string before = title->Text();
    // With the key gone, finding it again proves that tapping the language in use still stores it.
    prefs().DeleteKey("CurrentLanguage");
    tap(languageButton(8));
    EXPECT_EQ(counter.applied, 0) << "the language in use: nothing is translated again";
    EXPECT_EQ(title->Text(), before);
    EXPECT_EQ(prefs().GetInt("CurrentLanguage", -1), static_cast<int>(SupportedLanguages::Russian)) << "stored again";
    // English differs from Russian, so this tap translates again, exactly once.
    tap(languageButton(1));
    EXPECT_EQ(counter.applied, 1);
    // The counter is a local object handed over by reference, so it is taken out of the text
    // manager before it goes out of scope.
    Model::TextManager::Instance().RemoveTranslator(-999);
    EXPECT_FALSE(log.Contains("Unknown Text Key"));
}

TEST_F(PreferencePopupTest, TheBackKeyClosesThePopupThroughItsOwnCloseBeforeAnyLaterLink)
{
    Director& game = director();
    std::vector<std::string> links;
    // Stands for a link that comes after the popups in the back key's chain; it records when the
    // press gets that far.
    town.editBackKey = [&] {
        links.emplace_back("edit");
        return true;
    };
    open();
    game.AndroidBackKeyAction();
    // No frame runs between the two presses, so the second one comes while the popup is still
    // closing.
    game.AndroidBackKeyAction();
    Settle();
    EXPECT_EQ(Popups().PopupOpenCount(), 0);
    EXPECT_EQ(rankings.badge, (std::vector<bool>{false, true})) << "the badge shows again, once";
    EXPECT_TRUE(links.empty()) << "the closing popup still took the second press";
    // With no popup left, the press goes on to the next link.
    game.AndroidBackKeyAction();
    EXPECT_EQ(links, std::vector<std::string>{"edit"});
}

// The popups too go with the old game: the popup manager outlives the scenes, and a settings popup left over the
// next title would take the taps meant for it.
TEST_F(PreferencePopupTest, RestartClearsThePreferencesAndThePopupsLoadsTheLogoAndReadsTheSaveAgain)
{
    // An empty scene under the name that restart loads, so the test can wait for it to become
    // active.
    Engine::SceneManager::RegisterScene("Logo", [](Engine::Scene&) {});
    director();
    prefs().SetInt("StoryShown", 1);
    open();
    tap(RestartButton);
    // Game time stops with the tap itself, before the new scene is loaded.
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // Gives the load up to 60 frames; if it takes longer, the check of the scene name fails
    // instead of the loop running on.
    for (int frame = 0; frame < 60 && Engine::SceneManager::GetActiveScene().Name() != "Logo"; ++frame) {
        Frames(1);
    }
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Logo");
    EXPECT_FALSE(prefs().HasKey("StoryShown"));
    // The pointer is still good here because the data manager's object survives the scene load.
    EXPECT_EQ(dataManager->resets, 1);
    EXPECT_EQ(Director::Find(), nullptr) << "the next town scene brings its own";
    EXPECT_EQ(Popups().PopupOpenCount(), 0);
}

TEST_F(PreferencePopupTest, TheOtherButtonsOpenTheirScreens)
{
    Platform::Settings& settings = Platform::Settings::Instance();
    // Settings are shared by the whole process, so the real page is kept here and put back after
    // the review cases.
    const std::string page = settings.GetString(PreferencePopup::StorePageSetting);
    settings.Set(PreferencePopup::StorePageSetting, "https://store.test/valorkeep");

    PreferencePopup& popup = open();
    // Screens not built yet: refused with a log line, the settings stay usable.
    for (const auto& [button, kind] : {std::pair{StoreButton, "ShopPopup"}, std::pair{CouponButton, "CouponInputPopup"},
             std::pair{VocButton, "VOCPopup"}}) {
        SCOPED_TRACE(kind);
        tap(button);
        Settle();
        // The log gathers lines over the whole test, so the popup's name in the text is what ties
        // a line to this button.
        EXPECT_TRUE(log.Contains(std::string("The popup ") + kind + " cannot be made"));
        EXPECT_EQ(Popups().PopupOpenCount(), 1);
    }
    // The shop's first tab is chosen even though its popup could not be made.
    EXPECT_EQ(shop.shopTabs, std::vector<int>{0});

    struct ReviewCase {
        const char* name;
        int induce;
        bool followUpExists;
        int induceAfter;
        bool followUpAdded;
    };
    // A tap moves 0 and 1 on to 2 and leaves 5 alone. A follow-up is added only in the first case:
    // the second already has one in the scene and the third needs none. The store page opens in
    // all three.
    for (const ReviewCase& c : {ReviewCase{"not asked yet", 0, false, 2, true},
             ReviewCase{"follow-up already there", 1, true, 2, false}, ReviewCase{"reviewed", 5, false, 5, false}}) {
        SCOPED_TRACE(c.name);
        review.followUps.clear();
        m_device->opened.clear();
        status().ReviewInduce.SetValue(c.induce);
        // A bare object with this name is enough to count as a follow-up already there.
        Engine::GameObject* existing = c.followUpExists ? &Ui().Object("ReviewViewController") : nullptr;
        tap(ReviewButton);
        EXPECT_EQ(status().ReviewInduce.Value(), c.induceAfter);
        // The follow-up goes on the settings popup's own object.
        EXPECT_EQ(review.followUps,
            c.followUpAdded ? std::vector<Engine::GameObject*>{&popup.Owner()} : std::vector<Engine::GameObject*>{});
        EXPECT_EQ(m_device->opened, std::vector<std::string>{"https://store.test/valorkeep"});
        if (existing != nullptr) {
            // Removed again so that the next case does not find it.
            existing->Destroy();
        }
    }
    settings.Set(PreferencePopup::StorePageSetting, page);

    tap(SaveButton);
    Settle();
    auto* question = dynamic_cast<View::YesOrNoPopup*>(Popups().TopPopup());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Message->Text(), Model::TextManager::Instance().Get("CloudSaveAsk"));
    // Declining closes only the question and leaves the settings popup as the one still open.
    question->Cancel();
    Settle();
    EXPECT_EQ(Popups().PopupOpenCount(), 1) << "no: nothing more";
}

} // namespace

/*
 * Checks which sounds the manager plays, on which channel and at what volume, by reading the
 * events of a recording audio output. A test starts the manager, usually empties the record with
 * played(), acts, and compares the plays and stops that follow. Sound settings, the scroll strip,
 * a tower fight, the time scale and scripted random numbers are the conditions that the tests
 * vary.
 */
#include <string>
#include <vector>

#include "data/CommonStatus.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/random/ScriptedRandom.h"
#include "shell/link/ButtonSoundLink.h"
#include "shell/sound/SoundManager.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FakeShellLinks.h"

namespace {

using Event = Platform::RecordingAudio::Event;
using View::GameState;
using View::SoundManager;
using View::SoundType;

class SoundManagerTest : public ShellTest::ShellFixture {
protected:
    // The two switches live in a status shared by the process, so they are set to on for a test
    // and reset after it. Tests that need one off change it themselves.
    SoundManagerTest()
    {
        Model::CommonStatus::Instance().PlayBGM.SetValue(1);
        Model::CommonStatus::Instance().PlayEffect.SetValue(1);
    }
    ~SoundManagerTest() override { Model::CommonStatus::Instance().Reset(); }

    // The main tune starts during this one frame. A test that wants to compare later sounds alone
    // has to call played() once after it.
    SoundManager& start()
    {
        SoundManager& sound = Ui().Object("SoundManager").AddComponent<SoundManager>();
        Frames(1);
        return sound;
    }
    // A town strip 1000 wide whose content is `contentWidth` wide, showing its front: the end lies
    // contentWidth - 1000 further on.
    QMViewController::UIReuseScrollView& strip(float contentWidth)
    {
        Engine::GameObject& town = Ui().Object("town");
        // The clip is 1000 wide around 0, so its left edge is at -500, the same place where the
        // content bounds begin.
        town.AddComponent<UI::Panel>().SetClipping({0, 0}, {1000, 200});
        auto& view = town.AddComponent<QMViewController::UIReuseScrollView>();
        view.movement = QMViewController::UIReuseScrollView::Movement::Horizontal;
        view.setBounds({-500, -100, -500 + contentWidth, 100});
        return view;
    }
    // The clips played since the last call, with their volumes.
    std::vector<std::string> played()
    {
        std::vector<std::string> clips;
        // Opens and other events are dropped from the result but cleared with the rest, so a test
        // that counts opened channels has to read Events() itself. The volume is cut to three
        // characters, 0.300000 to "0.3", which hides any further decimals.
        for (const Event& event : Audio().Events()) {
            if (event.kind == Event::Kind::Play) {
                clips.push_back(
                    event.clip + (event.loop ? " loop" : "") + " " + std::to_string(event.volume).substr(0, 3));
            } else if (event.kind == Event::Kind::Stop) {
                clips.push_back("stop " + event.clip);
            }
        }
        Audio().ClearEvents();
        return clips;
    }
};

TEST_F(SoundManagerTest, TheRulesDecideWhatIsHeard)
{
    struct Case {
        std::string name;
        bool effects;
        float stripWidth; // 0: no strip
        bool towerFight;
        SoundType sound;
        bool heard;
    };
    // The view always shows the front. With content 1050 wide the end is 50 away and counts as
    // reached; with 3000 it is 2000 away and counts as far. Monster, sword and heal sounds are
    // tried far from the end, payments at it, and a tower fight lifts both limits.
    const std::vector<Case> cases{
        {"effects off silence a click", false, 0, false, SoundType::ButtonClick, false},
        {"effects off leave music alone", false, 0, false, SoundType::GameBGM2, true},
        {"a click with effects on", true, 0, false, SoundType::ButtonClick, true},
        {"at the strip's end a payment is silent", true, 1050, false, SoundType::Payment, false},
        {"at the strip's end a monster is heard", true, 1050, false, SoundType::MonsterHit, true},
        {"far from the end a monster is silent", true, 3000, false, SoundType::MonsterHit, false},
        {"far from the end a sword is silent", true, 3000, false, SoundType::SwordAttack1, false},
        {"far from the end a heal is silent", true, 3000, false, SoundType::Heal, false},
        {"far from the end a payment is heard", true, 3000, false, SoundType::Payment, true},
        {"far from the end a click is heard", true, 3000, false, SoundType::ButtonClick, true},
        {"a tower fight hears the monster anyway", true, 3000, true, SoundType::MonsterHit, true},
        {"a tower fight hears the payment anyway", true, 1050, true, SoundType::Payment, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model::CommonStatus::Instance().PlayEffect.SetValue(c.effects ? 1 : 0);
        // Made inside the loop, so a fight does not outlast its case.
        TestSupport::FakeShellTower tower;
        tower.fighting = c.towerFight;
        SoundManager& sound = start();
        if (c.stripWidth > 0) {
            sound.GameScrollView = &strip(c.stripWidth);
        }
        // Drops the main tune's start, which would otherwise stand before the sound under test.
        played();
        sound.PlaySound(c.sound);
        // 0.3 is the volume a sound gets when the caller names none.
        const std::string expected = View::SoundFile(c.sound) + " 0.3";
        EXPECT_EQ(played(), c.heard ? std::vector<std::string>{expected} : std::vector<std::string>{});
        // The next case starts its own manager, so this one is destroyed and given a frame to go.
        sound.Owner().Destroy();
        Frames(1);
    }
}

TEST_F(SoundManagerTest, AKindHasOneChannelAndPlayingItAgainRestartsIt)
{
    SoundManager& sound = start();
    // The second call differs in volume and leaves out the flag, yet it has to land on the same
    // channel and open no new one.
    sound.PlaySound(SoundType::TouchGold, 0.8f, false);
    sound.PlaySound(SoundType::TouchGold);
    sound.PlaySound(SoundType::Upgrade);
    std::vector<int> goldChannels;
    int opened = 0;
    for (const Event& event : Audio().Events()) {
        opened += event.kind == Event::Kind::Open ? 1 : 0;
        if (event.kind == Event::Kind::Play && event.clip == "Sound/TouchGold") {
            goldChannels.push_back(event.channel);
        }
    }
    // The main tune, the coin and the upgrade.
    EXPECT_EQ(opened, 3);
    ASSERT_EQ(goldChannels.size(), 2u);
    EXPECT_EQ(goldChannels[0], goldChannels[1]);
}

TEST_F(SoundManagerTest, TheMusicFollowsThePlayerUnlessItIsSwitchedOff)
{
    SoundManager& sound = start();
    EXPECT_EQ(played(), std::vector<std::string>{"Sound/bgm1 loop 0.3"});
    sound.ChangeBGM(GameState::InTower);
    sound.ChangeBGM(GameState::InTown);
    sound.ChangeBGM(GameState::InWorldRaidBattle);
    // None leaves the music as it is: the six entries below come from the three changes before it,
    // one stop and one play for each.
    sound.ChangeBGM(GameState::None);
    // The raid tune has no channel to stop before it first plays.
    EXPECT_EQ(played(),
        (std::vector<std::string>{"stop Sound/bgm1", "Sound/bgm2 loop 0.3", "stop Sound/bgm2", "Sound/bgm1 loop 0.3",
            "stop Sound/bgm1", "Sound/WorldRaid_BGM loop 0.3"}));
    // Going to town stops both other tunes once they have a channel. That is why bgm2 gets a stop
    // here although it has been silent since the earlier return to town.
    sound.ChangeBGM(GameState::InTown);
    EXPECT_EQ(
        played(), (std::vector<std::string>{"stop Sound/bgm2", "stop Sound/WorldRaid_BGM", "Sound/bgm1 loop 0.3"}));
    // With music off nothing changes, not even the tune that plays.
    Model::CommonStatus::Instance().PlayBGM.SetValue(0);
    sound.ChangeBGM(GameState::InTown);
    EXPECT_TRUE(played().empty());
}

TEST_F(SoundManagerTest, TheSwordDrawsOneOfTwoAndWaitsGameTime)
{
    SoundManager& sound = start();
    played();
    // Set after the start, so the two numbers are left for the swords. The draw of 9 gives
    // SwordAttack1 and 10 gives SwordAttack2, so the border between the clips lies there.
    Platform::Random::SetInstance(std::make_unique<Platform::ScriptedRandom>(std::initializer_list<int>{9, 10}));
    sound.SwordAttack(0);
    // The argument is a delay in seconds of game time: the first sword sounds at once, this one
    // half a second later.
    sound.SwordAttack(0.5f);
    EXPECT_EQ(played(), std::vector<std::string>{"Sound/SwordAttack1 0.5"});
    // With the scale at 0 game time stands still, so 64 frames pass without the waiting sword.
    // Once the scale is back at 1, 40 frames are enough for its half second.
    Engine::Time::SetTimeScale(0);
    Frames(64);
    EXPECT_TRUE(played().empty());
    Engine::Time::SetTimeScale(1);
    Frames(40);
    EXPECT_EQ(played(), std::vector<std::string>{"Sound/SwordAttack2 0.5"});
    Platform::Random::SetInstance(nullptr);
}

TEST_F(SoundManagerTest, AButtonClickSoundsThroughTheManager)
{
    start();
    played();
    Shell::ButtonSoundLink link;
    // Connects the buttons to the shell's own link, through which the tap reaches the manager. The
    // link is declared first so that it outlives this use of it.
    const QMModel::LinkUse<QMViewController::IButtonSoundLink, QMViewController::NullButtonSoundLink> use{
        QMViewController::ButtonSoundLink, link};
    Engine::GameObject& object = Ui().Object("button");
    object.AddComponent<QMViewController::QMButton>();
    Frames(1);
    Ui().Tap(0, 0);
    EXPECT_EQ(played(), std::vector<std::string>{"Sound/ButtonClick 0.3"});
}

TEST_F(SoundManagerTest, EveryKindHasItsClipInThePackage)
{
    SoundManager& sound = start();
    for (int kind = 0; kind < View::NumberOfSounds; ++kind) {
        sound.LoadResource(static_cast<SoundType>(kind));
    }
    int opened = 0;
    for (const Event& event : Audio().Events()) {
        opened += event.kind == Event::Kind::Open ? 1 : 0;
    }
    // The main tune was already opened by start(), and loading its kind again must not open a
    // second channel. The total is therefore exactly the number of kinds, and a kind that opens
    // nothing would leave it short.
    EXPECT_EQ(opened, View::NumberOfSounds);
}

} // namespace

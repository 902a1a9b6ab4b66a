#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/StoreStatus.h"
#include "data/StoreType.h"
#include "engine/GameObject.h"
#include "platform/audio/RecordingAudio.h"
#include "shell/sound/SoundType.h"
#include "tests/heroes/HeroesFixture.h"
#include "tests/support/UiHarness.h"

namespace UI {
class Label;
}
namespace QMViewController {
class QMButton;
}
namespace View {
class PopupFigure;
}

namespace HeroesTest {

// The hero popups on a real frame loop: the widget toolkit, the popup stack, sound on a recording output,
// a new game's records, the packaged tables and texts in English, and the hero, rune, captain, coin-research
// and land-store models loaded. The tutorial is over and the wallet empty.
class HeroPopupFixture : public ::testing::Test {
protected:
    HeroPopupFixture();
    ~HeroPopupFixture() override;

    // A finished store of the class on a new land.
    static void AddStore(Model::StoreType type);
    static Model::StoreStatus& Store(Model::StoreType type);

    void Frames(int count) { m_ui->RunFrames(count); }
    // Enough frames for any popup animation and the dim to end.
    void Settle() { Frames(24); }
    TestSupport::UiHarness& Ui() { return *m_ui; }
    Platform::RecordingAudio& Audio() { return *m_audio; }
    // How many sounds of a kind were played.
    int Played(View::SoundType sound) const;

    // The first object of that name below `root`; fails the test when there is none.
    static Engine::GameObject& Find(Engine::GameObject& root, const std::string& name);
    static UI::Label& LabelOf(Engine::GameObject& root, const std::string& name);
    static QMViewController::QMButton& ButtonOf(Engine::GameObject& root, const std::string& name);
    // What the player reads on the label (markup removed).
    static std::string Text(Engine::GameObject& root, const std::string& name);
    // Taps the middle of the object's widget on the screen, as a player would.
    void Tap(Engine::GameObject& object);
    // The popups open now.
    int OpenPopups() const;
    // The figure stands shown in that skeleton and skin (empty: the skeleton's own), waiting in a loop that
    // a few frames move on.
    void ExpectStanding(const View::PopupFigure& figure, const std::string& skeleton, const std::string& skin = "");
    // Writes the screen to the screenshot folder ($VK_SCREENSHOT_DIR, else the system's temporary folder).
    std::filesystem::path Screenshot(const std::string& name);

private:
    Platform::RecordingAudio* m_audio = nullptr;
    std::unique_ptr<TestSupport::UiHarness> m_ui;
    FakeSpawner m_spawner;
};

} // namespace HeroesTest

#include "tests/heroes/HeroPopupFixture.h"

#include <cstdlib>

#include "data/BuffStatus.h"
#include "data/CoinResearchStatus.h"
#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/ObjectsStatus.h"
#include "data/SuperHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "framework/view/QMButton.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroModel.h"
#include "heroes/PieceExchangePopupCellData.h"
#include "heroes/RuneModel.h"
#include "heroes/SSClassHeroModel.h"
#include "heroes/SuperHeroModel.h"
#include "heroes/popup/HeroPopupPrefabs.h"
#include "heroes/popup/PieceExchangePopupCell.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/random/SeededRandom.h"
#include "shell/popup/PopupFigure.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Screenshot.h"
#include "town/LandStoreModel.h"

namespace HeroesTest {

using namespace Model;

HeroPopupFixture::HeroPopupFixture()
{
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
    // The fixed seed makes random results the same in every run.
    Platform::Random::SetInstance(std::make_unique<Platform::SeededRandom>(20240601u));
    auto audio = std::make_unique<Platform::RecordingAudio>();
    // Ownership moves to Platform::Audio two lines on, and this plain pointer is kept to read the
    // recorded sounds. It is valid only until the destructor replaces the audio instance.
    m_audio = audio.get();
    Platform::Audio::SetInstance(std::move(audio));
    m_ui = std::make_unique<TestSupport::UiHarness>();

    CommonStatus::Instance().Reset();
    ZadaradeveStatus::Instance().Reset();
    LandStatus::Instance().Reset();
    ObjectsStatus::Instance().Reset();
    SuperHeroStatus::Instance().Reset();
    CoinResearchStatus::Instance().Initialize();
    BuffStatus::Instance().Reset();
    CommonStatus& common = CommonStatus::Instance();
    // Each test starts with empty purses whatever the resets leave, and has to give itself what it
    // wants to spend.
    common.Gold.SetValue(0);
    common.MagicStone.SetValue(0);
    common.SoulStone.SetValue(0);
    common.Fame.SetValue(0);
    common.Rune.SetValue(0);
    common.Coin.SetValue(0);
    common.PlayEffect.SetValue(1);
    common.SetTutorialState(21);

    LocaleManager::Reset();
    TextManager::Reset();
    TextManager::Instance().LoadScript(1.0f);
    LocaleManager::ChangeLanguage(SupportedLanguages::English);

    HeroModel& heroes = HeroModel::Instance();
    heroes.loadDataFile();
    // The model gets the address of a member of this fixture, so the destructor has to take it
    // back before the fixture is gone.
    heroes.SetController(&m_spawner);
    LandStoreModel::Instance().loadDataFile();
    RuneModel::Instance().loadDataFile();
    SuperHeroModel::Instance().loadDataFile();
    SuperHeroModel::Instance().SetCurrentState(nullptr);
    CoinResearchModel::Instance().loadDataFile();
    SSClassHeroModel::Instance().loadDataFile();
    m_ui->Object("SoundManager").AddComponent<View::SoundManager>();
    // As the town scene registers them when it is built.
    View::HeroPopupPrefabs::Register();
    // One frame lets the new components run; the sounds recorded so far are then dropped, so
    // Played counts only what the test itself causes.
    Frames(1);
    m_audio->ClearEvents();
}

HeroPopupFixture::~HeroPopupFixture()
{
    // The run-wide values of the popups start again with the next test's clock and records.
    PieceExchangePopupCellData::ExchangeRate = 1;
    // Puts the last exchange one full spacing before time 0, so a press at the very start of the
    // next test's clock already has the spacing behind it.
    View::PieceExchangePopupCell::lastExchangedTime = -View::PieceExchangePopupCell::PressSpacing;
    View::SClassHeroUpgradePopup::CurrentEnabledType = 23;
    HeroModel::Instance().SetController(nullptr);
    LocaleManager::Reset();
    TextManager::Reset();
    // The objects of the UI go while audio, random source, device and preferences are still
    // installed, so that nothing they do on the way out finds those missing.
    m_ui.reset();
    Platform::Audio::SetInstance(nullptr);
    Platform::Random::SetInstance(nullptr);
    Platform::Device::SetInstance(nullptr);
    Platform::Preferences::SetInstance(nullptr);
}

void HeroPopupFixture::AddStore(StoreType type)
{
    LandStatus& lands = LandStatus::Instance();
    // Takes the next open land. If that fails, the ASSERT leaves this helper only, and the test
    // goes on without the store.
    ASSERT_TRUE(lands.SetLandForce(lands.OpenLand(), static_cast<int>(type)));
}

StoreStatus& HeroPopupFixture::Store(StoreType type)
{
    return ZadaradeveStatus::Instance().getStatus(type);
}

int HeroPopupFixture::Played(View::SoundType sound) const
{
    int count = 0;
    for (const auto& event : m_audio->Events()) {
        // The sound's file name only has to occur within the clip's name, so a clip recorded with
        // its folder counts as well.
        if (event.kind == Platform::RecordingAudio::Event::Kind::Play
            && event.clip.find(View::SoundFile(sound)) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

// The root itself counts as a match. If nothing is found, the failure is recorded and the root is
// returned, so the test goes on and can report more.
Engine::GameObject& HeroPopupFixture::Find(Engine::GameObject& root, const std::string& name)
{
    Engine::GameObject* found = root.Name() == name ? &root : View::PopupPrefabs::FindChild(root, name);
    if (found == nullptr) {
        ADD_FAILURE() << "no object " << name;
        return root;
    }
    return *found;
}

// Throws if the label is missing, which ends the test there: unlike in Find, there is no other
// label to hand back.
UI::Label& HeroPopupFixture::LabelOf(Engine::GameObject& root, const std::string& name)
{
    UI::Label* label = View::PopupPrefabs::FindLabel(root, name);
    if (label == nullptr) {
        throw std::runtime_error("no label " + name);
    }
    return *label;
}

QMViewController::QMButton& HeroPopupFixture::ButtonOf(Engine::GameObject& root, const std::string& name)
{
    // A missing object is reported by Find, and the button is then looked for on the root; only if
    // that has none either does this throw.
    auto* button = Find(root, name).GetComponent<QMViewController::QMButton>();
    if (button == nullptr) {
        throw std::runtime_error("no button " + name);
    }
    return *button;
}

std::string HeroPopupFixture::Text(Engine::GameObject& root, const std::string& name)
{
    return LabelOf(root, name).PlainText();
}

// Taps the middle of the object's widget through the harness, as a player would, instead of
// calling its handler. The object must carry a Widget, as the result is used unchecked.
void HeroPopupFixture::Tap(Engine::GameObject& object)
{
    const UI::Rect area = object.GetComponent<UI::Widget>()->WorldRect();
    m_ui->Tap((area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2);
}

void HeroPopupFixture::ExpectStanding(
    const View::PopupFigure& figure, const std::string& skeleton, const std::string& skin)
{
    const Skeletal::SkeletonAnimation* anim = figure.Figure();
    ASSERT_NE(anim, nullptr) << skeleton;
    EXPECT_TRUE(anim->Owner().ActiveInHierarchy()) << skeleton;
    EXPECT_EQ(anim->Data()->Name(), skeleton);
    // An empty skin name stands for the skeleton's default skin.
    EXPECT_EQ(anim->SkinName(), skin.empty() ? anim->Data()->DefaultSkin() : skin) << skeleton;
    EXPECT_EQ(anim->CurrentAnimation(), "waiting") << skeleton;
    EXPECT_TRUE(anim->Loop()) << skeleton;
    const float before = anim->AnimationTime();
    // Being set to "waiting" does not prove that the figure moves, so three frames are run and the
    // animation's time has to have changed. A test that watches the clock must allow for these
    // frames.
    Frames(3);
    EXPECT_NE(anim->AnimationTime(), before) << skeleton << " stands still";
}

int HeroPopupFixture::OpenPopups() const
{
    return View::PopupManager::instance().PopupOpenCount();
}

std::filesystem::path HeroPopupFixture::Screenshot(const std::string& name)
{
    const std::filesystem::path folder = TestSupport::ScreenshotFolder();
    const std::filesystem::path file = folder / ("valorkeep-" + name + ".png");
    m_ui->Loop().SaveScreenshot(file);
    return file;
}

} // namespace HeroesTest

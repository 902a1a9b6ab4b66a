/*
 * Sets up a town that tests can build, scroll and destroy repeatedly within one test. SetUp puts
 * in-memory preferences and a fake device in place before the engine, then loads texts and popup
 * templates and starts a new town, but builds no views. BuildTown makes the strip and panels from
 * the current models, and DestroyTown removes them while the models live on. TearDown undoes this,
 * taking the views and popups away while the engine still runs.
 */
#include "tests/town/TownViewFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Preferences.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Screenshot.h"
#include "town/panel/TownPanels.h"
#include "town/view/BackPlane.h"
#include "town/view/FrontPlane.h"
#include "town/view/SkyPlane.h"
#include "town/view/TownPanelLinks.h"
#include "town/view/TownScene.h"
#include "town/view/TownStrip.h"

namespace TownTests {

void TownViewFixture::SetUp()
{
    Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>());
    Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
    // Ui() casts the engine to this type without a check, so it must be a UiHarness.
    engine = std::make_unique<TestSupport::UiHarness>();
    Model::LocaleManager::Reset();
    Model::TextManager::Reset();
    Model::TextManager::Instance().LoadScript(1);
    Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
    View::PopupPrefabs::Register();
    StartNewTown();
}

void TownViewFixture::TearDown()
{
    // Does nothing when the test has already destroyed its town, since the roots are looked up by
    // name.
    DestroyTown();
    // A test may end while placing or road mode has stopped time, so the scale is put back for the
    // next one.
    Engine::Time::SetTimeScale(1);
    // Taken away without their answers: the error question's answers quit.
    if (View::PopupManager* popups = View::PopupManager::Existing()) {
        for (View::PopupBase* popup : popups->OpenPopups()) {
            popups->DeletePopup(&popup->Owner());
        }
        popups->PopupReset();
        Frames(1);
    }
    TownFixture::TearDown();
    Model::LocaleManager::Reset();
    Model::TextManager::Reset();
    Platform::Device::SetInstance(nullptr);
    Platform::Preferences::SetInstance(nullptr);
}

void TownViewFixture::BuildTown()
{
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    View::TownStrip& strip = View::TownScene::Build(scene);
    View::TownPanelLinks::Link(View::BuildTownPanels(scene), strip);
    Frames(1);
}

void TownViewFixture::DestroyTown()
{
    // The panels drive the strip's scroll view, so they go first.
    for (const char* name : {"TownPanels", "Town"}) {
        if (Engine::GameObject* root = Engine::FindObjectByName(name)) {
            // A frame follows each root's destruction, so the panels are gone before the strip is
            // touched.
            root->Destroy();
            Frames(1);
        }
    }
}

// Needs a built town and a running engine.
void TownViewFixture::ScrollTo(float x)
{
    View::TownStrip* strip = View::TownStrip::Instance();
    ASSERT_NE(strip, nullptr);
    const float now = strip->ScrollView->GetTransform().LocalPosition().x;
    strip->ScrollView->DisableSpring();
    // MoveRelative takes a distance, not a position: from -1300 to -1580 it moves by -280. The
    // spring is switched off before and after, so that it does not pull the strip away from the
    // asked position.
    strip->ScrollView->MoveRelative({x - now, 0, 0});
    strip->ScrollView->DisableSpring();
    Frames(1);
}

View::DecorationPlane& TownViewFixture::Plane(int lane)
{
    View::DecorationPlane* plane = nullptr;
    switch (lane) {
    case 0:
        plane = View::FrontPlane::Instance();
        break;
    case 1:
        plane = View::BackPlane::Instance();
        break;
    // Lane 2 is the sky, and so is every number other than 0 and 1.
    default:
        plane = View::SkyPlane::Instance();
    }
    if (plane == nullptr) {
        // The result is a reference, so a missing plane, as before BuildTown, has to be an
        // exception.
        throw std::logic_error("No decoration plane in lane " + std::to_string(lane));
    }
    return *plane;
}

std::filesystem::path TownViewFixture::ScreenshotFolder()
{
    return TestSupport::ScreenshotFolder();
}

} // namespace TownTests

/*
 * Sets up a new player's town and dungeon for the field's tests, drives the views, and puts the
 * shared state back afterwards. The constructor resets the singletons and loads the data but
 * builds no views, so a test can set its floor and records first and then call BuildField.
 * Scrolling and screenshots work on what BuildField made. The destructor removes popups and town
 * before it drops the fake device.
 */
#include "tests/dungeon/FieldViewFixture.h"

#include <cstdlib>

#include "data/BuffStatus.h"
#include "data/CommonStatus.h"
#include "data/DecorationStatus.h"
#include "data/GameModels.h"
#include "data/LandStatus.h"
#include "data/PackageStatus.h"
#include "data/RoadStatus.h"
#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/BattleFieldViews.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Widget.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/device/Device.h"
#include "platform/display/DesignSize.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Screenshot.h"
#include "town/DecorationModel.h"
#include "town/view/TownScene.h"
#include "town/view/TownStrip.h"

namespace DungeonTest {

using namespace Model;

FieldViewFixture::FieldViewFixture()
{
    Platform::Device::SetInstance(std::make_unique<TestSupport::FakeDevice>());
    LoadWidgetScene();
    View::PopupPrefabs::Register();
    PackageStatus::Instance().Reset();
    BuffStatus::Instance().Initialize();
    DecorationStatus::Instance().Reset();
    LandStatus::Instance().Reset();
    RoadStatus::Instance().Reset();
    GameModels::LoadDataFiles();
    GameModels::InitAsFirstPlay();
    View::SoulstoneDrop::Restart();
}

FieldViewFixture::~FieldViewFixture()
{
    CloseAllPopups();
    // The town is destroyed and given a frame to go while the view controller and the fake device
    // are still in place, as both are taken away just below.
    if (Engine::GameObject* town = Engine::FindObjectByName("Town")) {
        town->Destroy();
        Frames(1);
    }
    DecorationModel::Instance().SetViewController(nullptr);
    DecorationStatus::Instance().Reset();
    View::SoulstoneDrop::Restart();
    Platform::Device::SetInstance(nullptr);
}

void FieldViewFixture::BuildField()
{
    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    View::TownScene::Build(scene);
    View::BattleFieldScene::Build(scene);
    View::BattleFieldViews::Build(scene);
    // The new views get two frames to start before a test looks at them or scrolls.
    Frames(2);
}

void FieldViewFixture::ScrollToField(float townShown)
{
    View::TownStrip* strip = View::TownStrip::Instance();
    ASSERT_NE(strip, nullptr);
    // The field's left edge to the screen's (world x 0 is the screen's centre): the strip's last screen.
    const UI::Rect field
        = View::BattleFieldScene::Field(Engine::SceneManager::GetActiveScene()).GetComponent<UI::Widget>()->WorldRect();
    strip->ScrollView->DisableSpring();
    // With a half width of 300 and the field's left edge at 900, townShown 0 moves the strip by
    // -1200 and puts that edge at -300, the left of the screen. With 90 the move is -1110 and the
    // edge stops at -210, leaving 90 units of town in view.
    strip->ScrollView->MoveRelative({townShown - field.xMin - static_cast<float>(Engine::DesignWidth) / 2, 0, 0});
    // The spring is stopped before and after the move, so no glide carries the strip away from
    // this position during the frame that follows.
    strip->ScrollView->DisableSpring();
    Frames(1);
}

std::filesystem::path FieldViewFixture::Shoot(const std::string& name)
{
    const std::filesystem::path folder = TestSupport::ScreenshotFolder();
    const std::filesystem::path file = folder / ("valorkeep-field-" + name + ".png");
    engine.Loop().SaveScreenshot(file);
    return file;
}

void FieldViewFixture::CloseAllPopups()
{
    // When no manager exists there are no popups to close, and no frame is run.
    if (View::PopupManager* popups = View::PopupManager::Existing()) {
        for (View::PopupBase* popup : popups->OpenPopups()) {
            popups->DeletePopup(&popup->Owner());
        }
        popups->PopupReset();
        Frames(1);
    }
}

} // namespace DungeonTest

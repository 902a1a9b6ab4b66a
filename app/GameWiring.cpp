#include "app/GameWiring.h"

#include <cstdint>

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "framework/model/CloudSaveManager.h"
#include "dungeon/view/CaptainViews.h"
#include "dungeon/view/HeroViewController.h"
#include "heroes/HeroesWiring.h"
#include "shell/Director.h"
#include "shell/DirectorHooks.h"
#include "shell/PostParameter.h"
#include "town/StoreBrakerModel.h"
#include "town/TownHooks.h"
#include "town/TownWiring.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/PanelHooks.h"
#include "town/panel/ResourcePanel.h"
#include "town/view/AutoRewardPopup.h"
#include "town/view/OfflineRewardPopup.h"
#include "town/view/TownPanelLinks.h"
#include "town/view/DecorationViewController.h"

namespace App {
namespace {

// The tutorial's last state: the periodic cloud upload starts once it is reached.
constexpr int TutorialFinished = 21;

void installCloudSave()
{
    auto& cloud = QMModel::CloudSaveManager::Hooks;
    // IsSignedIn and PlayerId come with the game-services sign-in; until then the cloud is not used.
    cloud.AppName = [] { return std::string(Director::AppName); };
    cloud.WriteCommonBody = [](QMModel::JsonWriter& json) { PostParameter::WriteIdentification(json); };
    cloud.PlayTimeSeconds
        = [] { return static_cast<std::int64_t>(Model::CommonStatus::Instance().TotalPlayTimeInSecond.Value()); };
    cloud.MaxLevel = [] { return Model::CommonStatus::DungeonFloor(0)->Value(); };
    cloud.IsTutorialFinished = [] { return Model::CommonStatus::Instance().TutorialState() == TutorialFinished; };
    cloud.CloudSave = [](bool force) {
        if (Model::DataManager* manager = Model::DataManager::Instance()) {
            manager->CloudSave(force);
        }
    };
}

// The director's clock reaches the town's idle store breaking; leaving the town stops it.
void installDirectorSteps()
{
    DirectorHooks::StoreBrakerAddTime = [](float seconds) { Model::StoreBrakerModel::Instance().addTime(seconds); };
    DirectorHooks::BlockTownTime
        = [](bool blocked) { Model::StoreBrakerModel::Instance().SetBlockedTimeSpend(blocked); };
}

// The back key completes a running town edit, a placed decoration ends it, and the decoration button reaches the
// decoration view; the town's models redraw the wallet through the panel.
void installTownPanels()
{
    DirectorHooks::TownEditBackKey = [] { return View::ControllPanel::BackKey(); };
    Model::TownHooks::EditCancel = [] {
        if (View::ControllPanel* panel = View::ControllPanel::Instance()) {
            panel->EditCancel();
        }
    };
    View::PanelHooks::DecorationButton = [] {
        Engine::GameObject* object = Engine::FindObjectByName("DecorationViewController");
        if (auto* view = object != nullptr ? object->GetComponent<View::DecorationViewController>() : nullptr) {
            view->PurchaseDecorationButton();
        }
    };
    Model::TownHooks::UpdateResourcePanel = [] {
        if (View::ResourcePanel* panel = View::ResourcePanel::Instance()) {
            panel->UpdateResource();
        }
    };
}

// What the rewards model paid or granted shows in the town's reward popups.
void installRewardPopups()
{
    Model::TownHooks::OpenOfflineRewardPopup
        = [](std::int64_t gold, std::int64_t fame) { View::OfflineRewardPopup::Show(gold, fame); };
    Model::TownHooks::OpenAutoRewardPopup = [](const std::string& text) { View::AutoRewardPopup::Show(text); };
}

// The town tells the hero views when its lands moved, so they measure the road's portal again.
void installHeroViews()
{
    Model::TownHooks::MarkLandChanged = [] {
        if (View::HeroViewController* heroes = View::HeroViewController::Instance()) {
            heroes->MarkLandChanged();
        }
    };
}

} // namespace

void InstallGameWiring()
{
    installCloudSave();
    Model::InstallTownHooks();
    Model::InstallTownPopups();
    Model::InstallAutoRewards();
    installRewardPopups();
    Model::InstallHeroesHooks();
    installHeroViews();
    View::CaptainViews::InstallHooks();
    installDirectorSteps();
    installTownPanels();
    View::TownPanelLinks::Install();
    // The director's links into the tower, raid, shop, town panel, missions and rankings (DirectorHooks) and
    // the settings popup's into the shop, the review follow-up and the ranking badge (View::PreferenceHooks)
    // are filled by those layers as they come; the data layer's save manager and text table install their own
    // hooks into the framework as they are made.
}

} // namespace App

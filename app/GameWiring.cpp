#include "app/GameWiring.h"

#include <cstdint>

#include "data/CommonStatus.h"
#include "data/DataManager.h"
#include "data/RecordHooks.h"
#include "dungeon/DungeonWiring.h"
#include "dungeon/view/CaptainViews.h"
#include "framework/model/CloudSaveManager.h"
#include "heroes/HeroesWiring.h"
#include "shell/Director.h"
#include "shell/DirectorHooks.h"
#include "shell/PostParameter.h"
#include "town/StoreBrakerModel.h"
#include "town/TownWiring.h"
#include "town/panel/ControllPanel.h"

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

// The back key completes a running town edit.
void installTownPanels()
{
    DirectorHooks::TownEditBackKey = [] { return View::ControllPanel::BackKey(); };
}

// The tutorial is not built yet, and its steps are what a new game at tutorial state 0 waits for before the
// build button and the store taps answer. Until the tutorial exists a new game starts with it counted as
// finished, so that a new player can play; this goes when the tutorial comes.
void installAbsentTutorial()
{
    Model::RecordHooks::NewGameTutorialState = [] { return TutorialFinished; };
}

} // namespace

void InstallGameWiring()
{
    installCloudSave();
    Model::InstallTownHooks();
    Model::InstallAutoRewards();
    installAbsentTutorial();
    Model::InstallHeroesHooks();
    Model::InstallDungeonHooks();
    View::CaptainViews::InstallHooks();
    installDirectorSteps();
    installTownPanels();
    // The director's links into the tower, raid, shop, town panel, missions and rankings (DirectorHooks) and
    // the settings popup's into the shop, the review follow-up and the ranking badge (View::PreferenceHooks)
    // are filled by those layers as they come; the data layer's save manager and text table install their own
    // hooks into the framework as they are made.
}

} // namespace App

/*
 * Gives the scene manager a name and a build function for each of four scenes, which must happen
 * before GameRunner loads the first one by name. Three scenes bring their own builder, while the
 * town scene is put together here from the parts of many layers. That build passes objects from
 * one step to later ones, so its order matters, and it ends by registering the templates.
 */
#include "app/GameScenes.h"

#include "dungeon/purchase/PurchaseDecorationPrefabs.h"
#include "dungeon/view/BattleFieldScene.h"
#include "dungeon/view/BattleFieldViews.h"
#include "dungeon/view/CaptainViews.h"
#include "dungeon/view/DungeonTemplates.h"
#include "dungeon/view/HeroViews.h"
#include "dungeon/view/MonsterViews.h"
#include "engine/SceneManager.h"
#include "heroes/popup/HeroPopupPrefabs.h"
#include "heroes/purchase/PurchasePrefabs.h"
#include "raid/dragon/WorldRaidDragon.h"
#include "services/achievement/AchievementViewController.h"
#include "services/beginners/BeginnersMissionViewController.h"
#include "raid/view/RaidPrefabs.h"
#include "raid/view/WorldRaidScene.h"
#include "services/tutorial/TutorialViewController.h"
#include "services/view/DungeonRanking.h"
#include "services/view/ReviewViewController.h"
#include "services/view/ServicesPrefabs.h"
#include "shell/LogoScene.h"
#include "shell/MainScene.h"
#include "shell/SceneTemplates.h"
#include "shell/StoryScene.h"
#include "shell/TitleScene.h"
#include "shell/overlay/ScreenChanger.h"
#include "shell/overlay/ToastMessage.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/settings/SettingsPrefabs.h"
#include "shell/sound/SoundManager.h"
#include "shop/AdsAndPackageViews.h"
#include "shop/view/ShopPrefabs.h"
#include "shop/view/ShopSuggest.h"
#include "tower/view/BattleTowerViews.h"
#include "town/TownPopups.h"
#include "town/panel/TownPanels.h"
#include "town/view/AutoRewards.h"
#include "town/view/TownPanelLinks.h"
#include "town/view/TownScene.h"
#include "town/view/TownStrip.h"

namespace App {
namespace {

// The town scene: the save manager and the director first, so the records are loaded before the views start; the
// battle field extends the town's strip, whose place the sound manager reads for its battle sounds.
void buildMainScene(Engine::Scene& scene)
{
    View::SoundManager& sound = Shell::MainScene::Build(scene);
    View::TownStrip& strip = View::TownScene::Build(scene);
    // Can only be set once both builds above are done: the sound manager comes from the first and
    // the scroll view from the second.
    sound.GameScrollView = strip.ScrollView;
    View::BattleFieldScene::Build(scene);
    View::MonsterViews::Build(scene);
    View::HeroViews::Build(scene);
    View::BattleFieldViews::Build(scene);
    View::CaptainViews::Build(scene);
    // The panels are built first, as the argument, and then linked with the strip made above.
    View::TownPanelLinks::Link(View::BuildTownPanels(scene), strip);
    View::AutoRewards::Build(scene);
    View::ReviewViewController::Build(scene);
    View::ShopSuggest::Build(scene);
    View::DungeonRanking::Build(scene);
    View::BeginnersMissionViewController::Build(scene);
    View::AchievementViewController::Build(scene);
    View::AdsAndPackageViews::Build(scene);
    View::BattleTowerViews::Build(scene);
    View::WorldRaidScene::Build(scene);
    View::TutorialViewController::Build(scene);
    // Runs at the end of each build of this scene, so on a first load the Build calls above cannot
    // count on a template that only this call registers.
    GameScenes::RegisterTemplates();
}

} // namespace

// Takes no scene, so the templates can be registered without building the town. Some views have a
// line both here and in buildMainScene, one for their templates and one for their objects; a new
// view that needs both has to be added in both places.
void GameScenes::RegisterTemplates()
{
    View::PopupPrefabs::Register();
    View::SettingsPrefabs::Register();
    View::ToastMessage::RegisterPrefab();
    Shell::RegisterSceneTemplates();
    View::ScreenChanger::RegisterPrefab();
    View::PurchasePrefabs::Register();
    View::PurchaseDecorationPrefabs::Register();
    View::HeroPopupPrefabs::Register();
    View::RegisterTownPopups();
    View::DungeonTemplates::Register();
    View::ServicesPrefabs::Register();
    View::RegisterTownPanels();
    View::TownScene::RegisterTemplates();
    View::ShopPrefabs::Register();
    View::AdsAndPackageViews::RegisterTemplates();
    View::WorldRaidDragon::RegisterPrefabs();
    View::BattleTowerViews::RegisterTemplates();
    View::RaidPrefabs::Register();
    View::TutorialViewController::RegisterTemplates();
}

// Passes the builders' addresses without calling them, so these lines build no scene themselves.
void GameScenes::Register()
{
    Engine::SceneManager::RegisterScene(Shell::LogoScene::SceneName, &Shell::LogoScene::Build);
    Engine::SceneManager::RegisterScene(Shell::TitleScene::SceneName, &Shell::TitleScene::Build);
    Engine::SceneManager::RegisterScene(Shell::StoryScene::SceneName, &Shell::StoryScene::Build);
    // Uses the local builder, because Shell::MainScene::Build makes only the first part of the
    // scene and returns the sound manager for the later steps.
    Engine::SceneManager::RegisterScene(Shell::MainScene::SceneName, &buildMainScene);
}

} // namespace App

/*
 * Sets up a new game's state in the constructor body, with the link members already built by then,
 * and in the destructor unblocks novice generation while those links still stand.
 */
#include "tests/dungeon/NewHeroFieldGame.h"

#include "data/DataManager.h"
#include "data/GameModels.h"
#include "data/text/LocaleManager.h"
#include "data/text/TextManager.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroesWiring.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/TownWiring.h"

namespace DungeonTest {

NewHeroFieldGame::NewHeroFieldGame()
{
    Model::TextManager::Instance().LoadScript(1);
    Model::LocaleManager::ChangeLanguage(Model::SupportedLanguages::English);
    View::PopupPrefabs::Register();
    Model::InstallHeroesHooks();
    Model::GameModels::LoadDataFiles();
    Model::DataManager::SetUpFirstPlay();
    // The hero model is a shared singleton, so this block would outlast the object if the
    // destructor didn't lift it.
    Model::HeroModel::Instance().SetBlockNoviceGeneration(true);
}

NewHeroFieldGame::~NewHeroFieldGame()
{
    Model::HeroModel::Instance().SetBlockNoviceGeneration(false);
}

} // namespace DungeonTest

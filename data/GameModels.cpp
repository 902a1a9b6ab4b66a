#include "data/GameModels.h"

#include <array>

#include "data/link/IAchievementModelsLink.h"
#include "data/link/IDungeonModelsLink.h"
#include "data/link/IHeroModelsLink.h"
#include "data/link/ITowerModelsLink.h"
#include "data/link/ITownModelsLink.h"

namespace Model::GameModels {
namespace {

using QMModel::IGameModel;

IGameModel& hero()
{
    return HeroModelsLink->Hero();
}
IGameModel& landStore()
{
    return TownModelsLink->LandStore();
}
IGameModel& monster()
{
    return DungeonModelsLink->Monster();
}
IGameModel& achievement()
{
    return AchievementModelsLink->Achievement();
}
IGameModel& battle()
{
    return DungeonModelsLink->Battle();
}
IGameModel& superHero()
{
    return HeroModelsLink->SuperHero();
}
IGameModel& decoration()
{
    return TownModelsLink->Decoration();
}
IGameModel& road()
{
    return TownModelsLink->Road();
}
IGameModel& dungeonDeco()
{
    return DungeonModelsLink->DungeonDeco();
}
IGameModel& battleTower()
{
    return TowerModelsLink->BattleTower();
}
IGameModel& rune()
{
    return HeroModelsLink->Rune();
}
IGameModel& coinResearch()
{
    return HeroModelsLink->CoinResearch();
}

using ModelOf = IGameModel& (*)();

// The orders span the providers, so they are kept here, once. The tables load after the text table, in this
// order: a model may read the tables of those before it.
constexpr std::array<ModelOf, 12> LoadOrder{&hero, &landStore, &monster, &achievement, &battle, &superHero, &decoration,
    &road, &dungeonDeco, &battleTower, &rune, &coinResearch};
// A new game sets the models up in this order: the decorations before the lands that place them.
constexpr std::array<ModelOf, 9> FirstPlayOrder{
    &decoration, &landStore, &hero, &monster, &achievement, &battle, &superHero, &road, &battleTower};

} // namespace

void LoadDataFiles()
{
    for (const ModelOf model : LoadOrder) {
        model().loadDataFile();
    }
}

void InitAsFirstPlay()
{
    for (const ModelOf model : FirstPlayOrder) {
        model().InitAsFirstPlay();
    }
}

QMModel::QMHeartBeatListner* LandStoreHeartbeat()
{
    return TownModelsLink->LandStoreHeartbeat();
}

} // namespace Model::GameModels

#include "town/TownWiring.h"

#include "data/ModelHooks.h"
#include "data/RecordHooks.h"
#include "shell/DirectorHooks.h"
#include "town/AutoRewardsModel.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/RoadModel.h"
#include "town/StoreBrakerModel.h"
#include "town/view/DecorationPlane.h"

namespace Model {
namespace {

template <class Model> ModelHooks::Entry entryOf()
{
    return {[] { Model::Instance().loadDataFile(); }, [] { Model::Instance().InitAsFirstPlay(); }};
}

} // namespace

void InstallTownHooks()
{
    ModelHooks::LandStoreModel = entryOf<LandStoreModel>();
    ModelHooks::DecorationModel = entryOf<DecorationModel>();
    ModelHooks::RoadModel = entryOf<RoadModel>();
    ModelHooks::LandStoreHeartbeat = &LandStoreModel::Instance();
    RecordHooks::CalculateBuildScore = [] { LandStoreModel::Instance().CalculateBuildScore(); };
    RecordHooks::ResetLandStatus = [] { LandStoreModel::Instance().ResetLandStatus(); };
    RecordHooks::LoadPLane = &View::DecorationPlane::LoadPLane;
    StoreBrakerModel::InstallTouchHandler();
}

void InstallAutoRewards()
{
    DirectorHooks::AutoRewardsStart = [] { AutoRewardsModel::Instance().Start(); };
    DirectorHooks::AutoRewardsStep = [](float seconds) { AutoRewardsModel::Instance().Step(seconds); };
    DirectorHooks::AutoRewardsPause = [](bool paused) { AutoRewardsModel::Instance().OnApplicationPause(paused); };
    DirectorHooks::CheckAutoReward = [] { AutoRewardsModel::Instance().CheckAutoReward(); };
}

} // namespace Model

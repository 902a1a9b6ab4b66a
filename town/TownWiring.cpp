#include "town/TownWiring.h"

#include "data/ModelHooks.h"
#include "data/RecordHooks.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/MacroBlockPopup.h"
#include "town/RoadModel.h"
#include "town/TownHooks.h"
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
}

void InstallTownPopups()
{
    TownHooks::OpenMacroBlockPopup = [] { return View::MacroBlockPopup::Open(); };
}

} // namespace Model

/*
 * Answers the data layer's requests with the town's singleton models and the decoration plane's
 * reader, holding no town data itself.
 */
#include "town/link/TownDataLinks.h"

#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/RoadModel.h"
#include "town/view/DecorationPlane.h"

namespace Model {

// Both link uses receive a reference to this object, so it must stay at one address while they
// live; hence the deleted copies.
TownDataLinks::TownDataLinks()
    : m_models(TownModelsLink, *this)
    , m_records(TownRecordsLink, *this)
{
}

QMModel::IGameModel& TownDataLinks::LandStore()
{
    return LandStoreModel::Instance();
}

QMModel::IGameModel& TownDataLinks::Decoration()
{
    return DecorationModel::Instance();
}

QMModel::IGameModel& TownDataLinks::Road()
{
    return RoadModel::Instance();
}

QMModel::QMHeartBeatListner* TownDataLinks::LandStoreHeartbeat()
{
    // The same object that LandStore() returns, here through its heartbeat interface.
    return &LandStoreModel::Instance();
}

IDecorationPlane::CellDataList TownDataLinks::LoadPLane(QMModel::MemoryStream& stream)
{
    return View::DecorationPlane::LoadPLane(stream);
}

void TownDataLinks::CalculateBuildScore()
{
    LandStoreModel::Instance().CalculateBuildScore();
}

void TownDataLinks::ResetLandStatus()
{
    LandStoreModel::Instance().ResetLandStatus();
}

} // namespace Model

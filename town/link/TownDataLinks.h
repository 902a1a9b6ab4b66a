#pragma once

#include "data/link/ITownModelsLink.h"
#include "data/link/ITownRecordsLink.h"

namespace Model {

// The town's side of the data layer's links: its models for the save manager, and for the records the decoration
// planes' reader, the build score and a new town's free stores. Installed for this object's lifetime: app/ holds
// one for the run, and the tests that stand on the town hold the same.
class TownDataLinks final : public ITownModelsLink, public ITownRecordsLink {
public:
    TownDataLinks();
    TownDataLinks(const TownDataLinks&) = delete;
    TownDataLinks& operator=(const TownDataLinks&) = delete;
    ~TownDataLinks() = default;

    QMModel::IGameModel& LandStore() override;
    QMModel::IGameModel& Decoration() override;
    QMModel::IGameModel& Road() override;
    QMModel::QMHeartBeatListner* LandStoreHeartbeat() override;

    IDecorationPlane::CellDataList LoadPLane(QMModel::MemoryStream& stream) override;
    void CalculateBuildScore() override;
    void ResetLandStatus() override;

private:
    QMModel::LinkUse<ITownModelsLink, NullTownModelsLink> m_models;
    QMModel::LinkUse<ITownRecordsLink, NullTownRecordsLink> m_records;
};

} // namespace Model

#pragma once

#include "data/IDecorationPlane.h"
#include "framework/link/LinkSlot.h"
#include "framework/model/MemoryStream.h"

namespace Model {

// What the land and decoration records need of the town: the reader of a saved decoration plane, the build score
// and a new town's free stores.
class ITownRecordsLink {
public:
    // DecorationPlane::LoadPLane: reads one saved plane block.
    virtual IDecorationPlane::CellDataList LoadPLane(QMModel::MemoryStream& stream) = 0;
    // LandStoreModel::CalculateBuildScore, after a store was put on an empty land. It runs under the land-list
    // lock during a purchase, so it must neither open lands nor save (the save lock comes before the land lock).
    virtual void CalculateBuildScore() = 0;
    // LandStoreModel::ResetLandStatus: puts the free classes' stores on new lands for a new game.
    virtual void ResetLandStatus() = 0;

protected:
    ~ITownRecordsLink() = default;
};

class NullTownRecordsLink final : public ITownRecordsLink, QMModel::NullLink {
public:
    NullTownRecordsLink()
        : NullLink("The town")
    {
    }
    // Without the town's reader a decoration record holding planes fails to load.
    IDecorationPlane::CellDataList LoadPLane(QMModel::MemoryStream&) override
    {
        Absent();
        throw QMModel::StreamError("No reader for saved decoration planes");
    }
    void CalculateBuildScore() override { Absent(); }
    // The town starts without lands.
    void ResetLandStatus() override { Absent(); }
};

inline QMModel::LinkSlot<ITownRecordsLink, NullTownRecordsLink> TownRecordsLink{"data.ITownRecordsLink"};

} // namespace Model

#pragma once

#include <functional>
#include <utility>

#include "data/link/ITownRecordsLink.h"

namespace TestData {

// The town as the land and decoration records see it, installed for its own lifetime: it counts the build
// scores, and reads planes and resets the lands as a test sets it.
class FakeTownRecords final : public Model::ITownRecordsLink {
public:
    using ReadPlane = std::function<Model::IDecorationPlane::CellDataList(QMModel::MemoryStream& stream)>;

    int buildScores = 0;
    ReadPlane readPlane;
    std::function<void()> resetLands;

    Model::IDecorationPlane::CellDataList LoadPLane(QMModel::MemoryStream& stream) override
    {
        return readPlane(stream);
    }
    void CalculateBuildScore() override { ++buildScores; }
    void ResetLandStatus() override
    {
        if (resetLands) {
            resetLands();
        }
    }

private:
    QMModel::LinkUse<Model::ITownRecordsLink, Model::NullTownRecordsLink> m_use{Model::TownRecordsLink, *this};
};

} // namespace TestData

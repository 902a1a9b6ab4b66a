/*
 * Prices and applies road upgrades from a table with one row per level, and keeps a cached sum of
 * the slots' decoration scores. loadDataFile must run first, because row lookups go through
 * roadData. The slots themselves live in RoadStatus, so a level changed there directly leaves the
 * cached sum as it was until calcDecorationScore runs.
 */
#include "town/RoadModel.h"

#include <stdexcept>

#include "data/CommonStatus.h"
#include "data/LandStatus.h"
#include "data/RoadStatus.h"
#include "town/link/ITownMissionsLink.h"

namespace Model {

void RoadModel::loadDataFile()
{
    auto table = std::make_unique<RoadDataFile>();
    table->prepare();
    m_roadData = std::move(table);
    m_bIsUpgradeMode = false;
    calcDecorationScore();
}

void RoadModel::InitAsFirstPlay()
{
    RoadStatus::Instance().InitAsFirstPlay(LandStatus::Instance().Count() * RoadStatus::RoadSlotsPerStore);
    calcDecorationScore();
}

RoadDataFile& RoadModel::roadData()
{
    if (!m_roadData) {
        throw std::logic_error("The road table is not loaded");
    }
    return *m_roadData;
}

int RoadModel::RoadLevels()
{
    return roadData().Length();
}

const RoadData& RoadModel::getData(int level)
{
    return roadData().getData(level);
}

std::int64_t RoadModel::UpgradePrice(const Road& road)
{
    return getData(road.Level.Value()).Price.Value();
}

bool RoadModel::tryUpgrade(Road& road)
{
    // Levels count from 0: with 5 rows the top level is 4, and 4 >= 5 - 1 refuses. The price comes
    // from the current level's row, so the last row's price is never charged here.
    if (road.Level.Value() >= RoadLevels() - 1) {
        return false;
    }
    const std::int64_t price = UpgradePrice(road);
    QMModel::SecValueInt64& gold = CommonStatus::Instance().Gold;
    if (gold.Value() < price) {
        return false;
    }
    gold.Sub(price);
    road.Level.Add(1);
    // The score is recomputed before the signal, so its listeners already read the new sum.
    calcDecorationScore();
    RoadUpgraded();
    TownMissionsLink->CheckBeginnersMission();
    return true;
}

void RoadModel::calcDecorationScore()
{
    // -1 marks the cache as stale; the call below refills it at once.
    m_curDecorationScore = -1;
    DecorationScore();
}

int RoadModel::DecorationScore()
{
    if (m_curDecorationScore == -1) {
        RoadStatus& roads = RoadStatus::Instance();
        int sum = 0;
        for (int i = 0; i < roads.Count(); ++i) {
            sum += getData(roads.getRoad(i).Level.Value()).DecorationScore.Value();
        }
        m_curDecorationScore = sum;
    }
    return m_curDecorationScore;
}

std::string RoadModel::getSpriteName(int roadIndex)
{
    return getData(RoadStatus::Instance().getRoad(roadIndex).Level.Value()).Skin;
}

bool RoadModel::switchAndTestUpgradeMode()
{
    m_bIsUpgradeMode = !m_bIsUpgradeMode;
    return m_bIsUpgradeMode;
}

} // namespace Model

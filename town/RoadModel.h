#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Road.h"
#include "data/tables/RoadDataFile.h"
#include "framework/link/Signal.h"
#include "framework/model/ModelBase.h"

namespace Model {

// The rules of the town's road slots: one level per slot, raised with gold up to the last row of the road table,
// choosing the slot's picture and adding to the decoration score. Main thread only.
class RoadModel final : public QMModel::ModelBase<RoadModel> {
public:
    // A road level was bought: the wallet panel redraws.
    QMModel::Signal<> RoadUpgraded;

    void loadDataFile() override;
    // Four slots at level 0 under every land of the new town.
    void InitAsFirstPlay() override;

    int RoadLevels();
    const RoadData& getData(int level);
    std::int64_t UpgradePrice(const Road& road);
    // One level for gold; false, and nothing changes, at the top level or with too little gold.
    bool tryUpgrade(Road& road);
    // The roads' part of the decoration score, kept until a slot's level changes.
    int DecorationScore();
    std::string getSpriteName(int roadIndex);

    bool IsUpgradeMode() const { return m_bIsUpgradeMode; }
    // Answers whether the mode is now on.
    bool switchAndTestUpgradeMode();

private:
    // Throws std::logic_error before the table is loaded.
    RoadDataFile& roadData();
    void calcDecorationScore();

    std::unique_ptr<RoadDataFile> m_roadData;
    bool m_bIsUpgradeMode = false;
    int m_curDecorationScore = -1;
};

} // namespace Model

#pragma once

#include "framework/view/IReuseCellData.h"
#include "services/DailyMission.h"

namespace Model {

// A row of the daily missions' list: one mission.
class DailyMissionPopupCellData final : public QMViewController::IReuseCellData {
public:
    explicit DailyMissionPopupCellData(DailyMission mission)
        : Mission(mission)
    {
    }

    DailyMission Mission;
};

} // namespace Model

#pragma once

#include "dungeon/link/IDungeonMissionsLink.h"
#include "shell/link/IShellMissionsLink.h"
#include "town/link/ITownDailyMissionsLink.h"

namespace Model {

// The daily missions as the director, the dungeon and the town panel reach them.
class DailyMissionLinks final : public Shell::IShellMissionsLink,
                                public IDungeonMissionsLink,
                                public ITownDailyMissionsLink {
public:
    void InitDailyMissions() override;
    int DailyMissionLastPlayMins() const override;
    void DailyMissionCountPlayTime(int minutes) override;
    void DailyMissionIncrease(DailyMissionType type) override;
    bool DailyMissionNotice() const override;
};

} // namespace Model

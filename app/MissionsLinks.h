#pragma once

#include "services/link/DailyMissionLinks.h"

namespace App {

// The daily missions' implementations of the links the director, the dungeon and the town panel own.
class MissionsLinks {
public:
    MissionsLinks() = default;
    MissionsLinks(const MissionsLinks&) = delete;
    MissionsLinks& operator=(const MissionsLinks&) = delete;

private:
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    Model::DailyMissionLinks m_daily;

    Use<Shell::IShellMissionsLink, Shell::NullShellMissionsLink> m_shellUse{Shell::ShellMissionsLink, m_daily};
    Use<Model::IDungeonMissionsLink, Model::NullDungeonMissionsLink> m_dungeonUse{Model::DungeonMissionsLink, m_daily};
    Use<Model::ITownDailyMissionsLink, Model::NullTownDailyMissionsLink> m_townUse{
        Model::TownDailyMissionsLink, m_daily};
};

} // namespace App

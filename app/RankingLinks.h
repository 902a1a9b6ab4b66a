#pragma once

#include "services/link/RankingLinks.h"

namespace App {

// The rankings' implementations of the links the shell and the dungeon own.
class RankingLinks {
public:
    RankingLinks() = default;
    RankingLinks(const RankingLinks&) = delete;
    RankingLinks& operator=(const RankingLinks&) = delete;

private:
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    View::DungeonRankingLink m_dungeon;
    View::ShellRankingsLink m_shell;

    Use<Model::IDungeonServicesLink, Model::NullDungeonServicesLink> m_dungeonUse{
        Model::DungeonServicesLink, m_dungeon};
    Use<Shell::IShellRankingsLink, Shell::NullShellRankingsLink> m_shellUse{Shell::ShellRankingsLink, m_shell};
};

} // namespace App

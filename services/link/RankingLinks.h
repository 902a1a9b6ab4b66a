#pragma once

#include "dungeon/link/IDungeonServicesLink.h"
#include "shell/link/IShellRankingsLink.h"

namespace View {

// The dungeon's ranking post at its floor.
class DungeonRankingLink final : public Model::IDungeonServicesLink {
public:
    void PostDungeonRanking(bool showBadge) override;
};

// The rankings after the sign-in, and the dungeon badge under the views that cover the town.
class ShellRankingsLink final : public Shell::IShellRankingsLink {
public:
    void StartRankings() override;
    void ShowDungeonRankingBadge(bool visible) override;
};

} // namespace View

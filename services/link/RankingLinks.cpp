/*
 * Forwards the dungeon's and the shell's ranking calls to static functions: posting and starting
 * go to the model, the badge's visibility to its view.
 */
#include "services/link/RankingLinks.h"

#include "services/RankingModel.h"
#include "services/view/DungeonRanking.h"

namespace View {

void DungeonRankingLink::PostDungeonRanking(bool showBadge)
{
    Model::RankingModel::PostDungeonRanking(showBadge);
}

void ShellRankingsLink::StartRankings()
{
    Model::RankingModel::StartRankings();
}

void ShellRankingsLink::ShowDungeonRankingBadge(bool visible)
{
    DungeonRanking::Visible(visible);
}

} // namespace View

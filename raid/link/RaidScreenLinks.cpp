/*
 * Answers the shell, shop and town from the raid's own state, and opens or closes its screens for
 * them.
 */
#include "raid/link/RaidScreenLinks.h"

#include "raid/battle/WorldRaidBattleModel.h"
#include "raid/view/WorldRaid.h"
#include "raid/view/WorldRaidEntrace.h"
#include "shell/overlay/ScreenChanger.h"

namespace View {

// Returns true whenever the entrance is showing, even if a fight or a working screen changer keeps
// it open.
bool RaidScreenShellLink::EntranceBackKey()
{
    WorldRaidEntrace* entrance = WorldRaidEntrace::Instance();
    if (entrance == nullptr || !entrance->IsShowing()) {
        return false;
    }
    // A missing changer counts as idle.
    const ScreenChanger* changer = ScreenChanger::Instance();
    if (!IsFighting() && (changer == nullptr || !changer->IsWorking())) {
        entrance->Close();
    }
    return true;
}

bool RaidScreenShellLink::IsFighting() const
{
    return Model::WorldRaidBattleModel::Instance().IsFighting();
}

bool RaidScreenShopLink::IsRaidShowing() const
{
    return TownGateBehaviour<WorldRaid>::IsShowing();
}

void RaidGateTownLink::EnterWorldRaid()
{
    // A screen already showing is not entered again.
    if (WorldRaid* screen = WorldRaid::Instance(); screen != nullptr && !WorldRaid::IsShowing()) {
        screen->Enter();
    }
}

} // namespace View

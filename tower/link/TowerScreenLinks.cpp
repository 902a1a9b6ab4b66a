/*
 * Answers what other parts ask about the tower by putting the question to the entrance view
 * controller or the tower model at each call, and keeps no state of its own.
 */
#include "tower/link/TowerScreenLinks.h"

#include "tower/BattleTowerModel.h"
#include "tower/view/BattleTowerEntranceViewController.h"

namespace View {

bool TowerScreenLinks::IsTowerShowing() const
{
    return BattleTowerEntranceViewController::IsShowing();
}

bool TowerScreenLinks::BackKey()
{
    BattleTowerEntranceViewController* screen = BattleTowerEntranceViewController::Instance();
    return screen != nullptr && screen->BackKey();
}

void TowerScreenLinks::ForcePauseOnResume()
{
    BattleTowerEntranceViewController* screen = BattleTowerEntranceViewController::Instance();
    // Both must hold, an existing screen and a running fight; otherwise the call does nothing.
    if (screen != nullptr && Model::BattleTowerModel::Instance().IsFighting()) {
        screen->ForcePause();
    }
}

bool TowerScreenLinks::IsFighting() const
{
    return Model::BattleTowerModel::Instance().IsFighting();
}

void TowerScreenLinks::ShowBattleTower()
{
    BattleTowerEntranceViewController::Show();
}

} // namespace View

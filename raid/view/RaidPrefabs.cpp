/*
 * Registers the raid's templates in one call, which has to run before any of them is loaded by its
 * path.
 */
#include "raid/view/RaidPrefabs.h"

#include "raid/view/WorldRaid.h"
#include "raid/view/WorldRaidEntranceButton.h"
#include "raid/view/WorldRaidHighRankersHerosPopup.h"
#include "raid/view/WorldRaidHighRankersPopup.h"
#include "raid/view/WorldRaidNicknameChangePopup.h"
#include "raid/view/WorldRaidRepeatPopup.h"
#include "raid/view/WorldRaidRewardGetPopup.h"
#include "raid/view/WorldRaidRewardInfoPopup.h"
#include "raid/view/WorldRaidShopPopup.h"

namespace View::RaidPrefabs {

void Register()
{
    WorldRaidShopPopup::RegisterTemplate();
    WorldRaidRepeatPopup::RegisterTemplate();
    WorldRaidNicknameChangePopup::RegisterTemplate();
    WorldRaidRewardInfoPopup::RegisterTemplate();
    WorldRaidRewardGetPopup::RegisterTemplate();
    WorldRaidHighRankersPopup::RegisterTemplate();
    WorldRaidHighRankersHerosPopup::RegisterTemplate();
    WorldRaidEntranceButton::RegisterTemplate();
    // This also registers the entrance and the arena, and the arena in turn registers its
    // countdown, result and dragon prefabs, so those need no line here.
    WorldRaid::RegisterTemplate();
}

} // namespace View::RaidPrefabs

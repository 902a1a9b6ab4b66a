#include "raid/view/RaidPrefabs.h"

#include "raid/view/WorldRaidShopPopup.h"

namespace View::RaidPrefabs {

void Register()
{
    WorldRaidShopPopup::RegisterTemplate();
}

} // namespace View::RaidPrefabs

/*
 * Supplies the packaged defaults for two hooks, used until other code installs its own.
 */
#include "town/TownHooks.h"

#include <memory>

#include "data/ZadaradeveStatus.h"

namespace Model {

ValorkeepData& TownHooks::PackagedStoreData()
{
    static std::unique_ptr<ValorkeepData> tables;
    if (!tables) {
        tables = std::make_unique<ValorkeepData>([](StoreType type) {
            const StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
            return StoreLevelHolders{store.WeaponLV, store.ArmorLV, store.CraftmanshipLV};
        });
    }
    return *tables;
}

int TownHooks::PackagedCraftPieceCost(int storeType)
{
    // Goes through the StoreData hook, so tables installed there replace the packaged ones for
    // this price too.
    return StoreData().GetData(0, 0, storeType).CraftmanshipPieceInit;
}

} // namespace Model

/*
 * Serves the town's store tables when no hero model is installed: the first request loads the
 * packaged tables, later ones return the same object.
 */
#include "town/link/ITownHeroesLink.h"

#include "data/ZadaradeveStatus.h"

namespace Model {

std::unique_ptr<ValorkeepData> LoadPackagedStoreData()
{
    return std::make_unique<ValorkeepData>([](StoreType type) {
        StoreStatus& store = ZadaradeveStatus::Instance().getStatus(type);
        return StoreLevelHolders{store.WeaponLV, store.ArmorLV, store.CraftmanshipLV};
    });
}

ValorkeepData& NullTownHeroesLink::StoreData()
{
    Absent();
    if (!m_packaged) {
        m_packaged = LoadPackagedStoreData();
    }
    return *m_packaged;
}

int NullTownHeroesLink::CraftPieceCost(int storeType)
{
    // The lookup passes 0 for both leading arguments, so only the store class changes the price.
    return StoreData().GetData(0, 0, storeType).CraftmanshipPieceInit;
}

} // namespace Model

/*
 * Refreshes one land's snapshot from LandStatus: state and store type on every call, the name from
 * the store table only when needed.
 */
#include "town/view/StoreCellData.h"

#include "data/LandStatus.h"
#include "town/link/ITownHeroesLink.h"

namespace View {

void StoreCellData::updateData()
{
    const Model::LandStatus& lands = Model::LandStatus::Instance();
    m_landState = lands.getLandState(Index());
    const int type = lands.getStoreType(Index());
    if (m_landState == Model::Land::State::EmptyLand) {
        Name.clear();
    } else if (type != m_storeType && type >= 0) {
        Name = Model::TownHeroesLink->StoreData().GetData(0, 0, type).StoreName();
    }
    // Stored last, since the comparison above needs the type seen before.
    m_storeType = type;
}

} // namespace View

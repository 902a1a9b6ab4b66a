/*
 * Holds which store a row shows and which of its tiers is being browsed, with pointers to the
 * store's status and to the table row of that tier.
 */
#include "heroes/popup/MaintainCellData.h"

#include "data/ZadaradeveStatus.h"
#include "heroes/HeroModel.h"
#include "town/LandStoreModel.h"

namespace View {

MaintainCellData::MaintainCellData(std::int32_t storeType)
{
    SetStore(storeType);
}

void MaintainCellData::SetStore(std::int32_t storeType)
{
    m_storeType = storeType;
    Status = &Model::ZadaradeveStatus::Instance().getStatus(static_cast<Model::StoreType>(storeType));
    storeData = &Model::HeroModel::Instance().getDataLevel(storeType, 0);
}

void MaintainCellData::ChangeLevel(std::int32_t diff)
{
    const std::int32_t levels = Model::LandStoreModel::Instance().MaxStoreLevel(m_storeType);
    m_curLevel += diff;
    // Browsing is circular. With 3 levels, one step down from 0 gives -1 and lands on 2, and one
    // step up from 2 gives 3 and lands on 0.
    if (m_curLevel < 0) {
        m_curLevel = levels - 1;
    } else if (m_curLevel >= levels) {
        m_curLevel = 0;
    }
    // Must follow the wrap, so that the row is fetched for a tier in range.
    storeData = &Model::HeroModel::Instance().getDataLevel(m_storeType, m_curLevel);
}

} // namespace View

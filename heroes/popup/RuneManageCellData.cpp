/*
 * Holds a store's type, grade and status for one rune row, and passes questions about bonuses and
 * further levels to RuneModel.
 */
#include "heroes/popup/RuneManageCellData.h"

#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "heroes/HeroModel.h"
#include "heroes/RuneModel.h"

namespace View {

// The grade is copied once, while the status is kept as a pointer to the shared record, so levels
// read later include upgrades made since.
RuneManageCellData::RuneManageCellData(std::int32_t type)
    : m_Type(type)
    , m_heroGrade(Model::HeroModel::Instance().getDefaultData(type).iHeroGrade)
    , m_curData(&Model::ZadaradeveStatus::Instance().getStatus(type))
{
}

std::int32_t RuneManageCellData::GetLevel(Model::Rune rune) const
{
    return m_curData->GetRuneLevel(rune);
}

std::int32_t RuneManageCellData::GetEffect(Model::Rune rune) const
{
    return Model::RuneModel::Instance().GetRuneBonus(m_Type, rune);
}

bool RuneManageCellData::ExistNextLevel(Model::Rune rune) const
{
    return Model::RuneModel::Instance().ExistNextLevel(m_Type, rune);
}

} // namespace View

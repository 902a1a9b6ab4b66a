/*
 * Saves, loads and clears the open flag and level of one SS-class hero through a field table whose
 * entries begin at local version 5. Class stays untouched by all three.
 */
#include "data/SSClassHeroStatus.h"

#include "data/StoreStatus.h"

namespace Model {

const QMModel::Status::FieldTable<SSClassHeroStatus> SSClassHeroStatus::Fields{
    {&SSClassHeroStatus::IsOpen, FirstSavedVersion}, {&SSClassHeroStatus::Level, FirstSavedVersion}};

void SSClassHeroStatus::Reset()
{
    IsOpen.SetValue(0);
    Level.SetValue(0);
}

bool SSClassHeroStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    return Fields.Load(stream, *this, version);
}

void SSClassHeroStatus::Save(QMModel::MemoryStream& stream)
{
    Fields.Save(stream, *this, StoreRecordsVersion);
}

} // namespace Model

#include "data/SSClassHeroStatus.h"

#include "data/StoreStatus.h"

namespace Model {

void SSClassHeroStatus::Reset()
{
    IsOpen.SetValue(0);
    Level.SetValue(0);
}

bool SSClassHeroStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    m_fields.Load(stream, version);
    return true;
}

void SSClassHeroStatus::Save(QMModel::MemoryStream& stream)
{
    m_fields.Save(stream, StoreRecordsVersion);
}

} // namespace Model

#include "data/BattleTowerStatus.h"

#include "data/RecordHooks.h"

namespace Model {

void BattleTowerStatus::Initialize()
{
    LocalVersion.SetValue(0);
    LastClearFloor.SetValue(-1);
    KeyQuantity.SetValue(10);
    LastKeyGetTime.SetValue(0);
}

bool BattleTowerStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    if (version < FirstGlobalVersion) {
        return true;
    }
    if (LoadHeader(stream, Signature, version, LocalVersion) != NewestVersion) {
        return false;
    }
    m_fields.Load(stream, NewestVersion);
    return true;
}

void BattleTowerStatus::Save(QMModel::MemoryStream& stream)
{
    SaveHeader(stream, Signature, LocalVersion, NewestVersion);
    m_fields.Save(stream, NewestVersion);
}

void BattleTowerStatus::Reset()
{
    LastClearFloor.SetValue(-1);
    KeyQuantity.SetValue(0);
}

void BattleTowerStatus::GetKey(std::int32_t quantity, bool updateTiming)
{
    if (updateTiming) {
        LastKeyGetTime.SetValue(0);
    }
    KeyQuantity.Add(quantity);
}

bool BattleTowerStatus::CanGetKey() const
{
    if (!RecordHooks::MaxKeyQuantity || !RecordHooks::KeyGetDelayTime) {
        return false;
    }
    return KeyQuantity.Value() < RecordHooks::MaxKeyQuantity()
        && LastKeyGetTime.Value() >= RecordHooks::KeyGetDelayTime();
}

bool BattleTowerStatus::Clear(std::int32_t floor)
{
    if (LastClearFloor.Value() >= floor) {
        return false;
    }
    LastClearFloor.SetValue(floor);
    return true;
}

} // namespace Model

/*
 * Tracks tower progress, keys and the key timer, and saves them behind a versioned header. A drop
 * is decided in two steps: CanGetKey tests limit and delay, then GetKey adds the keys and may
 * restart the timer.
 */
#include "data/BattleTowerStatus.h"

#include "data/link/ITowerRecordsLink.h"

namespace Model {

const QMModel::Status::FieldTable<BattleTowerStatus> BattleTowerStatus::Fields{
    {&BattleTowerStatus::LastClearFloor}, {&BattleTowerStatus::KeyQuantity}, {&BattleTowerStatus::LastKeyGetTime}};

void BattleTowerStatus::Initialize()
{
    LocalVersion.SetValue(0);
    LastClearFloor.SetValue(-1);
    KeyQuantity.SetValue(10);
    LastKeyGetTime.SetValue(0);
}

bool BattleTowerStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    // An older save lacks this record: nothing is read, the fields stay as they are, and the load
    // counts as successful.
    if (!RecordHeader.IsIn(version)) {
        return true;
    }
    if (RecordHeader.Load(stream, version, LocalVersion) != NewestVersion) {
        return false;
    }
    return Fields.Load(stream, *this, NewestVersion);
}

void BattleTowerStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Fields.Save(stream, *this, NewestVersion);
}

void BattleTowerStatus::Reset()
{
    LastClearFloor.SetValue(-1);
    // Unlike a new game's 10 keys; the timer is left running.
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
    return KeyQuantity.Value() < TowerRecordsLink->MaxKeyQuantity()
        && LastKeyGetTime.Value() >= TowerRecordsLink->KeyGetDelayTime();
}

bool BattleTowerStatus::Clear(std::int32_t floor)
{
    // With floor 7 stored, 7 returns false and 8 is stored. From -1, floor 0 already counts.
    if (LastClearFloor.Value() >= floor) {
        return false;
    }
    LastClearFloor.SetValue(floor);
    return true;
}

} // namespace Model

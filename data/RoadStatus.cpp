/*
 * Keeps the town's road slots as a list that only grows by appending or is emptied as a whole, and
 * saves it as one tagged record. Every change of the list made here, and the field part of Save
 * and Load, runs under m_roadsLock.
 */
#include "data/RoadStatus.h"

namespace Model {
namespace {

const QMModel::Status::FieldTable<Road> roadFields{{&Road::Level}};

} // namespace

const QMModel::Status::FieldTable<RoadStatus> RoadStatus::Fields{
    FieldTable<RoadStatus>::List(&RoadStatus::m_roadLists, roadFields)};

void RoadStatus::Initialize()
{
    Reset();
    LocalVersion.SetValue(CurrentLocalVersion);
}

void RoadStatus::Reset()
{
    const std::lock_guard lock(m_roadsLock);
    m_roadLists.clear();
}

void RoadStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, CurrentLocalVersion);
    const std::lock_guard lock(m_roadsLock);
    Fields.Save(stream, *this, CurrentLocalVersion);
}

bool RoadStatus::Load(QMModel::MemoryStream& stream, std::int32_t globalVersion)
{
    // A record of any local version but 0 is refused before its fields are read, so the slots held
    // now stay as they are.
    if (RecordHeader.Load(stream, globalVersion, LocalVersion) != CurrentLocalVersion) {
        return false;
    }
    const std::lock_guard lock(m_roadsLock);
    return Fields.Load(stream, *this, CurrentLocalVersion);
}

int RoadStatus::LevelUpCount() const
{
    // Wraps like the holders, whatever a save holds.
    std::uint32_t total = 0;
    for (const std::unique_ptr<Road>& road : m_roadLists) {
        total += static_cast<std::uint32_t>(road->Level.Value());
    }
    return static_cast<int>(total);
}

void RoadStatus::landPurchased()
{
    // With 8 slots held, the new ones are 8 to 11, which belong to land 2.
    appendSlots(RoadSlotsPerStore);
}

void RoadStatus::InitAsFirstPlay(int slots)
{
    {
        // The inner block gives the lock back before appendSlots takes it again, since std::mutex
        // must not be locked twice by one thread.
        const std::lock_guard lock(m_roadsLock);
        m_roadLists.clear();
    }
    appendSlots(slots);
}

void RoadStatus::appendSlots(int slots)
{
    const std::lock_guard lock(m_roadsLock);
    for (int i = 0; i < slots; ++i) {
        m_roadLists.push_back(std::make_unique<Road>());
    }
}

} // namespace Model

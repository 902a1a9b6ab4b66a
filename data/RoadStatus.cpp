#include "data/RoadStatus.h"

namespace Model {
namespace {

constexpr std::size_t LevelBytes = 4;

} // namespace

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
    SaveHeader(stream, Signature, LocalVersion, CurrentLocalVersion);
    const std::lock_guard lock(m_roadsLock);
    Status::Save(stream, static_cast<std::int32_t>(m_roadLists.size()));
    for (const std::unique_ptr<Road>& road : m_roadLists) {
        Status::Save(stream, road->Level);
    }
}

bool RoadStatus::Load(QMModel::MemoryStream& stream, std::int32_t globalVersion)
{
    if (LoadHeader(stream, Signature, globalVersion, LocalVersion) != CurrentLocalVersion) {
        return false;
    }
    const std::lock_guard lock(m_roadsLock);
    m_roadLists.clear();
    const std::int32_t count = LoadCount(stream, LevelBytes);
    for (std::int32_t i = 0; i < count; ++i) {
        auto road = std::make_unique<Road>();
        Status::Load(stream, road->Level);
        m_roadLists.push_back(std::move(road));
    }
    return true;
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
    appendSlots(RoadSlotsPerStore);
}

void RoadStatus::InitAsFirstPlay(int slots)
{
    {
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

#include "data/DecorationStatus.h"

#include <algorithm>
#include <stdexcept>

#include "data/link/ITownRecordsLink.h"

namespace Model {
namespace {

// A plane block holds at least its lane number and its item count.
constexpr std::size_t MinimumPlaneBytes = 8;

} // namespace

void DecorationStatus::Initialize()
{
    const std::lock_guard lock(m_lanesLock);
    m_lanes.clear();
    LocalVersion.SetValue(0);
}

bool DecorationStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    if (RecordHeader.Load(stream, version, LocalVersion) != 0) {
        return false;
    }
    const std::int32_t count = LoadCount(stream, MinimumPlaneBytes);
    std::vector<IDecorationPlane::CellDataList> loaded;
    for (std::int32_t i = 0; i < count; ++i) {
        loaded.push_back(TownRecordsLink->LoadPLane(stream));
    }
    const std::lock_guard lock(m_lanesLock);
    LoadedLaneData = std::move(loaded);
    m_leftBlocks.clear();
    return true;
}

void DecorationStatus::Save(QMModel::MemoryStream& stream)
{
    const std::lock_guard lock(m_lanesLock);
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        if (m_lanes[lane] == nullptr && leftBlock(lane) == nullptr) {
            throw std::logic_error("A decoration lane has no plane to save");
        }
    }
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Status::Save(stream, static_cast<std::int32_t>(m_lanes.size()));
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        if (m_lanes[lane] != nullptr) {
            m_lanes[lane]->Save(stream);
        } else {
            stream.Write(*leftBlock(lane));
        }
    }
}

const std::vector<std::uint8_t>* DecorationStatus::leftBlock(std::size_t lane) const
{
    return lane < m_leftBlocks.size() && !m_leftBlocks[lane].empty() ? &m_leftBlocks[lane] : nullptr;
}

void DecorationStatus::Reset()
{
    const std::lock_guard lock(m_lanesLock);
    m_lanes.clear();
    // A new game has no decorations: neither those of a source that failed part-way nor those of the game
    // being reset may come back on its planes.
    LoadedLaneData.clear();
    m_leftBlocks.clear();
}

std::size_t DecorationStatus::Lanes() const
{
    const std::lock_guard lock(m_lanesLock);
    return m_lanes.size();
}

IDecorationPlane* DecorationStatus::GetPlane(std::size_t index) const
{
    const std::lock_guard lock(m_lanesLock);
    return index < m_lanes.size() ? m_lanes[index] : nullptr;
}

IDecorationPlane::CellDataList* DecorationStatus::GetPlaneData(std::size_t index)
{
    const std::lock_guard lock(m_lanesLock);
    // Read when the lane's next plane asks, inside its set-up that reports a damaged block.
    if (const std::vector<std::uint8_t>* left = leftBlock(index)) {
        QMModel::MemoryStream block(*left);
        if (LoadedLaneData.size() <= index) {
            LoadedLaneData.resize(index + 1);
        }
        LoadedLaneData[index] = TownRecordsLink->LoadPLane(block);
    }
    return index < LoadedLaneData.size() ? &LoadedLaneData[index] : nullptr;
}

void DecorationStatus::SetPlane(std::size_t index, IDecorationPlane& plane)
{
    bool allRegistered = false;
    {
        const std::lock_guard lock(m_lanesLock);
        if (m_lanes.size() <= index) {
            m_lanes.resize(index + 1, nullptr);
        }
        m_lanes[index] = &plane;
        if (index < m_leftBlocks.size()) {
            m_leftBlocks[index].clear();
        }
        allRegistered
            = m_lanes.size() == NumberOfPlanes && std::find(m_lanes.begin(), m_lanes.end(), nullptr) == m_lanes.end();
    }
    if (allRegistered) {
        AllPlanesRegistered();
    }
}

void DecorationStatus::RemovePlane(std::size_t index, IDecorationPlane& plane)
{
    // Taken while a save walks the lanes, so the plane outlives any save that already holds it.
    const std::lock_guard lock(m_lanesLock);
    if (index >= m_lanes.size() || m_lanes[index] != &plane) {
        return;
    }
    m_lanes[index] = nullptr;
    QMModel::MemoryStream block;
    plane.Save(block);
    if (m_leftBlocks.size() <= index) {
        m_leftBlocks.resize(index + 1);
    }
    m_leftBlocks[index] = block.Bytes();
}

} // namespace Model

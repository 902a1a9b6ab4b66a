#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "data/IDecorationPlane.h"
#include "data/SavedRecord.h"
#include "framework/link/Signal.h"

namespace Model {

// Frames the town's three decoration planes (0 front, 1 back, 2 sky), which write and read their own blocks,
// and keeps what was loaded until the planes exist. It also opens saving: the save manager refuses to save
// until all three planes have registered here, so a half-built town is never written.
class DecorationStatus final : public SavedRecord<DecorationStatus> {
public:
    static constexpr std::uint32_t Signature = 0xDECA05A5u;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t NewestVersion = 0;
    static constexpr std::size_t NumberOfPlanes = 3;

    QMModel::SecValueInt32 LocalVersion;

    void Initialize() override;
    // Local version 0 only. The registered planes are not touched.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    // Each lane from its plane, or from the block its last plane left; throws std::logic_error while a lane has
    // neither, so a town that was never whole is not written.
    void Save(QMModel::MemoryStream& stream) override;
    // A new game: forgets the registered planes and the loaded items.
    void Reset() override;

    // Lane positions, registered or not.
    std::size_t Lanes() const;
    // None at or past the end, and for a lane not yet registered.
    IDecorationPlane* GetPlane(std::size_t index) const;
    // The loaded items of a lane, for the plane to import (and empty) once; none when nothing was loaded or
    // past the end. It takes the record's lock, which comes before a plane's: never ask holding a plane's.
    IDecorationPlane::CellDataList* GetPlaneData(std::size_t index);
    // Registers a plane; once all three lanes hold one, tells AllPlanesRegistered.
    void SetPlane(std::size_t index, IDecorationPlane& plane);
    // A plane about to be destroyed leaves its lane, so no later save reaches it, and leaves its items behind: a
    // save while the town is gone (a restart's) writes them, and the lane's next plane imports them. Another
    // plane in that lane is left alone.
    void RemovePlane(std::size_t index, IDecorationPlane& plane);

    // The town is whole: the save manager may save from now on.
    QMModel::Signal<> AllPlanesRegistered;

private:
    // Null when the lane's plane has not left one.
    const std::vector<std::uint8_t>* leftBlock(std::size_t lane) const;

    // The periodic save walks the lanes on the task thread while the town registers planes.
    mutable std::mutex m_lanesLock;
    std::vector<IDecorationPlane*> m_lanes;
    std::vector<IDecorationPlane::CellDataList> LoadedLaneData;
    // The saved block of each lane whose plane left, written in its place until a plane registers again.
    std::vector<std::vector<std::uint8_t>> m_leftBlocks;
};

} // namespace Model

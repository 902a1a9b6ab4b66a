#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "data/Road.h"
#include "data/SavedRecord.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The road slots of the town with their levels; slots 4k to 4k + 3 lie beside land k.
class RoadStatus final : public SavedRecord<RoadStatus> {
public:
    static constexpr std::uint32_t Signature = 0x80AD57A7;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t CurrentLocalVersion = 0;
    static constexpr int RoadSlotsPerStore = 4;

    void Initialize() override;
    bool Load(QMModel::MemoryStream& stream, std::int32_t globalVersion) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    int Count() const { return static_cast<int>(m_roadLists.size()); }
    Road& getRoad(int idx) { return *m_roadLists.at(static_cast<std::size_t>(idx)); }
    int LevelUpCount() const;
    // Adds the slots of one bought land, at level 0.
    void landPurchased();
    void InitAsFirstPlay(int slots);

    QMModel::SecValueInt32 LocalVersion;

private:
    static const FieldTable<RoadStatus> Fields;

    void appendSlots(int slots);

    // The slot list changes on the main thread while the save reads it on the task thread.
    mutable std::mutex m_roadsLock;
    std::vector<std::unique_ptr<Road>> m_roadLists;
};

} // namespace Model

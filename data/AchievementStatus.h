#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "data/SavedRecord.h"

namespace Model {

// One level per achievement, in the order of the achievement table.
class AchievementStatus final : public SavedRecord<AchievementStatus> {
public:
    static constexpr std::uint32_t Signature = 0xAC61EEE5u;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t NewestVersion = 0;

    QMModel::SecValueInt32 LocalVersion;
    // The achievement model keeps it as long as the table and raises levels through the holders.
    std::deque<QMModel::SecValueInt32> AchievementsLevel;

    void Initialize() override;
    // Local version 0 only; the list becomes exactly the saved levels.
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    // Every level 0; the list keeps its length.
    void Reset() override;

    // std::out_of_range outside the list.
    std::int32_t Level(std::size_t index) const { return AchievementsLevel.at(index).Value(); }
    std::int32_t TotalAchieveCount() const;

private:
    static const FieldTable<AchievementStatus> Fields;
};

} // namespace Model

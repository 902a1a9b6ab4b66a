/*
 * Keeps the achievement levels and moves them to and from a save stream. The record header goes
 * first and settles the local version, then the field table handles the level list; Load and Save
 * must keep that order because both walk one sequential stream.
 */
#include "data/AchievementStatus.h"

namespace Model {

const QMModel::Status::FieldTable<AchievementStatus> AchievementStatus::Fields{
    FieldTable<AchievementStatus>::List(&AchievementStatus::AchievementsLevel)};

void AchievementStatus::Initialize()
{
    AchievementsLevel.clear();
    LocalVersion.SetValue(0);
}

bool AchievementStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    if (RecordHeader.Load(stream, version, LocalVersion) != 0) {
        return false;
    }
    return Fields.Load(stream, *this, NewestVersion);
}

void AchievementStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Fields.Save(stream, *this, NewestVersion);
}

void AchievementStatus::Reset()
{
    for (auto& level : AchievementsLevel) {
        level.SetValue(0);
    }
}

std::int32_t AchievementStatus::TotalAchieveCount() const
{
    // Summed wide: a damaged save may hold levels whose int32 sum overflows.
    std::int64_t total = 0;
    for (const auto& level : AchievementsLevel) {
        total += level.Value();
    }
    // The cast keeps the low 32 bits, so two levels of 2147483647 sum to 4294967294 and come back
    // as -2.
    return static_cast<std::int32_t>(total);
}

} // namespace Model

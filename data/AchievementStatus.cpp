#include "data/AchievementStatus.h"

namespace Model {

void AchievementStatus::Initialize()
{
    AchievementsLevel.clear();
    LocalVersion.SetValue(0);
}

bool AchievementStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    if (LoadHeader(stream, Signature, version, LocalVersion) != 0) {
        return false;
    }
    const std::int32_t count = LoadCount(stream, 4);
    std::deque<QMModel::SecValueInt32> levels(static_cast<std::size_t>(count));
    for (auto& level : levels) {
        Status::Load(stream, level);
    }
    AchievementsLevel = std::move(levels);
    return true;
}

void AchievementStatus::Save(QMModel::MemoryStream& stream)
{
    SaveHeader(stream, Signature, LocalVersion, NewestVersion);
    Status::Save(stream, static_cast<std::int32_t>(AchievementsLevel.size()));
    for (const auto& level : AchievementsLevel) {
        Status::Save(stream, level);
    }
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
    return static_cast<std::int32_t>(total);
}

} // namespace Model

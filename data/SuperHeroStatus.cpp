/*
 * Saves and loads the captain's record: the tagged header, then a list of captain entries, each
 * laid out by EntryFields. Reset puts one new captain in the list, and Get, Level and Upgrade work
 * on the first entry, so Initialize or Reset must run before them. Saving uses the newest layout,
 * while loading follows the local version found in the header.
 */
#include "data/SuperHeroStatus.h"

#include <algorithm>

namespace Model {
namespace {

using Entry = QMModel::Status::FieldTable<SuperHero>;

} // namespace

// A captain entry: its levels and bonuses, then one count for the costume markers and, from local version 4 on,
// the costume levels that follow them. A captain always has room for every costume there is.
const Entry SuperHeroStatus::EntryFields{
    {&SuperHero::Class},
    {&SuperHero::ATTLevel},
    {&SuperHero::DEFLevel},
    {&SuperHero::HPLevel},
    {&SuperHero::GradeLevel},
    {&SuperHero::BossRewardBonusDamage},
    {&SuperHero::BossRewardBonusHP},
    {&SuperHero::BossRewardBonusDefence},
    {&SuperHero::m_currentCostumeIndex},
    Entry::Field{
        .minimumBytes = [](std::int32_t) -> std::size_t { return 4; },
        .load =
            [](QMModel::MemoryStream& stream, SuperHero& entry, std::int32_t localVersion) {
                const bool hasLevels = localVersion >= 4;
                // The second argument is the bytes one costume takes: 4 for its marker and, from
                // version 4 on, 4 more for its level.
                const auto costumes = static_cast<std::size_t>(LoadCount(stream, hasLevels ? 8 : 4));
                // Replaces both lists, including the Default marker set by the constructor, so
                // ownership comes from the stream alone. Costumes the stream lacks stay 0, which
                // means not owned and level 0; surplus ones are kept and saved again.
                entry.allocCostumeArray(std::max(costumes, SuperHero::CostumeCount));
                for (std::size_t i = 0; i < costumes; ++i) {
                    Status::Load(stream, entry.Costumes[i]);
                }
                // The levels form a block of their own after all markers, so they need a second
                // loop; a version-3 entry leaves them at 0.
                for (std::size_t i = 0; hasLevels && i < costumes; ++i) {
                    Status::Load(stream, entry.Levels[i]);
                }
                return true;
            },
        .save =
            [](QMModel::MemoryStream& stream, const SuperHero& entry, std::int32_t) {
                // One count stands for both lists, so they must be equally long, or a load would
                // read the wrong number of levels.
                Status::Save(stream, static_cast<std::int32_t>(entry.Costumes.size()));
                for (const auto& marker : entry.Costumes) {
                    Status::Save(stream, marker);
                }
                for (const auto& level : entry.Levels) {
                    Status::Save(stream, level);
                }
            },
    },
};

// Everything that uses the captain reads the first entry, so a record needs one.
const QMModel::Status::FieldTable<SuperHeroStatus> SuperHeroStatus::Fields{
    FieldTable<SuperHeroStatus>::List(&SuperHeroStatus::m_superHeros, EntryFields, {.minimum = 1})};

void SuperHeroStatus::Initialize()
{
    LocalVersion.SetValue(0);
    Reset();
}

bool SuperHeroStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    const std::int32_t localVersion = RecordHeader.Load(stream, version, LocalVersion);
    // Refused before any field is read, so the captain list stays as it was.
    if (localVersion < OldestVersion) {
        return false;
    }
    return Fields.Load(stream, *this, localVersion);
}

void SuperHeroStatus::Save(QMModel::MemoryStream& stream)
{
    RecordHeader.Save(stream, LocalVersion, NewestVersion);
    Fields.Save(stream, *this, NewestVersion);
}

void SuperHeroStatus::Reset()
{
    m_superHeros.clear();
    // Get calls front(), which is undefined on an empty vector, so the list must never be left
    // empty.
    m_superHeros.push_back(std::make_unique<SuperHero>());
}

std::int32_t SuperHeroStatus::Level(CaptainCostume item) const
{
    const SuperHero& captain = Get();
    // CostumeIndex checks against the marker list; the level list is as long, so the same index
    // fits it.
    return captain.Levels[captain.CostumeIndex(item)].Value();
}

void SuperHeroStatus::Upgrade(CaptainCostume item)
{
    SuperHero& captain = Get();
    captain.Levels[captain.CostumeIndex(item)].Add(1);
}

} // namespace Model

/*
 * Holds the state of one store class and moves it to and from the stream through one field table,
 * in which later fields carry the local version that brought them in. Level and grade are kept
 * with an offset, so they are set through their setters and checked after a load.
 */
#include "data/StoreStatus.h"

namespace Model {
namespace {

using R = StoreStatus;
using Table = QMModel::Status::FieldTable<StoreStatus>;

// A stored level or grade other than 0 or 1 counts as 1.
void mendStoredLevel(QMModel::SecValueInt32& stored)
{
    const std::int32_t level = WithoutOffset(stored.Value(), StoreStatus::StoredLevelOffset);
    // A stored offset plus 2 decodes to 2 and is rewritten as offset plus 1; offset plus 0 or plus
    // 1 stays.
    if (level != 0 && level != 1) {
        stored.SetValue(WithOffset(1, StoreStatus::StoredLevelOffset));
    }
}

} // namespace

// The last number of an entry is its first local version: a version-3 record has the runes and
// GemUpgrade, but neither uniqueLevel nor the equipment grades.
const Table StoreStatus::Fields{
    {&R::IsOpen},
    {&R::m_storeLV},
    {&R::WeaponLV},
    {&R::ArmorLV},
    {&R::CraftmanshipLV},
    {&R::SpecialSkillDuration},
    {&R::SpecialSkillBonus},
    {&R::Piece},
    {&R::m_storeGrade, 1},
    Table::Elements(&R::Runes, 0, RuneCount, 2),
    {&R::GemUpgrade, 3},
    {&R::uniqueLevel, 4},
    Table::Interleaved({&R::WeaponGrade, &R::ArmorGrade}, HeroTierCount, 6),
};

void StoreStatus::Reset()
{
    IsOpen.SetValue(0);
    SetStoreLV(0);
    SetStoreGrade(0);
    WeaponLV.SetValue(1);
    ArmorLV.SetValue(1);
    CraftmanshipLV.SetValue(1);
    SpecialSkillDuration.SetValue(0);
    SpecialSkillBonus.SetValue(0);
    Piece.SetValue(0);
    for (QMModel::SecValueInt32& rune : Runes) {
        rune.SetValue(0);
    }
    GemUpgrade.SetValue(0);
    // The locked state has to be -1, because 0 already counts as an opened unique hero.
    uniqueLevel.SetValue(-1);
    for (int tier = 0; tier < HeroTierCount; ++tier) {
        WeaponGrade[tier].SetValue(0);
        ArmorGrade[tier].SetValue(0);
    }
}

bool StoreStatus::Load(QMModel::MemoryStream& stream, std::int32_t version)
{
    // A negative version reads nothing, keeps the present values and still counts as success.
    if (version < 0) {
        return true;
    }
    Fields.Load(stream, *this, version);
    mendStoredLevel(m_storeLV);
    // Version 0 has no grade in the record, so there is no loaded grade to check.
    if (version >= 1) {
        mendStoredLevel(m_storeGrade);
    }
    return true;
}

void StoreStatus::Save(QMModel::MemoryStream& stream)
{
    Fields.Save(stream, *this, StoreRecordsVersion);
}

int StoreStatus::GetRuneLevel(Rune rune) const
{
    // A negative rune becomes a huge index in the cast, so at() throws for it too.
    return Runes.at(static_cast<std::size_t>(rune)).Value();
}

void StoreStatus::RuneLevelUp(Rune rune, int level)
{
    Runes.at(static_cast<std::size_t>(rune)).Add(level);
}

int StoreStatus::GetTotalRuneLevel() const
{
    // Wraps like the holders, whatever a save holds.
    std::uint32_t total = 0;
    for (const QMModel::SecValueInt32& rune : Runes) {
        total += static_cast<std::uint32_t>(rune.Value());
    }
    return static_cast<int>(total);
}

void StoreStatus::UniqueOpen()
{
    // Acts on a locked hero only, so a second call leaves a level of 3 at 3.
    if (uniqueLevel.Value() == -1) {
        uniqueLevel.SetValue(0);
    }
}

} // namespace Model

#pragma once

#include <array>
#include <cstdint>

#include "data/Rune.h"
#include "data/StoredOffset.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"
#include "framework/model/Status.h"

namespace Model {

// The layout version of the store records, which they share with the record that holds them.
inline constexpr std::int32_t StoreRecordsVersion = 6;

// What the player owns of one store class: the store's level and grade, equipment levels, pieces, runes and
// the enhanced and unique heroes. It exists for every class, built or not. Loaded with the local version of
// the record that holds it.
class StoreStatus final : public QMModel::Status {
public:
    static constexpr int RuneCount = static_cast<int>(Rune::NumberOfRunes);
    static constexpr int HeroTierCount = 3;
    // Added to the store level and grade before they are stored; a stored value that is neither of the two
    // valid forms loads as 1. Saves depend on it: never change it.
    static constexpr std::int32_t StoredLevelOffset = 0x3E91A5C7;

    void Initialize() override { Reset(); }
    bool Load(QMModel::MemoryStream& stream, std::int32_t version) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    // 0 normal, 1 enhanced.
    int GetLevel() const { return WithoutOffset(m_storeLV.Value(), StoredLevelOffset); }
    int StoreLV() const { return GetLevel(); }
    void SetStoreLV(int level) { m_storeLV.SetValue(WithOffset(level, StoredLevelOffset)); }
    void LevelUp() { m_storeLV.Add(1); }
    bool isMaxLevel() const { return GetLevel() == 1; }
    bool IsEnhancedOpened() const { return GetLevel() > 0; }

    // 0 normal, 1 epic.
    int GetGrade() const { return WithoutOffset(m_storeGrade.Value(), StoredLevelOffset); }
    int StoreGrade() const { return GetGrade(); }
    void SetStoreGrade(int grade) { m_storeGrade.SetValue(WithOffset(grade, StoredLevelOffset)); }
    void Upgrade() { m_storeGrade.Add(1); }
    bool isMaxGrade() const { return GetGrade() == 1; }
    bool IsEpic() const { return GetGrade() == 1; }

    // NumberOfRunes and other values outside 0 .. 6 throw std::out_of_range.
    int GetRuneLevel(Rune rune) const;
    void RuneLevelUp(Rune rune, int level);
    int GetTotalRuneLevel() const;

    // uniqueLevel is -1 while the unique hero is locked.
    bool IsUniqueOpened() const { return uniqueLevel.Value() >= 0; }
    void UniqueOpen();
    int UniqueLevel() const { return uniqueLevel.Value(); }
    void UpgradeUniqueLevel() { uniqueLevel.Add(1); }

    QMModel::SecValueInt32& WeaponGradeForNormalHero() { return WeaponGrade[0]; }
    QMModel::SecValueInt32& WeaponGradeForEnhancedHero() { return WeaponGrade[1]; }
    QMModel::SecValueInt32& WeaponGradeForUniqueHero() { return WeaponGrade[2]; }
    QMModel::SecValueInt32& ArmorGradeForNormalHero() { return ArmorGrade[0]; }
    QMModel::SecValueInt32& ArmorGradeForEnhancedHero() { return ArmorGrade[1]; }
    QMModel::SecValueInt32& ArmorGradeForUniqueHero() { return ArmorGrade[2]; }

    QMModel::SecValueInt32 IsOpen;
    QMModel::SecValueInt32 WeaponLV;
    QMModel::SecValueInt32 ArmorLV;
    QMModel::SecValueInt32 CraftmanshipLV;
    QMModel::SecValueFloat SpecialSkillDuration;
    QMModel::SecValueInt32 SpecialSkillBonus;
    QMModel::SecValueInt64 Piece;
    // Indexed by Rune.
    std::array<QMModel::SecValueInt32, RuneCount> Runes;
    // Enhanced-hero gem level.
    QMModel::SecValueInt32 GemUpgrade;
    QMModel::SecValueInt32 uniqueLevel;
    // Equipment grade of the normal [0], enhanced [1] and unique [2] hero.
    std::array<QMModel::SecValueInt32, HeroTierCount> WeaponGrade;
    std::array<QMModel::SecValueInt32, HeroTierCount> ArmorGrade;

private:
    QMModel::SecValueInt32 m_storeLV;
    QMModel::SecValueInt32 m_storeGrade;

    static const FieldTable<StoreStatus> Fields;
};

} // namespace Model

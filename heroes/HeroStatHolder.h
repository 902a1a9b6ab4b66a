#pragma once

#include <cstdint>
#include <memory>

#include "data/HeroGrade.h"
#include "data/StoreStatus.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueIntLevelTuner.h"

namespace Model {

class ValorkeepDataRow;
class HeroSSClassDataRow;

// Which hero a stat is computed for: the class, the 0-based weapon, armour and craftsmanship levels, the
// enhanced-hero gem level, the unique and SS-class levels, and the tier flags. Holders are shared between a
// hero and the stat made from it.
class HeroStatHolder {
public:
    // All levels 0 and no tier flag; the SS-class flag follows the class (23 .. 30).
    explicit HeroStatHolder(std::int32_t type);
    HeroStatHolder(std::int32_t type, std::int32_t att, std::int32_t hp, std::int32_t craft, bool isEnhanced,
        bool isEpic, bool isUnique);
    HeroStatHolder(const HeroStatHolder&) = delete;
    HeroStatHolder& operator=(const HeroStatHolder&) = delete;

    // Sets the class, the three levels and the flags; enhanced level 0 and no runes. Unique and SS levels stay.
    void Init(std::int32_t type, std::int32_t att, std::int32_t hp, std::int32_t craft, bool isEnhanced, bool isEpic,
        bool isUnique);
    // Clears the enhanced, epic, unique and rune flags; for grade SSClass also takes the class, its SS row and
    // the SS level.
    void Init(std::int32_t type, HeroGrade grade, std::int32_t level);
    std::shared_ptr<HeroStatHolder> Clone() const;
    // A store class takes its store's gem and unique levels and asks for rune bonuses.
    void SetNeedRuneAndEnhancement();
    // The saved levels: an SS class its SS level, a store class its store levels minus 1 (enhanced and unique
    // flags kept, epic by the store grade), then SetNeedRuneAndEnhancement.
    void LoadCurrentStatus();

    std::int32_t Class() const { return m_Class; }
    std::int32_t AttLevel() const { return m_AttLevel.Value(); }
    std::int32_t HPLevel() const { return m_HPLevel.Value(); }
    std::int32_t CraftLevel() const { return m_CraftLevel.Value(); }
    void SetAttLevel(std::int32_t level) { m_AttLevel.SetValue(level); }
    void SetHPLevel(std::int32_t level) { m_HPLevel.SetValue(level); }
    void SetCraftLevel(std::int32_t level) { m_CraftLevel.SetValue(level); }
    // Each reads 0 unless the holder has that tier; the setters write the level directly.
    std::int32_t EnhancedLevel() const { return m_isEnhancedHero ? m_enhanceLevel.Value() : 0; }
    std::int32_t UniqueLevel() const { return m_isUniqueHero ? m_uniqueLevel.Value() : 0; }
    std::int32_t SSClassLevel() const { return m_isSSClassHero ? m_ssClassLevel.Value() : 0; }
    void SetEnhancedLevel(std::int32_t level) { m_enhanceLevel.SetValue(level); }
    void SetUniqueLevel(std::int32_t level) { m_uniqueLevel.SetValue(level); }
    void SetSSClassLevel(std::int32_t level) { m_ssClassLevel.SetValue(level); }
    bool IsEnhancedHero() const { return m_isEnhancedHero; }
    bool IsEpicHero() const { return m_isEpicHero; }
    bool IsUniqueHero() const { return m_isUniqueHero; }
    bool IsSSClassHero() const { return m_isSSClassHero; }
    bool IsNeedRuneBonus() const { return m_needRuneApply; }
    void SetEnhancedHero(bool on) { m_isEnhancedHero = on; }
    void SetEpicHero(bool on) { m_isEpicHero = on; }
    void SetUniqueHero(bool on) { m_isUniqueHero = on; }
    void SetNeedRuneBonus(bool on) { m_needRuneApply = on; }

    // The class's default store row (grade 0, level 0); none for an SS holder.
    const ValorkeepDataRow* BaseData() const;
    const HeroSSClassDataRow* SSClassData() const { return m_ssClassData; }

    // The store's equipment-grade level of this tier (unique, else enhanced, else normal); none for SS.
    QMModel::SecValueInt32* EquipmentWeaponLevel() const;
    QMModel::SecValueInt32* EquipmentArmorLevel() const;
    // The equipment-grade tuner of this tier; none for SS.
    const QMModel::SecValueIntLevelTuner* EquipmentLevelTuner() const;
    // The tuner's effect at the equipment level; 0 for SS or with SkipEquipments.
    std::int32_t WeaponLevelBonus() const;
    std::int32_t ArmorLevelBonus() const;

    // Material heroes of an SS hero ignore their equipment grades.
    bool SkipEquipments = false;

private:
    std::int32_t levelBonus(const QMModel::SecValueInt32* level) const;
    std::size_t tier() const;

    std::int32_t m_Class;
    mutable const ValorkeepDataRow* m_baseData = nullptr;
    const HeroSSClassDataRow* m_ssClassData = nullptr;
    QMModel::SecValueInt32 m_AttLevel;
    QMModel::SecValueInt32 m_HPLevel;
    QMModel::SecValueInt32 m_CraftLevel;
    QMModel::SecValueInt32 m_enhanceLevel;
    QMModel::SecValueInt32 m_uniqueLevel;
    QMModel::SecValueInt32 m_ssClassLevel;
    bool m_isEnhancedHero = false;
    bool m_isEpicHero = false;
    bool m_isUniqueHero = false;
    bool m_isSSClassHero = false;
    bool m_needRuneApply = false;
};

// The store record's stat holder of a store class: its levels minus 1, enhanced at store level 1, epic at
// store grade 1, not unique, with the store's gem and unique levels.
std::shared_ptr<HeroStatHolder> GetStatHolder(const StoreStatus& store, std::int32_t type);
// The same for the class's own store record.
std::shared_ptr<HeroStatHolder> GetStatHolder(std::int32_t type);

} // namespace Model

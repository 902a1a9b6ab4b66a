#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/CaptainCostume.h"
#include "data/text/LanguageFreeText.h"
#include "data/tables/SuperHeroDataFile.h"
#include "framework/model/ModelBase.h"
#include "heroes/ICaptainState.h"
#include "heroes/StatValue.h"

namespace Model {

class SuperHero;

// The captain: its stats from its levels, costumes, grade, boss rewards and coin research, its fame-paid
// upgrades, its revive time, the damage buff it lends the heroes, and the ten costumes. An offset is a number
// of levels above the current one.
class SuperHeroModel final : public QMModel::ModelBase<SuperHeroModel> {
public:
    static constexpr std::int32_t MaxGradeLevel = 200;
    static constexpr std::int32_t CostumeCount = 10;

    SuperHeroModel();

    void loadDataFile() override;
    void InitAsFirstPlay() override { }
    const SuperHeroData& getData();

    std::unique_ptr<StatValue> Damage(std::int32_t offset = 0);
    std::int64_t CurDamageBossBonus(std::int32_t offset = 0);
    std::int64_t CurDefence(std::int32_t offset = 0);
    std::int64_t CurDefenceBossBonus(std::int32_t offset = 0);
    std::int64_t CurHP(std::int32_t offset = 0);
    std::int64_t CurHPBossBonus(std::int32_t offset = 0);
    std::int64_t CurGradeBonus(std::int32_t offset = 0);
    // The fame for offset + 1 levels; 0 for a negative offset.
    std::int64_t CurDamagePrice(std::int32_t offset);
    std::int64_t CurDefencePrice(std::int32_t offset);
    std::int64_t CurHPPrice(std::int32_t offset);
    std::int64_t CurGradePrice(std::int32_t offset);

    // Seconds.
    float ReviveTime();
    // Seconds per attack.
    float AttackSpeed();
    // The multiplier of the heroes' damage while the captain is in the field.
    float DamageBuff();
    std::int32_t BatttleTowerHPBonus();

    // Fame covers offset + 1 levels (the grade also stays within MaxGradeLevel).
    bool CanUpgradeWeapon(std::int32_t offset);
    bool CanUpgradeArmor(std::int32_t offset);
    bool CanUpgradeShield(std::int32_t offset);
    bool CanUpgradeGrade(std::int32_t offset);
    // n levels at once, all or nothing; n below 1 is refused. The current captain state recomputes.
    bool TryUpgradeWeapon(std::int32_t n);
    bool TryUpgradeArmor(std::int32_t n);
    bool TryUpgradeShield(std::int32_t n);
    bool TryUpgradeGrade(std::int32_t n);

    void SetCurrentState(ICaptainState* state) { m_curState = state; }
    ICaptainState* CurrentState() const { return m_curState; }

    // Costumes; a costume outside Default .. Raincoat throws std::invalid_argument.
    std::string CostumeName(CaptainCostume cos);
    float CostumeEffect(CaptainCostume cos);
    std::string CostumeEffectTypeString(CaptainCostume cos);
    std::string CostumeEffectValueString(CaptainCostume cos);
    std::string CostumeEffectString(CaptainCostume cos);
    std::int32_t CostumePrice(CaptainCostume cos);
    // 0 gold, 1 gems, -1 for the costume that is not sold.
    std::int32_t CostumePriceType(CaptainCostume cos);
    // Money covers the open price (ownership is tryBuyCostume's test).
    bool canBuyCostume(CaptainCostume cos);
    // Refuses a costume already owned, so its price is never taken twice.
    bool tryBuyCostume(CaptainCostume cos);
    bool hasCostume(CaptainCostume cos);
    // Wears an owned costume and gives the captain's view object its skin.
    bool trySelectCostume(CaptainCostume cos);
    static std::string SuperHeroCostumeSkinName(CaptainCostume cos);
    bool HasMoreCostumeLevel(CaptainCostume cos);
    // Gems for the next level; throws std::out_of_range at the top level.
    std::int32_t CostumeUpgradePrice(CaptainCostume cos);
    bool TryUpgradeCostume(CaptainCostume cos);
    std::string CostumeUpgradeEffect(CaptainCostume cos);

private:
    static SuperHero& captain();
    static std::size_t costumeIndex(CaptainCostume cos);
    bool owns(CaptainCostume cos);
    std::int64_t priceSum(const QMModel::SecValueStepper& price, std::int32_t level, std::int32_t offset,
        std::int64_t stopAbove);
    bool tryUpgrade(QMModel::SecValueInt32& level, const QMModel::SecValueStepper& price, std::int32_t n,
        void (ICaptainState::*notify)());

    std::unique_ptr<SuperHeroDataFile> m_dataFile;
    const SuperHeroData* m_data = nullptr;
    ICaptainState* m_curState = nullptr;
    std::array<LanguageFreeText, CostumeCount> m_effects;
    LanguageFreeText effStr1;
    LanguageFreeText effStr2;
    LanguageFreeText effStr3;
    LanguageFreeText effStr4;
    LanguageFreeText effStr5;
    LanguageFreeText effStr6;
    LanguageFreeText txtCostumeUpgradeEffect;
};

} // namespace Model

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/HeroGrade.h"
#include "data/StoreStatus.h"
#include "data/tables/HeroSSClassDataFile.h"
#include "data/tables/ValorkeepData.h"
#include "data/text/LanguageFreeText.h"
#include "framework/model/ModelBase.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt64.h"
#include "heroes/IHeroSpawner.h"

namespace Model {

class HeroStatHolder;

// The heroes' model: which store-table row applies to a class, the novices, wandering novices and special
// heroes that the town's stores produce on their timers, the touch-bonus hand-out, and the economy of a store
// class's equipment (weapon, armour, craftsmanship, enhanced-hero gem levels). Main thread only.
class HeroModel final : public QMModel::ModelBase<HeroModel> {
public:
    static constexpr std::int32_t MaxStoreLevel = ValorkeepData::MaxStoreLevel;
    static constexpr std::int32_t MaxStoreGrade = ValorkeepData::MaxStoreGrade;
    static constexpr std::int32_t ValorkeepCount = ValorkeepData::NumberOfStoreTypes;
    static constexpr std::int32_t MaxCraftmanshipLevel = 300;
    // Craftsmanship prices grow linearly up to this level and by 5 % a level above it.
    static constexpr std::int32_t CraftmanshipLinearLevels = 200;

    HeroModel();

    // Reads the four store tables and the SS-class table and starts the run's generation state.
    void loadDataFile() override;
    void InitAsFirstPlay() override;
    // The store tables, which the town reads too; throws std::logic_error before they are loaded.
    ValorkeepData& storeData() const;

    // One step of hero generation; nothing while generation is blocked. Errors are logged and end the step.
    void Upate(float delta);
    bool BlockNoviceGeneration() const { return m_bBlockNoviceGeneration; }
    void SetBlockNoviceGeneration(bool block) { m_bBlockNoviceGeneration = block; }
    // Rebuilds every class timer from the lands and empties the village heroes' list.
    void setHeroGenDelay();
    // (Re)starts the timer of one class and hero level (0 normal, 1 enhanced) with a fresh interval.
    void setHeroGenDelay(std::int32_t type, std::int32_t level);
    // The store-bought callback: starts the timers that built stores lack.
    void storePurchased();
    // A hero of the class, made by the hero views, after which the touch-bonus counters advance.
    IHeroObject& CreateNovice(std::int32_t type, bool isEnhanced);
    // Five special (enhanced) heroes of the best-equipped whole stores; false without any whole store.
    bool genSpeicalHeros();
    float genNoviceMovingSpeed() const;

    // Bit `type` of the unique-hero mark; a class below 0 or of 64 and above throws std::invalid_argument.
    void SetUniqueHero(std::int32_t type, bool set);
    bool IsExistUniqueHero(std::int32_t type) const;

    IHeroSpawner* Controller() const { return m_controller; }
    void SetController(IHeroSpawner* controller) { m_controller = controller; }
    // The primary record's hero serial counter.
    QMModel::SecValueInt64& TotalHeroNumber() const { return *m_totalHeroNumber; }

    // The running timer of a class and hero level, in seconds; none while that timer does not exist.
    std::optional<float> GenDelay(std::int32_t type, std::int32_t level) const;
    std::optional<float> GenSpent(std::int32_t type, std::int32_t level) const;
    float SpecialHeroGenSpent() const { return m_specialHeroGenSpent; }

    // Store-table rows. Store classes 0 .. 21; others throw std::out_of_range.
    const ValorkeepDataRow& getDataLevel(std::int32_t type, std::int32_t level);
    const ValorkeepDataRow& getDataLevel(std::int32_t type, bool isEnhanced, bool isEpic);
    const ValorkeepDataRow& getDataLevel(std::int32_t type, std::int32_t grade, std::int32_t level);
    const ValorkeepDataRow& getDefaultData(std::int32_t type);
    const ValorkeepDataRow& getDataRow(const HeroStatHolder& holder);
    // SS classes 23 .. 30.
    const HeroSSClassDataRow& GetSSClassBalance(std::int32_t type);
    HeroGrade ClassGrade(std::int32_t type);
    // "C", "B", "A"; any other grade throws std::logic_error.
    static std::string PieceGrade(std::int32_t grade);

    // The stat arithmetic of the store rows: for WeaponStat and ArmorStat Init + Increase x level raised by
    // (craft + bonus) %, craft being the same for CraftmanshipStat of the default row at craftLevel; for
    // CraftmanshipStat Init + Increase x level; 0 for the other elements.
    std::int64_t getAccumulatedStat(
        int elem, const ValorkeepDataRow& row, std::int64_t level, std::int64_t craftLevel, std::int64_t bonus);

    // The sum over `count` levels, from the store's current one, of one accumulating element of the row, the
    // stat elements then raised by the craftsmanship, rune and gem bonuses. 0 at level 0 or for count < 1.
    std::int64_t getAccumulatedValue(int elem, const ValorkeepDataRow& row, std::int32_t count);
    // The craftsmanship bonus percent at the current level.
    std::int64_t CraftmanshipRate(std::int32_t type);
    std::int32_t GemLevelupBonus(std::int32_t type, std::int32_t offset);

    std::string weaponUpgradePriceString(std::int32_t type);
    std::string armorUpgradePriceString(std::int32_t type);
    std::string craftmanshipUpgradePriceGoldString(std::int32_t type);
    std::int64_t weaponSellPrice(std::int32_t type);
    std::int64_t armorSellPrice(std::int32_t type);
    std::int64_t CraftmanshipSellPrice(std::int32_t type);
    // The gold a novice pays at its store.
    std::int64_t EquipmentPrice(std::int32_t type);
    std::string craftmanshipEffectString(std::int32_t type);

    // Upgrade pairs for `count` levels at once, all or nothing; a count below 1 is refused.
    bool canUpgradeWeapon(std::int32_t type, std::int32_t count);
    bool canUpgradeArmor(std::int32_t type, std::int32_t count);
    bool tryUpgradeWeapon(std::int32_t type, std::int32_t count);
    bool tryUpgradeArmor(std::int32_t type, std::int32_t count);
    // Within MaxCraftmanshipLevel, gold and pieces by the default row.
    bool canUpgradeCraftmanship(std::int32_t type, std::int32_t count);
    // Prices by the row of the store's grade; the level limit is the caller's test.
    bool tryUpgradeCraftmanship(std::int32_t type, std::int32_t count);

    bool HasMoreGemLevelUp(std::int32_t type);
    std::int32_t GemLevelupPrice(std::int32_t type);
    bool CanGemLevelUp(std::int32_t type);
    bool GemLevelUp(std::int32_t type);
    bool HasMoreUniqueLevel(std::int32_t type);

    // Decoration score over build score, within [0, 1]; 0 without a build score.
    static float GrowthRate(std::int64_t decorationScore, std::int64_t buildScore);
    // Throws std::runtime_error("HeroGrade Value is incorrect") for a class grade outside C .. A.
    std::string HeroGradeImage(std::int32_t type, std::int32_t grade);
    std::string getHeroDescribe(
        std::int32_t type, std::int32_t grade, std::int32_t level, std::int32_t part, bool needIndicator);

    static bool IsMagicAttack(std::int32_t type);
    static bool IsPhysicalAttack(std::int32_t type);
    static bool IsRangeAttack(std::int32_t type);
    static bool IsMilliAttack(std::int32_t type);

private:
    struct GenTimer {
        QMModel::SecValueFloat Delay;
        QMModel::SecValueFloat Spent;
    };
    using TimerTable = std::array<std::array<std::unique_ptr<GenTimer>, MaxStoreLevel>, ValorkeepCount>;

    static StoreStatus& store(std::int32_t type);
    IHeroSpawner& controller() const;
    GenTimer* timer(std::int32_t type, std::int32_t level) const;
    void createWanderingNovice();
    void runStoreTimers(float delta);
    void runSpecialVisit();
    void advanceTouchBonuses();
    void applyTouchBonus(int bonusType);
    std::int64_t priceOf(int elem, std::int32_t type, std::int32_t count);

    bool m_bBlockNoviceGeneration = false;
    std::unique_ptr<ValorkeepData> m_storeData;
    std::unique_ptr<HeroSSClassDataFile> m_ssClassHeroData;
    IHeroSpawner* m_controller = nullptr;
    QMModel::SecValueInt64* m_totalHeroNumber = nullptr;
    QMModel::SecValueInt64 m_ExistsUniqueHero;
    std::unique_ptr<TimerTable> m_timers;
    float m_specialHeroGenDelay = 0.0f;
    float m_specialHeroGenSpent = 0.0f;
    QMModel::SecValueFloat WanderingNoviceGenDelay;
    LanguageFreeText gradeEffectTxt;
    LanguageFreeText specialHeroTxt;
};

} // namespace Model

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/StoreType.h"
#include "framework/model/DataFile.h"
#include "framework/model/SecValueDice.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"

namespace Model {

// The level holders of one class's store record; a store row reads them live, so it always sees the current
// levels.
struct StoreLevelHolders {
    const QMModel::SecValueInt32& WeaponLV;
    const QMModel::SecValueInt32& ArmorLV;
    const QMModel::SecValueInt32& CraftmanshipLV;
};
using StoreLevelLookup = std::function<StoreLevelHolders(StoreType type)>;

// One class's row of a store table: prices, stat progressions, timings and texts.
class ValorkeepDataRow {
public:
    // An accumulating element: its initial value, its increase per level and the store level it is read at.
    class Accumulate {
    public:
        Accumulate(std::int32_t init, std::int32_t increase)
            : Init(init, 1)
            , Increase(increase, 1)
        {
        }
        const QMModel::SecValueInt32& CurrentLevel() const { return *m_level; }

        const QMModel::SecValueInt32 Init;
        const QMModel::SecValueInt32 Increase;

    private:
        friend class ValorkeepDataRow;
        const QMModel::SecValueInt32* m_level = nullptr;
    };

    static constexpr int WeaponStat = 0;
    static constexpr int WeaponPrice = 1;
    static constexpr int ArmorStat = 2;
    static constexpr int ArmorPrice = 3;
    static constexpr int CraftmanshipStat = 4;
    static constexpr int CraftmanshipPiece = 5;
    static constexpr int CraftmanshipGold = 6;
    static constexpr int NUM_ACCUM = 7;

    // Reads the row's 40 cells in file order.
    explicit ValorkeepDataRow(QMModel::DataFile::RowReader& reader);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();
    ValorkeepDataRow(const ValorkeepDataRow&) = delete;
    ValorkeepDataRow& operator=(const ValorkeepDataRow&) = delete;

    // Makes a read row part of the table it was read for. Throws std::runtime_error("Not supported grade X")
    // for a grade letter other than A, B or C.
    void Complete(std::int32_t grade, std::int32_t level, const StoreLevelLookup& storeLevels);

    // Seconds until the next novice: uniform in [NoviceGenMin, NoviceGenMax) milliseconds.
    float getGenTimeInRange() const;

    std::string StoreName() const;
    std::string StoreDesc() const;
    std::string Attributes() const;
    void SetStoreName(std::string key) { m_storeNameKey = std::move(key); }
    void SetStoreDesc(std::string key) { m_storeDescKey = std::move(key); }
    void SetAttributes(std::string key) { m_attributesKey = std::move(key); }

    const Model::StoreType StoreType;
    const std::int32_t OpenType;
    const QMModel::SecValueInt64 BuildPrice;
    const std::int32_t ImageIndex;
    const std::string PrefabName;
    const std::string SkinName;
    const std::string WeaponName;
    const std::int32_t WeaponStatInit;
    const std::int32_t WeaponStatIncrese;
    const std::int32_t WeaponPriceInit;
    const std::int32_t WeaponPriceIncrease;
    const std::int32_t WeaponSellPricePerLevel;
    const std::string ArmorName;
    const std::int32_t ArmorStatInit;
    const std::int32_t ArmorStatIncrease;
    const std::int32_t ArmorPriceInit;
    const std::int32_t ArmorPriceIncrease;
    const std::int32_t ArmorSellPricePerLevel;
    const std::int32_t CraftmanshipStatInit;
    const std::int32_t CraftmanshipStatIncrease;
    const std::int32_t CraftmanshipPieceInit;
    const std::int32_t CraftmanshipPieceIncrease;
    const std::int32_t CraftmanshipFameInit;
    const std::int32_t CraftmanshipFameIncrease;
    const std::int32_t CraftmanshipSellPricePerLevel;
    // Milliseconds per attack.
    const std::int32_t AttackSpeed;
    const QMModel::SecValueDice CriticalRate;
    // Multiplier of a critical hit.
    const float CriticalDamage;
    const QMModel::SecValueDice EvadeRate;
    const std::int32_t AttackDistance;
    const std::int32_t NoviceGenMin;
    const std::int32_t NoviceGenMax;
    const std::int32_t HeroMovingSpeed;
    // Seconds.
    const QMModel::SecValueInt32 BuildTime;
    const std::int32_t Floors;
    const std::string ImageName;

    // The class grade: 0 C, 1 B, 2 A.
    std::int32_t iHeroGrade = 0;
    std::int32_t Grade = 0;
    std::int32_t Level = 0;
    std::array<Accumulate, NUM_ACCUM> AccumulatePackage;

private:
    struct Cells;
    explicit ValorkeepDataRow(const Cells& cells);

    std::string m_storeNameKey;
    std::string m_storeDescKey;
    std::string m_attributesKey;
    const std::string m_gradeLetter;
};

} // namespace Model

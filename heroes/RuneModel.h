#pragma once

#include <cstdint>
#include <memory>

#include "data/Rune.h"
#include "data/tables/RuneDataFile.h"
#include "framework/model/ModelBase.h"

namespace Model {

// The seven runes of every store: their bonuses from the rune table and the paid upgrade that raises one rune,
// drawn by the class grade's weights among those that can still rise.
class RuneModel final : public QMModel::ModelBase<RuneModel> {
public:
    void loadDataFile() override;
    void InitAsFirstPlay() override { }

    // The row of a total rune level of a class grade; none past the table.
    const RuneData* GetRuneData(std::int32_t level, std::int32_t grade);
    // The rune's value at the store's level of it; 0 at level 0.
    std::int32_t GetRuneBonus(std::int32_t type, Rune rune);
    // The rune has a value for its next level.
    bool ExistNextLevel(std::int32_t type, Rune rune);
    // A price row at the store's total rune level, gold and rune stones for it, and a rune that can rise.
    bool CanUpgradeRune(std::int32_t type);
    // The rune raised, or NumberOfRunes when nothing happened (and nothing was paid).
    Rune tryUpgradeRune(std::int32_t type);

private:
    RuneDataFile& table();
    static std::int32_t classGrade(std::int32_t type);

    std::unique_ptr<RuneDataFile> m_runeData;
};

} // namespace Model

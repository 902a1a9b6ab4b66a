#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/Rune.h"
#include "data/tables/IndexedRows.h"
#include "framework/model/DataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// One rune level of one class grade: each rune's value at level L + 1 (negative when the rune has no such level)
// and the price of an upgrade made at total rune level L.
class RuneData {
public:
    RuneData(const std::array<std::int32_t, 7>& values, std::int32_t needRunes, std::int32_t needGold);

    // Throws std::invalid_argument for a kind that is not a rune.
    std::int32_t Value(Rune rune) const;
    bool ExistLevel(Rune rune) const { return Value(rune) >= 0; }

    const QMModel::SecValueInt32 HP;
    const QMModel::SecValueInt32 Evade;
    const QMModel::SecValueInt32 MoveSpeed;
    const QMModel::SecValueInt32 CriticalRate;
    const QMModel::SecValueInt32 CriticalPower;
    const QMModel::SecValueInt32 AttackSpeed;
    const QMModel::SecValueInt32 GoldProfit;
    const QMModel::SecValueInt32 NeedRunes;
    const QMModel::SecValueInt32 NeedGold;
};

// The rune table, one list of levels per class grade (GradeC, GradeB, GradeA).
class RuneDataFile : public QMModel::DataFile {
public:
    static constexpr int NumberOfGrades = 3;

    explicit RuneDataFile(ResourceLoader loader = PackagedResources());

    // None at or past the table's row count; throws std::out_of_range for a negative level or a grade outside
    // 0 .. 2.
    const RuneData* GetData(std::int32_t level, std::int32_t grade);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::array<IndexedRows<RuneData>, NumberOfGrades> m_grades;
};

} // namespace Model

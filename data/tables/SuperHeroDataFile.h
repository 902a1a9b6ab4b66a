#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/model/DataFile.h"
#include "framework/model/SecValueDice.h"
#include "framework/model/SecValueFloat.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueStepper.h"

namespace Model {

// The captain's balance: level formulas of its upgrades and prices, and its fixed battle values.
class SuperHeroData {
public:
    // The row's 27 cells.
    struct Cells;

    explicit SuperHeroData(const Cells& cells);

    const QMModel::SecValueStepper Damage;
    const QMModel::SecValueStepper DamagePrice;
    // Milliseconds, by weapon, shield and armour level.
    const QMModel::SecValueStepper ReviveTime1;
    const QMModel::SecValueStepper Defence;
    const QMModel::SecValueStepper DefencePrice;
    const QMModel::SecValueStepper ReviveTime2;
    const QMModel::SecValueStepper HP;
    const QMModel::SecValueStepper HPPrice;
    const QMModel::SecValueStepper ReviveTime3;
    // Milliseconds per attack.
    const QMModel::SecValueInt32 AttackSpeed;
    const QMModel::SecValueDice CriticalRate;
    const QMModel::SecValueFloat CriticalDamage;
    const QMModel::SecValueDice EvadeRate;
    const QMModel::SecValueInt32 AttackRange;
    const QMModel::SecValueInt32 MovingSpeed;
    // Percent bonus by grade level.
    const QMModel::SecValueStepper Grade;
    const QMModel::SecValueStepper GradePrice;
    const QMModel::SecValueInt32 HPBonusPerGrade;
};

// The captain's one-row table.
class SuperHeroDataFile : public QMModel::DataFile {
public:
    explicit SuperHeroDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::runtime_error when the table has no row.
    const SuperHeroData& getData();
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::unique_ptr<SuperHeroData> m_data;
};

} // namespace Model

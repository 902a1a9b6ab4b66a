#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/StoreType.h"
#include "data/tables/BattleStatCells.h"
#include "data/tables/CellLayout.h"
#include "data/tables/IndexedRows.h"
#include "data/tables/RowText.h"
#include "framework/model/DataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The balance of one SS class and the three store classes it is made of.
class HeroSSClassDataRow : public RowText {
public:
    // A material class and how many of its heroes one SS hero takes.
    struct MaterialCells {
        std::int32_t material;
        std::int32_t need;

        static const CellLayout<MaterialCells>& Layout();
    };
    struct Cells {
        std::int32_t index;
        std::string nameKey;
        BattleStatCells stats;
        std::string descKey;
        std::int32_t attackDistance;
        std::int32_t moveSpeed;
        std::array<MaterialCells, 3> materials;
        std::string skillDescKey;

        static const CellLayout<Cells>& Layout();
    };

    explicit HeroSSClassDataRow(const Cells& cells);

    std::string SkillDesc() const;
    void SetSkillDesc(std::string key) { m_skillDescKey = std::move(key); }

    // Milliseconds per attack.
    const std::int32_t AttackSpeed;
    // Thousandths of a percent.
    const float CriticalRate;
    // Hundredths.
    const std::int32_t CriticalDamage;
    // Percent.
    const float EvadeRate;
    const std::int32_t AttackDistance;
    const std::int32_t MoveSpeed;
    const std::array<StoreType, 3> Materials;
    // Heroes of each material class that make one SS hero.
    const std::array<QMModel::SecValueInt32, 3> MaterialNeeds;

private:
    std::string m_skillDescKey;
};

// The SS-class table: row i is class 23 + i.
class HeroSSClassDataFile : public QMModel::DataFile {
public:
    explicit HeroSSClassDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::invalid_argument for a class below the SS classes and std::out_of_range past the table.
    const HeroSSClassDataRow& GetData(std::int32_t type);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    // Throws std::runtime_error when a material is not a store class.
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    IndexedRows<HeroSSClassDataRow> m_rows;
};

} // namespace Model

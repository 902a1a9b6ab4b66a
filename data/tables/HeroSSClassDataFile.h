#pragma once

#include <array>
#include <string>

#include "data/StoreType.h"
#include "data/tables/IndexedRows.h"
#include "framework/model/DataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The balance of one SS class and the three store classes it is made of.
class HeroSSClassDataRow {
public:
    struct Cells {
        std::string nameKey;
        std::int32_t attackSpeed;
        std::int32_t criticalRate;
        std::int32_t criticalDamage;
        std::int32_t evadeRate;
        std::string descKey;
        std::int32_t attackDistance;
        std::int32_t moveSpeed;
        std::array<std::int32_t, 3> materials;
        std::array<std::int32_t, 3> materialNeeds;
        std::string skillDescKey;
    };

    explicit HeroSSClassDataRow(const Cells& cells);

    std::string Name() const;
    std::string Desc() const;
    std::string SkillDesc() const;
    void SetName(std::string key) { m_nameKey = std::move(key); }
    void SetDesc(std::string key) { m_descKey = std::move(key); }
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
    std::string m_nameKey;
    std::string m_descKey;
    std::string m_skillDescKey;
};

// The SS-class table: row i is class 23 + i.
class HeroSSClassDataFile : public QMModel::DataFile {
public:
    explicit HeroSSClassDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::invalid_argument for a class below the SS classes and std::out_of_range past the table.
    const HeroSSClassDataRow& GetData(std::int32_t type);

protected:
    // Throws std::runtime_error when a material is not a store class.
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    IndexedRows<HeroSSClassDataRow> m_rows;
};

} // namespace Model

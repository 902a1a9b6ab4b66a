/*
 * Loads the SS classes, each with its battle values and its three material classes with the
 * amounts needed. GetData turns a class number into a row number and asks m_rows, which moves the
 * table when the row is missing; readRow checks the materials before it builds and keeps the row.
 */
#include "data/tables/HeroSSClassDataFile.h"

#include <stdexcept>

#include "data/tables/TableText.h"

namespace Model {

const CellLayout<HeroSSClassDataRow::MaterialCells>& HeroSSClassDataRow::MaterialCells::Layout()
{
    static const CellLayout<MaterialCells> layout{&MaterialCells::material, &MaterialCells::need};
    return layout;
}

const CellLayout<HeroSSClassDataRow::Cells>& HeroSSClassDataRow::Cells::Layout()
{
    static const CellLayout<Cells> layout{&Cells::index, &Cells::nameKey, &Cells::stats, &Cells::descKey,
        &Cells::attackDistance, &Cells::moveSpeed, &Cells::materials, &Cells::skillDescKey};
    return layout;
}

// Materials are cast to StoreType unchecked, so the cells must already have passed the range test
// in readRow. The critical rate is only converted to float and keeps its scale, while the evade
// rate comes from EvadePercent().
HeroSSClassDataRow::HeroSSClassDataRow(const Cells& c)
    : RowText(c.nameKey, c.descKey)
    , AttackSpeed(c.stats.attackSpeed)
    , CriticalRate(static_cast<float>(c.stats.criticalRate))
    , CriticalDamage(c.stats.criticalDamage)
    , EvadeRate(c.stats.EvadePercent())
    , AttackDistance(c.attackDistance)
    , MoveSpeed(c.moveSpeed)
    , Materials{static_cast<StoreType>(c.materials[0].material), static_cast<StoreType>(c.materials[1].material),
          static_cast<StoreType>(c.materials[2].material)}
    , MaterialNeeds{{QMModel::SecValueInt32(c.materials[0].need, 1), QMModel::SecValueInt32(c.materials[1].need, 1),
          QMModel::SecValueInt32(c.materials[2].need, 1)}}
    , m_skillDescKey(c.skillDescKey)
{
}

std::string HeroSSClassDataRow::SkillDesc() const
{
    return TableText(m_skillDescKey);
}

const std::vector<std::string>& HeroSSClassDataFile::Columns()
{
    return HeroSSClassDataRow::Cells::Layout().Columns();
}

HeroSSClassDataFile::HeroSSClassDataFile(ResourceLoader loader)
    : DataFile("Data/HeroSSClass", false, std::move(loader))
{
}

const HeroSSClassDataRow& HeroSSClassDataFile::GetData(std::int32_t type)
{
    // Rows count from 0 but classes from SSClassStart: with a start of 23, class 25 is row 2. A
    // lower class is refused first, as it would otherwise give a negative row and an error that
    // names that row instead of the class.
    constexpr auto first = static_cast<std::int32_t>(StoreType::SSClassStart);
    if (type < first) {
        throw std::invalid_argument("Class " + std::to_string(type) + " is not an SS class");
    }
    return m_rows.Get(*this, type - first, "Data/HeroSSClass");
}

void HeroSSClassDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    const HeroSSClassDataRow::Cells cells = HeroSSClassDataRow::Cells::Layout().Read(reader);
    const std::int32_t index = cells.index;
    // Tested before the materials, so a row that will not be kept is not checked and cannot throw
    // here.
    if (!m_rows.IsNext(index)) {
        return;
    }
    // Materials index the store records.
    for (const HeroSSClassDataRow::MaterialCells& cell : cells.materials) {
        const std::int32_t material = cell.material;
        if (material < 0 || material >= static_cast<std::int32_t>(StoreType::NumberOfClass)) {
            throw std::runtime_error(
                "Data/HeroSSClass row " + std::to_string(index) + " names material class " + std::to_string(material));
        }
    }
    // Added only after all three materials have passed, so a throw above leaves the kept rows
    // unchanged.
    m_rows.Add(std::make_unique<HeroSSClassDataRow>(cells));
}

} // namespace Model

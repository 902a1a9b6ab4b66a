#include "data/tables/HeroSSClassDataFile.h"

#include <stdexcept>

#include "data/tables/TableText.h"

namespace Model {

HeroSSClassDataRow::HeroSSClassDataRow(const Cells& c)
    : AttackSpeed(c.attackSpeed)
    , CriticalRate(static_cast<float>(c.criticalRate))
    , CriticalDamage(c.criticalDamage)
    , EvadeRate(static_cast<float>(c.evadeRate))
    , AttackDistance(c.attackDistance)
    , MoveSpeed(c.moveSpeed)
    , Materials{static_cast<StoreType>(c.materials[0]), static_cast<StoreType>(c.materials[1]),
          static_cast<StoreType>(c.materials[2])}
    , MaterialNeeds{{QMModel::SecValueInt32(c.materialNeeds[0], 1), QMModel::SecValueInt32(c.materialNeeds[1], 1),
          QMModel::SecValueInt32(c.materialNeeds[2], 1)}}
    , m_nameKey(c.nameKey)
    , m_descKey(c.descKey)
    , m_skillDescKey(c.skillDescKey)
{
}

std::string HeroSSClassDataRow::Name() const
{
    return TableText(m_nameKey);
}

std::string HeroSSClassDataRow::Desc() const
{
    return TableText(m_descKey);
}

std::string HeroSSClassDataRow::SkillDesc() const
{
    return TableText(m_skillDescKey);
}

HeroSSClassDataFile::HeroSSClassDataFile(ResourceLoader loader)
    : DataFile("Data/HeroSSClass", false, std::move(loader))
{
}

const HeroSSClassDataRow& HeroSSClassDataFile::GetData(std::int32_t type)
{
    constexpr auto first = static_cast<std::int32_t>(StoreType::SSClassStart);
    if (type < first) {
        throw std::invalid_argument("Class " + std::to_string(type) + " is not an SS class");
    }
    return m_rows.Get(*this, type - first, "Data/HeroSSClass");
}

void HeroSSClassDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    const std::int32_t index = reader.getInt();
    HeroSSClassDataRow::Cells cells;
    cells.nameKey = reader.getString();
    cells.attackSpeed = reader.getInt();
    cells.criticalRate = reader.getInt();
    cells.criticalDamage = reader.getInt();
    cells.evadeRate = reader.getInt();
    cells.descKey = reader.getString();
    cells.attackDistance = reader.getInt();
    cells.moveSpeed = reader.getInt();
    for (std::size_t i = 0; i < cells.materials.size(); ++i) {
        cells.materials[i] = reader.getInt();
        cells.materialNeeds[i] = reader.getInt();
    }
    cells.skillDescKey = reader.getString();
    if (!m_rows.IsNext(index)) {
        return;
    }
    // Materials index the store records.
    for (const std::int32_t material : cells.materials) {
        if (material < 0 || material >= static_cast<std::int32_t>(StoreType::NumberOfClass)) {
            throw std::runtime_error(
                "Data/HeroSSClass row " + std::to_string(index) + " names material class " + std::to_string(material));
        }
    }
    m_rows.Add(std::make_unique<HeroSSClassDataRow>(cells));
}

} // namespace Model

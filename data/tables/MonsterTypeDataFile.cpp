#include "data/tables/MonsterTypeDataFile.h"

#include "data/tables/TableText.h"

namespace Model {

MonsterTypeDataFile::MonsterTypeDataFile(ResourceLoader loader)
    : DataFile("Data/MonsterType", false, std::move(loader))
{
}

std::string MonsterTypeDataFile::Name() const
{
    return TableText(m_nameKey);
}

void MonsterTypeDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    reader.getInt();
    const std::int32_t damageBonus = reader.getInt();
    const std::int32_t attackSpeedBonus = reader.getInt();
    const std::int32_t hpBonus = reader.getInt();
    std::string nameKey = reader.getString();
    std::string prefebName = reader.getString();
    std::string prefebSkin = reader.getString();
    std::string prefebMissile = reader.getString();
    const std::int32_t type = reader.getInt();
    const std::int32_t orient = reader.getInt();
    const std::int32_t property = reader.getInt();
    const std::int32_t size = reader.getInt();
    const std::int32_t look = reader.getInt();
    const std::int32_t minimumLevel = reader.getInt();
    const std::int32_t monsterSize = reader.getInt();
    if (!isTrueRead) {
        return;
    }
    DamageBonus = damageBonus;
    AttackSpeedBonus = attackSpeedBonus;
    HPBonus = hpBonus;
    m_nameKey = std::move(nameKey);
    PrefebName = std::move(prefebName);
    PrefebSkin = std::move(prefebSkin);
    PrefebMissile = std::move(prefebMissile);
    Type = type;
    Orient = orient;
    Property = property;
    Size = size;
    Look = look;
    MinimumLevel = minimumLevel;
    MonsterSize = monsterSize;
}

} // namespace Model

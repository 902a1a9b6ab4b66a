/*
 * Reads monster kinds into the public fields of the table object itself instead of building row
 * objects. A caller moves to a kind with gotoRow and then reads the fields and Name(); moving to
 * another kind replaces them all, so values needed later have to be copied first.
 */
#include "data/tables/MonsterTypeDataFile.h"

#include "data/tables/CellLayout.h"
#include "data/tables/TableText.h"

namespace Model {

namespace {

struct MonsterTypeCells {
    std::int32_t index;
    std::int32_t damageBonus;
    std::int32_t attackSpeedBonus;
    std::int32_t hpBonus;
    std::string nameKey;
    std::string prefebName;
    std::string prefebSkin;
    std::string prefebMissile;
    std::int32_t type;
    std::int32_t orient;
    std::int32_t property;
    std::int32_t size;
    std::int32_t look;
    std::int32_t minimumLevel;
    std::int32_t monsterSize;
};

const CellLayout<MonsterTypeCells>& layout()
{
    using C = MonsterTypeCells;
    static const CellLayout<C> cells{&C::index, &C::damageBonus, &C::attackSpeedBonus, &C::hpBonus, &C::nameKey,
        &C::prefebName, &C::prefebSkin, &C::prefebMissile, &C::type, &C::orient, &C::property, &C::size, &C::look,
        &C::minimumLevel, &C::monsterSize};
    return cells;
}

} // namespace

const std::vector<std::string>& MonsterTypeDataFile::Columns()
{
    return layout().Columns();
}

MonsterTypeDataFile::MonsterTypeDataFile(ResourceLoader loader)
    : DataFile("Data/MonsterType", false, std::move(loader))
{
}

// Resolves the key of the current kind, so the result changes after a move to another kind.
std::string MonsterTypeDataFile::Name() const
{
    return TableText(m_nameKey);
}

void MonsterTypeDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    // The cells are read in either case; with isTrueRead false they are dropped and the fields
    // keep the kind they held.
    MonsterTypeCells c = layout().Read(reader);
    if (!isTrueRead) {
        return;
    }
    DamageBonus = c.damageBonus;
    AttackSpeedBonus = c.attackSpeedBonus;
    HPBonus = c.hpBonus;
    m_nameKey = std::move(c.nameKey);
    PrefebName = std::move(c.prefebName);
    PrefebSkin = std::move(c.prefebSkin);
    PrefebMissile = std::move(c.prefebMissile);
    // The traits stay plain table numbers here: a Type of 1 becomes ATT_ONE only through
    // Characteristics::GET_ATT_TYPE.
    Type = c.type;
    Orient = c.orient;
    Property = c.property;
    Size = c.size;
    Look = c.look;
    MinimumLevel = c.minimumLevel;
    MonsterSize = c.monsterSize;
}

} // namespace Model

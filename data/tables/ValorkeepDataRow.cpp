/*
 * Builds one store row in two stages. Construction reads the cells in file order into Cells and
 * copies them into the row's constant fields; Complete then adds what the cells don't hold: the
 * table's grade and level, and pointers to the store's live level values. Texts are kept as keys
 * and looked up when asked for.
 */
#include "data/tables/ValorkeepDataRow.h"

#include <stdexcept>

#include "data/tables/BattleStatCells.h"
#include "data/tables/CellLayout.h"
#include "data/tables/TableText.h"
#include "platform/random/Random.h"

namespace Model {
namespace {

// A weapon's or an armour's cells.
struct EquipmentCells {
    std::string name;
    std::int32_t statInit;
    std::int32_t statIncrease;
    std::int32_t priceInit;
    std::int32_t priceIncrease;
    std::int32_t sellPricePerLevel;

    static const CellLayout<EquipmentCells>& Layout()
    {
        static const CellLayout<EquipmentCells> layout{&EquipmentCells::name, &EquipmentCells::statInit,
            &EquipmentCells::statIncrease, &EquipmentCells::priceInit, &EquipmentCells::priceIncrease,
            &EquipmentCells::sellPricePerLevel};
        return layout;
    }
};

} // namespace

struct ValorkeepDataRow::Cells {
    std::int32_t storeType;
    std::int32_t openType;
    // 64 bits, so a price may exceed 2147483647.
    std::int64_t buildPrice;
    std::int32_t imageIndex;
    std::string nameKey;
    std::string prefabName;
    std::string skinName;
    EquipmentCells weapon;
    EquipmentCells armor;
    // Three pairs of initial value and increase, for stat, pieces and fame, then the sell price
    // per level.
    std::array<std::int32_t, 7> craftmanship;
    BattleStatCells stats;
    std::string descKey;
    std::int32_t attackDistance;
    std::int32_t noviceGenMin;
    std::int32_t noviceGenMax;
    std::int32_t heroMovingSpeed;
    std::int32_t buildTime;
    // Kept as a letter until Complete turns it into iHeroGrade.
    std::string gradeLetter;
    std::int32_t floors;
    std::string attributesKey;
    std::string imageName;

    static const CellLayout<Cells>& Layout()
    {
        // The order here is the file's order and accounts for all 40 cells, six of them for the
        // weapon and six for the armour. A new column has to be inserted at its place in the file,
        // or the cells after it shift into the wrong members.
        static const CellLayout<Cells> layout{&Cells::storeType, &Cells::openType, &Cells::buildPrice,
            &Cells::imageIndex, &Cells::nameKey, &Cells::prefabName, &Cells::skinName, &Cells::weapon, &Cells::armor,
            &Cells::craftmanship, &Cells::stats, &Cells::descKey, &Cells::attackDistance, &Cells::noviceGenMin,
            &Cells::noviceGenMax, &Cells::heroMovingSpeed, &Cells::buildTime, &Cells::gradeLetter, &Cells::floors,
            &Cells::attributesKey, &Cells::imageName};
        return layout;
    }
};

const std::vector<std::string>& ValorkeepDataRow::Columns()
{
    return Cells::Layout().Columns();
}

// The cells are read in one go before any field is set, because fields are initialised in the
// order the header declares them, which is not the file's order: the name key is the fifth cell
// but one of the last fields. The temporary Cells lives until the delegated constructor is done,
// and the strings are copied out of it.
ValorkeepDataRow::ValorkeepDataRow(QMModel::DataFile::RowReader& reader)
    : ValorkeepDataRow(Cells::Layout().Read(reader))
{
}

// AccumulatePackage is built from fields of this same object, which works because the header
// declares them before it. Moving it above them would make it read values not yet set.
ValorkeepDataRow::ValorkeepDataRow(const Cells& c)
    : StoreType(static_cast<Model::StoreType>(c.storeType))
    , OpenType(c.openType)
    , BuildPrice(c.buildPrice, 1)
    , ImageIndex(c.imageIndex)
    , PrefabName(c.prefabName)
    , SkinName(c.skinName)
    , WeaponName(c.weapon.name)
    , WeaponStatInit(c.weapon.statInit)
    , WeaponStatIncrese(c.weapon.statIncrease)
    , WeaponPriceInit(c.weapon.priceInit)
    , WeaponPriceIncrease(c.weapon.priceIncrease)
    , WeaponSellPricePerLevel(c.weapon.sellPricePerLevel)
    , ArmorName(c.armor.name)
    , ArmorStatInit(c.armor.statInit)
    , ArmorStatIncrease(c.armor.statIncrease)
    , ArmorPriceInit(c.armor.priceInit)
    , ArmorPriceIncrease(c.armor.priceIncrease)
    , ArmorSellPricePerLevel(c.armor.sellPricePerLevel)
    , CraftmanshipStatInit(c.craftmanship[0])
    , CraftmanshipStatIncrease(c.craftmanship[1])
    , CraftmanshipPieceInit(c.craftmanship[2])
    , CraftmanshipPieceIncrease(c.craftmanship[3])
    , CraftmanshipFameInit(c.craftmanship[4])
    , CraftmanshipFameIncrease(c.craftmanship[5])
    , CraftmanshipSellPricePerLevel(c.craftmanship[6])
    , AttackSpeed(c.stats.attackSpeed)
    , CriticalRate(c.stats.CriticalRatePercent(), BattleStatCells::DiceSize)
    , CriticalDamage(c.stats.CriticalMultiplier())
    , EvadeRate(c.stats.EvadePercent(), BattleStatCells::DiceSize)
    , AttackDistance(c.attackDistance)
    , NoviceGenMin(c.noviceGenMin)
    , NoviceGenMax(c.noviceGenMax)
    , HeroMovingSpeed(c.heroMovingSpeed)
    , BuildTime(c.buildTime, 1)
    , Floors(c.floors)
    , ImageName(c.imageName)
    , AccumulatePackage{{
          {WeaponStatInit, WeaponStatIncrese},
          {WeaponPriceInit, WeaponPriceIncrease},
          {ArmorStatInit, ArmorStatIncrease},
          {ArmorPriceInit, ArmorPriceIncrease},
          {CraftmanshipStatInit, CraftmanshipStatIncrease},
          {CraftmanshipPieceInit, CraftmanshipPieceIncrease},
          {CraftmanshipFameInit, CraftmanshipFameIncrease},
      }}
    , m_storeNameKey(c.nameKey)
    , m_storeDescKey(c.descKey)
    , m_attributesKey(c.attributesKey)
    , m_gradeLetter(c.gradeLetter)
{
}

// Has to run before CurrentLevel is used on any element of AccumulatePackage, since m_level is
// null until then and is dereferenced unchecked.
void ValorkeepDataRow::Complete(std::int32_t grade, std::int32_t level, const StoreLevelLookup& storeLevels)
{
    Grade = grade;
    Level = level;
    // This is the grade of the hero class, separate from the store grade in Grade. The match is
    // exact, so a lower-case "a" throws.
    if (m_gradeLetter == "A") {
        iHeroGrade = 2;
    } else if (m_gradeLetter == "B") {
        iHeroGrade = 1;
    } else if (m_gradeLetter == "C") {
        iHeroGrade = 0;
    } else {
        throw std::runtime_error("Not supported grade " + m_gradeLetter);
    }
    // The struct is local, but its members are references, so the addresses taken below are those
    // of the store's own level values. Those values must outlive this row.
    const StoreLevelHolders levels = storeLevels(StoreType);
    for (const int weapon : {WeaponStat, WeaponPrice}) {
        AccumulatePackage[weapon].m_level = &levels.WeaponLV;
    }
    for (const int armor : {ArmorStat, ArmorPrice}) {
        AccumulatePackage[armor].m_level = &levels.ArmorLV;
    }
    // The CraftmanshipGold element holds the pair read from the fame cells; all three elements
    // follow the one craftmanship level.
    for (const int craftmanship : {CraftmanshipStat, CraftmanshipPiece, CraftmanshipGold}) {
        AccumulatePackage[craftmanship].m_level = &levels.CraftmanshipLV;
    }
}

float ValorkeepDataRow::getGenTimeInRange() const
{
    // The draw is in whole milliseconds and the division is done in float to keep the fraction: a
    // draw of 2250 gives 2.25.
    return static_cast<float>(Platform::Random::Instance().Range(NoviceGenMin, NoviceGenMax)) / 1000.0f;
}

// Looked up on each call, so a key replaced by SetStoreName shows at once.
std::string ValorkeepDataRow::StoreName() const
{
    return TableText(m_storeNameKey);
}

std::string ValorkeepDataRow::StoreDesc() const
{
    return TableText(m_storeDescKey);
}

std::string ValorkeepDataRow::Attributes() const
{
    return TableText(m_attributesKey);
}

} // namespace Model

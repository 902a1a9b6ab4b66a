#include "data/tables/ValorkeepDataRow.h"

#include <stdexcept>

#include "data/tables/TableText.h"
#include "platform/random/Random.h"

namespace Model {
namespace {

constexpr std::int32_t DiceSize = 10000;

} // namespace

// The 40 cells in file order.
struct ValorkeepDataRow::Cells {
    std::int32_t storeType;
    std::int32_t openType;
    std::int64_t buildPrice;
    std::int32_t imageIndex;
    std::string nameKey;
    std::string prefabName;
    std::string skinName;
    std::string weaponName;
    std::int32_t weapon[5];
    std::string armorName;
    std::int32_t armor[5];
    std::int32_t craftmanship[7];
    std::int32_t attackSpeed;
    std::int32_t criticalRate;
    std::int32_t criticalDamage;
    std::int32_t evadeRate;
    std::string descKey;
    std::int32_t attackDistance;
    std::int32_t noviceGenMin;
    std::int32_t noviceGenMax;
    std::int32_t heroMovingSpeed;
    std::int32_t buildTime;
    std::string gradeLetter;
    std::int32_t floors;
    std::string attributesKey;
    std::string imageName;

    explicit Cells(QMModel::DataFile::RowReader& reader)
    {
        storeType = reader.getInt();
        openType = reader.getInt();
        buildPrice = reader.getLong();
        imageIndex = reader.getInt();
        nameKey = reader.getString();
        prefabName = reader.getString();
        skinName = reader.getString();
        weaponName = reader.getString();
        for (std::int32_t& cell : weapon) {
            cell = reader.getInt();
        }
        armorName = reader.getString();
        for (std::int32_t& cell : armor) {
            cell = reader.getInt();
        }
        for (std::int32_t& cell : craftmanship) {
            cell = reader.getInt();
        }
        attackSpeed = reader.getInt();
        criticalRate = reader.getInt();
        criticalDamage = reader.getInt();
        evadeRate = reader.getInt();
        descKey = reader.getString();
        attackDistance = reader.getInt();
        noviceGenMin = reader.getInt();
        noviceGenMax = reader.getInt();
        heroMovingSpeed = reader.getInt();
        buildTime = reader.getInt();
        gradeLetter = reader.getString();
        floors = reader.getInt();
        attributesKey = reader.getString();
        imageName = reader.getString();
    }
};

ValorkeepDataRow::ValorkeepDataRow(QMModel::DataFile::RowReader& reader)
    : ValorkeepDataRow(Cells(reader))
{
}

ValorkeepDataRow::ValorkeepDataRow(const Cells& c)
    : StoreType(static_cast<Model::StoreType>(c.storeType))
    , OpenType(c.openType)
    , BuildPrice(c.buildPrice, 1)
    , ImageIndex(c.imageIndex)
    , PrefabName(c.prefabName)
    , SkinName(c.skinName)
    , WeaponName(c.weaponName)
    , WeaponStatInit(c.weapon[0])
    , WeaponStatIncrese(c.weapon[1])
    , WeaponPriceInit(c.weapon[2])
    , WeaponPriceIncrease(c.weapon[3])
    , WeaponSellPricePerLevel(c.weapon[4])
    , ArmorName(c.armorName)
    , ArmorStatInit(c.armor[0])
    , ArmorStatIncrease(c.armor[1])
    , ArmorPriceInit(c.armor[2])
    , ArmorPriceIncrease(c.armor[3])
    , ArmorSellPricePerLevel(c.armor[4])
    , CraftmanshipStatInit(c.craftmanship[0])
    , CraftmanshipStatIncrease(c.craftmanship[1])
    , CraftmanshipPieceInit(c.craftmanship[2])
    , CraftmanshipPieceIncrease(c.craftmanship[3])
    , CraftmanshipFameInit(c.craftmanship[4])
    , CraftmanshipFameIncrease(c.craftmanship[5])
    , CraftmanshipSellPricePerLevel(c.craftmanship[6])
    , AttackSpeed(c.attackSpeed)
    , CriticalRate(static_cast<float>(c.criticalRate) / 1000.0f, DiceSize)
    , CriticalDamage(static_cast<float>(c.criticalDamage) / 100.0f)
    , EvadeRate(static_cast<float>(c.evadeRate), DiceSize)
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

void ValorkeepDataRow::Complete(std::int32_t grade, std::int32_t level, const StoreLevelLookup& storeLevels)
{
    Grade = grade;
    Level = level;
    if (m_gradeLetter == "A") {
        iHeroGrade = 2;
    } else if (m_gradeLetter == "B") {
        iHeroGrade = 1;
    } else if (m_gradeLetter == "C") {
        iHeroGrade = 0;
    } else {
        throw std::runtime_error("Not supported grade " + m_gradeLetter);
    }
    const StoreLevelHolders levels = storeLevels(StoreType);
    for (const int weapon : {WeaponStat, WeaponPrice}) {
        AccumulatePackage[weapon].m_level = &levels.WeaponLV;
    }
    for (const int armor : {ArmorStat, ArmorPrice}) {
        AccumulatePackage[armor].m_level = &levels.ArmorLV;
    }
    for (const int craftmanship : {CraftmanshipStat, CraftmanshipPiece, CraftmanshipGold}) {
        AccumulatePackage[craftmanship].m_level = &levels.CraftmanshipLV;
    }
}

float ValorkeepDataRow::getGenTimeInRange() const
{
    return static_cast<float>(Platform::Random::Instance().Range(NoviceGenMin, NoviceGenMax)) / 1000.0f;
}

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

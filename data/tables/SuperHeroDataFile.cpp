#include "data/tables/SuperHeroDataFile.h"

#include <stdexcept>

#include "data/CommonHeader.h"

namespace Model {
namespace {

constexpr std::int32_t DiceSize = 10000;

} // namespace

SuperHeroData::SuperHeroData(const std::array<std::int32_t, Cells>& c)
    : Damage(c[1], c[2], 1)
    , DamagePrice(c[3], c[4], 1)
    , ReviveTime1(c[5], c[6], CommonHeader::Instance().SuperHeroRevivalTimeIncreaseStep.Value())
    , Defence(c[7], c[8], 1)
    , DefencePrice(c[9], c[10], 1)
    , ReviveTime2(0, c[11], CommonHeader::Instance().SuperHeroRevivalTimeIncreaseStep.Value())
    , HP(c[12], c[13], 1)
    , HPPrice(c[14], c[15], 1)
    , ReviveTime3(0, c[16], CommonHeader::Instance().SuperHeroRevivalTimeIncreaseStep.Value())
    , AttackSpeed(c[17], 1)
    , CriticalRate(static_cast<float>(c[18]) / 1000.0f, DiceSize)
    , CriticalDamage(static_cast<float>(c[19]) / 100.0f, 1)
    , EvadeRate(static_cast<float>(c[20]), DiceSize)
    , AttackRange(c[21], 1)
    , MovingSpeed(c[22], 1)
    , Grade(0, c[23], 1)
    , GradePrice(c[24], c[25], 1)
    , HPBonusPerGrade(c[26], 1)
{
}

SuperHeroDataFile::SuperHeroDataFile(ResourceLoader loader)
    : DataFile("Data/SuperHero", true, std::move(loader))
{
}

const SuperHeroData& SuperHeroDataFile::getData()
{
    if (!m_data) {
        gotoRow(0);
    }
    if (!m_data) {
        throw std::runtime_error("Data/SuperHero has no row");
    }
    return *m_data;
}

void SuperHeroDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    std::array<std::int32_t, SuperHeroData::Cells> cells{};
    for (std::int32_t& cell : cells) {
        cell = reader.getInt();
    }
    if (isTrueRead && !m_data) {
        m_data = std::make_unique<SuperHeroData>(cells);
    }
}

} // namespace Model

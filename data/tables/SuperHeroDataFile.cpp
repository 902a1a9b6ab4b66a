/*
 * Loads the single row of the captain's table once and keeps it as a SuperHeroData. The row is
 * first read into Cells, in file order, and the constructor then turns the raw cells into
 * steppers, dice and plain values. getData triggers the load on its first call and returns the
 * same object afterwards.
 */
#include "data/tables/SuperHeroDataFile.h"

#include <stdexcept>

#include "data/CommonHeader.h"
#include "data/tables/BattleStatCells.h"
#include "data/tables/CellLayout.h"

namespace Model {

struct SuperHeroData::Cells {
    // A level formula: the value at level 0 and the step per level.
    using Steps = std::array<std::int32_t, 2>;

    std::int32_t index;
    Steps damage;
    Steps damagePrice;
    Steps reviveTime1;
    Steps defence;
    Steps defencePrice;
    // Only the step has a cell here; the constructor supplies 0 as the start, as it does for
    // reviveTime3 and grade.
    std::int32_t reviveTime2;
    Steps hp;
    Steps hpPrice;
    std::int32_t reviveTime3;
    BattleStatCells stats;
    std::int32_t attackRange;
    std::int32_t movingSpeed;
    std::int32_t grade;
    Steps gradePrice;
    std::int32_t hpBonusPerGrade;

    static const CellLayout<Cells>& Layout()
    {
        // This list sets the order in which cells are consumed. Swapping two integer members would
        // still match the column types but would fill the wrong fields.
        static const CellLayout<Cells> layout{&Cells::index, &Cells::damage, &Cells::damagePrice, &Cells::reviveTime1,
            &Cells::defence, &Cells::defencePrice, &Cells::reviveTime2, &Cells::hp, &Cells::hpPrice,
            &Cells::reviveTime3, &Cells::stats, &Cells::attackRange, &Cells::movingSpeed, &Cells::grade,
            &Cells::gradePrice, &Cells::hpBonusPerGrade};
        return layout;
    }
};

// The revival step is taken from CommonHeader while the row is being built, so CommonHeader has to
// be usable before the first getData. Of the three revive times only ReviveTime1 has a starting
// value from the table. Damage cells 10 and 3 make a stepper that starts at 10 with a step of 3.
SuperHeroData::SuperHeroData(const Cells& c)
    : Damage(c.damage[0], c.damage[1], 1)
    , DamagePrice(c.damagePrice[0], c.damagePrice[1], 1)
    , ReviveTime1(c.reviveTime1[0], c.reviveTime1[1], CommonHeader::Instance().SuperHeroRevivalTimeIncreaseStep.Value())
    , Defence(c.defence[0], c.defence[1], 1)
    , DefencePrice(c.defencePrice[0], c.defencePrice[1], 1)
    , ReviveTime2(0, c.reviveTime2, CommonHeader::Instance().SuperHeroRevivalTimeIncreaseStep.Value())
    , HP(c.hp[0], c.hp[1], 1)
    , HPPrice(c.hpPrice[0], c.hpPrice[1], 1)
    , ReviveTime3(0, c.reviveTime3, CommonHeader::Instance().SuperHeroRevivalTimeIncreaseStep.Value())
    , AttackSpeed(c.stats.attackSpeed, 1)
    , CriticalRate(c.stats.CriticalRatePercent(), BattleStatCells::DiceSize)
    , CriticalDamage(c.stats.CriticalMultiplier(), 1)
    , EvadeRate(c.stats.EvadePercent(), BattleStatCells::DiceSize)
    , AttackRange(c.attackRange, 1)
    , MovingSpeed(c.movingSpeed, 1)
    , Grade(0, c.grade, 1)
    , GradePrice(c.gradePrice[0], c.gradePrice[1], 1)
    , HPBonusPerGrade(c.hpBonusPerGrade, 1)
{
}

const std::vector<std::string>& SuperHeroDataFile::Columns()
{
    return SuperHeroData::Cells::Layout().Columns();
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
    // An empty table leaves m_data null even after the attempt to load.
    if (!m_data) {
        throw std::runtime_error("Data/SuperHero has no row");
    }
    return *m_data;
}

void SuperHeroDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    const SuperHeroData::Cells cells = SuperHeroData::Cells::Layout().Read(reader);
    // The first true read wins, so a repeated read can't destroy the object that getData has
    // already handed out.
    if (isTrueRead && !m_data) {
        m_data = std::make_unique<SuperHeroData>(cells);
    }
}

} // namespace Model

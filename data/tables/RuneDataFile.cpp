/*
 * Splits each row of the rune table into one RuneData per class grade and finds them again by
 * level and grade. The level cell is shared by the whole row, so readRow offers the same level to
 * each grade's list. GetData checks the grade and the row count itself and leaves the rest to the
 * list, which is given this table along with the level.
 */
#include "data/tables/RuneDataFile.h"

#include <stdexcept>

#include "data/tables/CellLayout.h"

namespace Model {

// The array follows the column order, so values[0] must stay HP and values[6] GoldProfit.
RuneData::RuneData(const std::array<std::int32_t, 7>& values, std::int32_t needRunes, std::int32_t needGold)
    : HP(values[0], 1)
    , Evade(values[1], 1)
    , MoveSpeed(values[2], 1)
    , CriticalRate(values[3], 1)
    , CriticalPower(values[4], 1)
    , AttackSpeed(values[5], 1)
    , GoldProfit(values[6], 1)
    , NeedRunes(needRunes, 1)
    , NeedGold(needGold, 1)
{
}

// ExistLevel tests the sign of this result, so it throws for an unknown kind as well.
std::int32_t RuneData::Value(Rune rune) const
{
    switch (rune) {
    case Rune::HP:
        return HP.Value();
    case Rune::Evade:
        return Evade.Value();
    case Rune::MoveSpeed:
        return MoveSpeed.Value();
    case Rune::CriticalRate:
        return CriticalRate.Value();
    case Rune::CriticalPower:
        return CriticalPower.Value();
    case Rune::AttackSpeed:
        return AttackSpeed.Value();
    case Rune::GoldProfit:
        return GoldProfit.Value();
    default:
        throw std::invalid_argument("No rune " + std::to_string(static_cast<std::int32_t>(rune)));
    }
}

namespace {

// One class grade's cells of a level.
struct GradeCells {
    std::array<std::int32_t, 7> values;
    std::int32_t needRunes;
    std::int32_t needGold;

    static const CellLayout<GradeCells>& Layout()
    {
        static const CellLayout<GradeCells> layout{&GradeCells::values, &GradeCells::needRunes, &GradeCells::needGold};
        return layout;
    }
};

struct LevelCells {
    std::int32_t level;
    std::array<GradeCells, RuneDataFile::NumberOfGrades> grades;
};

const CellLayout<LevelCells>& layout()
{
    // A row is the level followed by three groups of nine cells, 28 in all.
    static const CellLayout<LevelCells> cells{&LevelCells::level, &LevelCells::grades};
    return cells;
}

} // namespace

const std::vector<std::string>& RuneDataFile::Columns()
{
    return layout().Columns();
}

RuneDataFile::RuneDataFile(ResourceLoader loader)
    : DataFile("Data/Rune", false, std::move(loader))
{
}

const RuneData* RuneDataFile::GetData(std::int32_t level, std::int32_t grade)
{
    if (grade < 0 || grade >= NumberOfGrades) {
        throw std::out_of_range("Data/Rune has no grade " + std::to_string(grade));
    }
    // With 50 rows, level 49 is the last and level 50 gives null. A negative level passes this
    // test and is rejected by Get.
    if (level >= Length()) {
        return nullptr;
    }
    return &m_grades[static_cast<std::size_t>(grade)].Get(*this, level, "Data/Rune");
}

void RuneDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    const LevelCells cells = layout().Read(reader);
    // isTrueRead is ignored, so rows that are only passed on the way to another are stored too.
    for (std::size_t grade = 0; grade < m_grades.size(); ++grade) {
        const GradeCells& c = cells.grades[grade];
        if (m_grades[grade].IsNext(cells.level)) {
            m_grades[grade].Add(std::make_unique<RuneData>(c.values, c.needRunes, c.needGold));
        }
    }
}

} // namespace Model

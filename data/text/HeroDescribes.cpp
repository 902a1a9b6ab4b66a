/*
 * Reads the whole ability text table during construction and afterwards serves hero stat
 * descriptions from memory, which is why Get can be const. Each row becomes four describers for
 * one hero class, one per grade and level, and kStats drives both the parsing of a row and the
 * filling of the labels.
 */
#include "data/text/HeroDescribes.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Model {
namespace {

constexpr std::int32_t kGrades = 2;
constexpr std::int32_t kLevels = 2;

// The eight stats in the table's column order.
struct Stat {
    // Pointers to members let one loop fill all eight stats instead of repeating the code for
    // each.
    void (HeroStatDescriber::*set)(std::string);
    bool HeroStatDescriber::*up;
    const char* caption;
};

// The order must match the columns, since readRow walks this array as it consumes cells.
constexpr std::array<Stat, 8> kStats = {{
    {&HeroStatDescriber::SetAttackSpeed, &HeroStatDescriber::AttackSpeedUp, "HeroStatAttSpeed"},
    {&HeroStatDescriber::SetFrequency, &HeroStatDescriber::FrequencyUp, "HeroStatFreq"},
    {&HeroStatDescriber::SetDamage, &HeroStatDescriber::DamageUp, "HeroStatDamage"},
    {&HeroStatDescriber::SetHP, &HeroStatDescriber::HPUp, "HeroStatHP"},
    {&HeroStatDescriber::SetGoldProfit, &HeroStatDescriber::GoldProfitUp, "HeroStatGoldProfit"},
    {&HeroStatDescriber::SetMovingSpeed, &HeroStatDescriber::MovingSpeedUp, "HeroStatMoveSpeed"},
    {&HeroStatDescriber::SetCriticalRate, &HeroStatDescriber::CriticalRateUp, "HeroStatCriRate"},
    {&HeroStatDescriber::SetCriticalPower, &HeroStatDescriber::CriticalPowerUp, "HeroStatCriPower"},
}};

} // namespace

HeroDescribes::HeroDescribes()
    : DataFile("Data/AbilityText", false)
{
    for (const Stat& stat : kStats) {
        (m_label.*stat.set)(stat.caption);
    }
    const std::int32_t rows = Length();
    // Each row is visited in ascending order because readRow accepts only the next class number.
    for (std::int32_t row = 0; row < rows; ++row) {
        gotoRow(row);
    }
}

HeroStatDescriber HeroDescribes::Get(std::int32_t heroClass, std::int32_t grade, std::int32_t level) const
{
    if (heroClass < 0 || static_cast<std::size_t>(heroClass) >= m_stats.size() || grade < 0 || grade >= kGrades
        || level < 0 || level >= kLevels) {
        throw std::out_of_range("No hero description for class " + std::to_string(heroClass) + ", grade "
            + std::to_string(grade) + ", level " + std::to_string(level));
    }
    // The index mirrors the nesting of the loops in readRow: grade 0 takes 0 and 1, grade 1 at
    // level 0 gives 2, and grade 1 at level 1 gives 3.
    return m_stats[static_cast<std::size_t>(heroClass)][static_cast<std::size_t>(level + grade * kLevels)];
}

void HeroDescribes::readRow(RowReader& reader, bool)
{
    const std::int32_t heroClass = reader.getInt();
    // The second cell is consumed only to reach the stats behind it.
    reader.getString();
    // The whole row is read either way, so that the next row starts where it should.
    std::vector<HeroStatDescriber> describers;
    for (std::int32_t grade = 0; grade < kGrades; ++grade) {
        for (std::int32_t level = 0; level < kLevels; ++level) {
            // This reference is good only until the next emplace_back, which may move the
            // elements, so it is taken afresh in each pass.
            HeroStatDescriber& describer = describers.emplace_back();
            for (const Stat& stat : kStats) {
                // Only grade 1 has a flag cell before each text. A row therefore has 2 leading
                // cells, 16 for grade 0 and 32 for grade 1, 50 in all.
                if (grade > 0) {
                    describer.*stat.up = reader.getInt() == 1;
                }
                (describer.*stat.set)(reader.getString());
            }
        }
    }
    // The position in m_stats is the class number, so with 5 classes stored only class 5 is added;
    // a repeat or a gap is dropped.
    if (heroClass >= 0 && static_cast<std::size_t>(heroClass) == m_stats.size()) {
        m_stats.push_back(std::move(describers));
    }
}

} // namespace Model

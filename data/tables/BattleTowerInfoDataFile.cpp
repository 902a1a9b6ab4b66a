/*
 * Reads the tower's class-limit rows, each with a hero count and ten class cells, and packs the
 * non-negative cells into a list as long as the count. Malformed rows throw before anything is
 * added, so m_rows holds complete entries.
 */
#include "data/tables/BattleTowerInfoDataFile.h"

#include <array>
#include <stdexcept>

#include "data/tables/CellLayout.h"

namespace Model {

namespace {

struct InfoCells {
    std::int32_t index;
    std::int32_t floor;
    std::int32_t heroNumbers;
    // Negative cells stand for no class.
    std::array<std::int32_t, BattleTowerInfoDataFile::ClassCells> limits;
};

const CellLayout<InfoCells>& layout()
{
    static const CellLayout<InfoCells> cells{
        &InfoCells::index, &InfoCells::floor, &InfoCells::heroNumbers, &InfoCells::limits};
    return cells;
}

} // namespace

const std::vector<std::string>& BattleTowerInfoDataFile::Columns()
{
    return layout().Columns();
}

BattleTowerInfoDataFile::BattleTowerInfoDataFile(ResourceLoader loader)
    : DataFile("Data/TowerInfo", false, std::move(loader))
{
    prepare();
}

const BattleTowerInfo& BattleTowerInfoDataFile::GetData(std::int32_t row)
{
    return m_rows.Get(*this, row, "Data/TowerInfo");
}

void BattleTowerInfoDataFile::readRow(RowReader& reader, bool /*isTrueRead*/)
{
    const auto [index, floor, heroNumbers, limits] = layout().Read(reader);
    // Comes before the checks, so a row that is not next is skipped without being validated.
    if (!m_rows.IsNext(index)) {
        return;
    }
    const std::string row = "Data/TowerInfo row " + std::to_string(index);
    // Must precede the cast below, which would turn a negative count into a huge size.
    if (heroNumbers < 0 || heroNumbers > ClassCells) {
        throw std::runtime_error(row + " has a hero count of " + std::to_string(heroNumbers));
    }
    // With a count of 3 and cells 5, -1, 8 and the rest negative, the list becomes 5, 8, 0.
    std::vector<std::int32_t> heroLimit(static_cast<std::size_t>(heroNumbers), 0);
    std::size_t taken = 0;
    for (const std::int32_t limit : limits) {
        if (limit < 0) {
            continue;
        }
        // Tested before the write, which would otherwise pass the end of the list; with a count of
        // 0 the first non-negative cell throws.
        if (taken == heroLimit.size()) {
            throw std::runtime_error(row + " lists more classes than its hero count");
        }
        heroLimit[taken++] = limit;
    }
    m_rows.Add(std::make_unique<BattleTowerInfo>(floor, std::move(heroLimit)));
}

} // namespace Model

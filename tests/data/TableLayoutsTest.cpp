// Every table reader's cell layout against the header of the source its packaged table is compiled from: the
// packaged bytes carry no column information, so a reader out of step with its table would read garbage.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/AchievementDataFile.h"
#include "data/tables/BattleTowerDataFile.h"
#include "data/tables/BattleTowerInfoDataFile.h"
#include "data/tables/CoinResearchDataFile.h"
#include "data/tables/DecorationDataFile.h"
#include "data/tables/DungeonDecoItemDataFile.h"
#include "data/tables/HeroSSClassDataFile.h"
#include "data/tables/MonsterDataFile.h"
#include "data/tables/MonsterTypeDataFile.h"
#include "data/tables/ProductPriceDataFile.h"
#include "data/tables/RoadDataFile.h"
#include "data/tables/RuneDataFile.h"
#include "data/tables/SuperHeroDataFile.h"
#include "data/tables/ValorkeepDataRow.h"

using namespace Model;

namespace {

// The cell types of a table source's header line ("name:type" cells), in order.
std::vector<std::string> headerTypes(const std::string& table)
{
    // The table sources lie in the project tree, and this variable is how the test learns where
    // that is.
    const char* root = std::getenv("VK_SOURCE_DIR");
    if (!root) {
        throw std::runtime_error("VK_SOURCE_DIR is not set; run the tests through ctest");
    }
    std::ifstream source(std::string(root) + "/assets/tables/" + table + ".tsv");
    if (!source) {
        throw std::runtime_error("No source for table " + table);
    }
    std::string line;
    // The empty body is intended: the loop skips blank lines and # comments and leaves the first
    // other line, the header, in line.
    while (std::getline(source, line) && (line.empty() || line.front() == '#')) { }
    std::vector<std::string> types;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) {
        // A file with CRLF line ends leaves a carriage return on the last cell, and its type would
        // then match no reader's.
        if (!cell.empty() && cell.back() == '\r') {
            cell.pop_back();
        }
        // Takes what follows the last colon, so price:int gives int. Without a colon rfind returns
        // npos, which wraps to 0 when 1 is added, and the whole cell is kept.
        types.push_back(cell.substr(cell.rfind(':') + 1));
    }
    return types;
}

} // namespace

TEST(TableLayouts, EveryReaderPullsTheCellsItsTableHolds)
{
    // Tables with the same layout share a reader, so a column added to one of them has to be added
    // to the others too. A new table is covered only once it is entered here.
    const std::vector<std::pair<std::string, std::function<const std::vector<std::string>&()>>> tables = {
        {"Monster", MonsterDataFile::Columns},
        {"MonsterType", MonsterTypeDataFile::Columns},
        {"Achievement", AchievementDataFile::Columns},
        {"Tower", BattleTowerDataFile::Columns},
        {"TowerInfo", BattleTowerInfoDataFile::Columns},
        {"DungeonLab", CoinResearchDataFile::Columns},
        {"Decoration_back", DecorationDataFile::Columns},
        {"Decoration_front", DecorationDataFile::Columns},
        {"Decoration_sky", DecorationDataFile::Columns},
        {"Decoration_dungeon", DungeonDecoItemDataFile::Columns},
        {"Decoration_road", RoadDataFile::Columns},
        {"HeroSSClass", HeroSSClassDataFile::Columns},
        {"ProductPrices", ProductPriceDataFile::Columns},
        {"Rune", RuneDataFile::Columns},
        {"SuperHero", SuperHeroDataFile::Columns},
        {"Valorkeep", ValorkeepDataRow::Columns},
        {"Valorkeep2", ValorkeepDataRow::Columns},
        {"ValorkeepPlus", ValorkeepDataRow::Columns},
        {"Valorkeep2Plus", ValorkeepDataRow::Columns},
    };
    for (const auto& [table, columns] : tables) {
        // Compares the number, order and types of the cells, not their names. After a mismatch the
        // loop goes on to the next table, while a source that cannot be opened throws and ends the
        // test.
        EXPECT_EQ(columns(), headerTypes(table)) << table;
    }
}

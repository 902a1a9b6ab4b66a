#pragma once

#include <cstdint>
#include <vector>

#include "data/text/HeroStatDescriber.h"
#include "framework/model/DataFile.h"

namespace Model {

// The packaged table "Data/AbilityText": per hero class, the stat descriptions of store grades 0 and 1 at
// store levels 0 and 1. A row is taken only when its class index is the number of classes taken so far.
class HeroDescribes final : public QMModel::DataFile {
public:
    // Reads the whole table.
    HeroDescribes();

    // Throws std::out_of_range for a class, grade or level the table does not hold.
    HeroStatDescriber Get(std::int32_t heroClass, std::int32_t grade, std::int32_t level) const;
    // The captions of the eight stats.
    HeroStatDescriber Label() const { return m_label; }

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::vector<std::vector<HeroStatDescriber>> m_stats;
    HeroStatDescriber m_label;
};

} // namespace Model

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/model/DataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// One road level.
struct RoadData {
    RoadData(std::string name, std::int32_t price, float speedRate, std::string skin, std::int32_t decorationScore)
        : Name(std::move(name))
        , Price(price, 1)
        , SpeedRate(speedRate)
        , Skin(std::move(skin))
        , DecorationScore(decorationScore, 1)
    {
    }

    const std::string Name;
    // Gold from this level to the next.
    const QMModel::SecValueInt32 Price;
    // Walking speed multiplier on this road.
    const float SpeedRate;
    const std::string Skin;
    const QMModel::SecValueInt32 DecorationScore;
};

// The road levels, by level. A slot is made empty when its index first passes and filled on its first true read.
class RoadDataFile : public QMModel::DataFile {
public:
    explicit RoadDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::out_of_range past the table.
    const RoadData& getData(std::int32_t idx);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::vector<std::unique_ptr<RoadData>> m_slots;
};

} // namespace Model

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/RowText.h"
#include "framework/model/DataFile.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// One level of one achievement kind.
class Achievement : public RowText {
public:
    struct Cells {
        // The row number, which the kind and the order make redundant.
        std::int32_t row;
        std::int32_t index;
        std::int32_t order;
        std::int32_t rewardType;
        std::int32_t rewardValue;
        std::string nameKey;
        std::string descKey;
        std::string conditionKey;
        std::int32_t conditionValue;
        std::string googleID;
    };

    explicit Achievement(const Cells& cells);

    // The condition text with the goal; the play-time kind (3) counts seconds and shows minutes.
    std::string ConditionDesc() const;

    // The kind.
    const std::int32_t Index;
    const std::int32_t Order;
    // 0 gold, 1 gems.
    const QMModel::SecValueInt32 RewardType;
    const QMModel::SecValueInt32 RewardValue;
    // The goal.
    const QMModel::SecValueInt32 ConditionValue;
    // The game-services achievement, "-" for none.
    const std::string GoogleID;

private:
    const std::string m_conditionKey;
};

// The achievement table; only the row last read is kept, as a new object each time.
class AchievementDataFile : public QMModel::DataFile {
public:
    explicit AchievementDataFile(ResourceLoader loader = PackagedResources());

    // Throws std::out_of_range past the table.
    std::shared_ptr<const Achievement> getData(std::int32_t row);
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::shared_ptr<const Achievement> m_last;
};

} // namespace Model

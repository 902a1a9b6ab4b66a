#pragma once

#include <string>
#include <vector>

#include "framework/model/DataFile.h"

namespace Model {

// The monster kinds. The reader itself holds the kind last moved to with gotoRow.
class MonsterTypeDataFile : public QMModel::DataFile {
public:
    explicit MonsterTypeDataFile(ResourceLoader loader = PackagedResources());

    std::string Name() const;
    // The cell types of a row, in order.
    static const std::vector<std::string>& Columns();

    // Percent of the level's damage, of the monster attack speed and of the level's HP.
    std::int32_t DamageBonus = 0;
    std::int32_t AttackSpeedBonus = 0;
    std::int32_t HPBonus = 0;
    std::string PrefebName;
    std::string PrefebSkin;
    std::string PrefebMissile;
    // Table numbers of the traits (Characteristics).
    std::int32_t Type = 0;
    std::int32_t Orient = 0;
    std::int32_t Property = 0;
    std::int32_t Size = 0;
    std::int32_t Look = 0;
    // The lowest level at which the kind comes; -1 marks a boss kind.
    std::int32_t MinimumLevel = 0;
    std::int32_t MonsterSize = 0;

protected:
    void readRow(RowReader& reader, bool isTrueRead) override;

private:
    std::string m_nameKey;
};

} // namespace Model

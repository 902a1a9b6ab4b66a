#pragma once

#include <string>

#include "framework/model/SecValueInt32.h"

namespace Model {

// One decoration of a town plane.
class DecorationDataRow {
public:
    DecorationDataRow(std::int32_t index, std::string nameKey, std::int32_t sellType, std::int32_t price,
        std::int32_t point, std::int32_t levelLimit, std::int32_t size, std::string skinName);
    DecorationDataRow(const DecorationDataRow&) = delete;
    DecorationDataRow& operator=(const DecorationDataRow&) = delete;

    std::string Name() const;
    void SetName(std::string key) { m_nameKey = std::move(key); }
    // Re-masks the masked fields.
    void Shaking();

    const std::int32_t Index;
    // 0 gold, any other value gems.
    QMModel::SecValueInt32 SellType;
    QMModel::SecValueInt32 Price;
    // Decoration score.
    QMModel::SecValueInt32 Point;
    const std::int32_t LevelLimit;
    // Slots the item covers.
    const std::int32_t Size;
    const std::string SkinName;

private:
    std::string m_nameKey;
};

} // namespace Model

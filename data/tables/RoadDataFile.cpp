#include "data/tables/RoadDataFile.h"

#include <stdexcept>

namespace Model {

RoadDataFile::RoadDataFile(ResourceLoader loader)
    : DataFile("Data/Decoration_road", false, std::move(loader))
{
}

const RoadData& RoadDataFile::getData(std::int32_t idx)
{
    if (idx < 0) {
        throw std::out_of_range("Data/Decoration_road has no row " + std::to_string(idx));
    }
    const auto slot = static_cast<std::size_t>(idx);
    if (slot >= m_slots.size() || !m_slots[slot]) {
        gotoRow(idx);
    }
    if (slot >= m_slots.size() || !m_slots[slot]) {
        throw std::out_of_range("Data/Decoration_road has no row " + std::to_string(idx));
    }
    return *m_slots[slot];
}

void RoadDataFile::readRow(RowReader& reader, bool isTrueRead)
{
    const std::int32_t index = reader.getInt();
    std::string name = reader.getString();
    const std::int32_t price = reader.getInt();
    const std::int32_t speed = reader.getInt();
    std::string skin = reader.getString();
    const std::int32_t decorationScore = reader.getInt();
    if (index < 0 || static_cast<std::size_t>(index) > m_slots.size()) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (slot == m_slots.size()) {
        m_slots.emplace_back();
    }
    if (isTrueRead && !m_slots[slot]) {
        const float speedRate = static_cast<float>(speed) / 100000.0f + 1.0f;
        m_slots[slot] = std::make_unique<RoadData>(std::move(name), price, speedRate, std::move(skin), decorationScore);
    }
}

} // namespace Model

/*
 * Picks a lane in the wanted column, counts the newcomer into that cell and derives its position
 * from the cell's size and how many stood there before.
 */
#include "tower/view/TowerPlacement.h"

#include <algorithm>

namespace View {

int TowerPlacement::clampColumn(int column)
{
    return std::clamp(column, 0, Columns - 1);
}

TowerPlacement::Place TowerPlacement::Choose(int column, int drawnLane)
{
    column = clampColumn(column);
    std::array<int, Lanes> empty{};
    int emptyCount = 0;
    for (int lane = 0; lane < Lanes; ++lane) {
        if (m_counts[lane][column] == 0) {
            empty[emptyCount++] = lane;
        }
    }
    Place place;
    // With lanes 1, 3 and 4 empty, a drawn lane of 4 gives 4 % 3 = 1, so lane 3 is taken.
    place.lane = emptyCount == 0 ? std::clamp(drawnLane, 0, Lanes - 1) : empty[drawnLane % emptyCount];

    const float laneHeight = m_height / Lanes;
    // The count before this fighter sets the offset; a fourth stands at the centre again.
    const int standing = m_counts[place.lane][column]++;
    place.y = laneHeight * 0.5f + laneHeight * static_cast<float>(place.lane);
    if (standing == 1) {
        place.y -= laneHeight / 2;
    } else if (standing == 2) {
        place.y += laneHeight / 2;
    }

    const float columnWidth = m_width / Columns;
    place.x = columnWidth * static_cast<float>(column) + columnWidth / 2;
    // The captain holds the middle of the allies' front; allies in its lane stand off its cell's centre.
    if (!m_isEnemy && place.lane == MiddleLane) {
        place.x += column >= 3 ? columnWidth / 2 : -columnWidth / 2;
    }
    return place;
}

} // namespace View

#pragma once

#include <array>
#include <cstdint>

namespace View {

// Where fighters stand on one side of the arena: 5 lanes by 6 columns of cells, each counting who stands there.
// Column 0 is the front line; a fighter's column is its attack distance - 1.
class TowerPlacement {
public:
    static constexpr int Lanes = 5;
    static constexpr int Columns = 6;
    static constexpr int MiddleLane = 2;

    // A place measured from the side's zero: x toward the side's own back, y up from the area's bottom.
    struct Place {
        int lane = 0;
        float x = 0;
        float y = 0;
    };

    TowerPlacement(float width, float height, bool isEnemy)
        : m_width(width)
        , m_height(height)
        , m_isEnemy(isEnemy)
    {
    }

    // Marks a cell taken without placing anyone (the captain's).
    void Take(int lane, int column) { ++m_counts.at(lane).at(clampColumn(column)); }
    // The cell of `column` for the next fighter, from a lane drawn at random (0 .. 4): the drawn lane picks among
    // the empty lanes of the column, or stands itself when none is empty. A second fighter in a cell stands half a
    // lane lower, a third half a lane higher. The cell then counts the fighter.
    Place Choose(int column, int drawnLane);
    int Count(int lane, int column) const { return m_counts.at(lane).at(clampColumn(column)); }

    static int clampColumn(int column);

private:
    const float m_width;
    const float m_height;
    const bool m_isEnemy;
    std::array<std::array<int, Columns>, Lanes> m_counts{};
};

} // namespace View

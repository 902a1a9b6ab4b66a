#pragma once

#include "framework/view/IReuseCellData.h"

namespace View {

// A row of the achievement list: one kind, m_index.
class AchievementCellData final : public QMViewController::IReuseCellData {
public:
    explicit AchievementCellData(int kind)
        : m_index(kind)
    {
    }

    const int m_index;
};

} // namespace View

#pragma once

#include <cstdint>

#include "framework/view/IReuseCellData.h"

namespace Model {
class StoreStatus;
class ValorkeepDataRow;
} // namespace Model

namespace View {

// One row of the maintenance sheet: a built store and which of its heroes (0 normal, 1 enhanced) the stat
// columns show.
class MaintainCellData final : public QMViewController::IReuseCellData {
public:
    explicit MaintainCellData(std::int32_t storeType);

    // Takes the store and its record, and shows the normal hero's row; the level counter is not changed.
    void SetStore(std::int32_t storeType);
    // Steps the shown hero level with wrap-around over the store levels, then reads that level's row.
    void ChangeLevel(std::int32_t diff);

    std::int32_t m_storeType = 0;
    std::int32_t m_curLevel = 0;
    Model::StoreStatus* Status = nullptr;
    const Model::ValorkeepDataRow* storeData = nullptr;
};

} // namespace View

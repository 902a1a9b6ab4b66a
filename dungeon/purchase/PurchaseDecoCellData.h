#pragma once

#include "framework/view/IReuseCellData.h"
#include "town/PurchaseDecoCellData.h"

namespace View {

// A line of a decoration tab: two items of one plane, the upper and the lower; the lower is none at the end of
// an odd table.
class PurchaseDecoCellData : public QMViewController::IReuseCellData {
public:
    PurchaseDecoCellData(int plane, const Model::PurchaseDecoCellData& rows)
        : m_plane(plane)
        , m_data(rows)
    {
    }

    int Plane() const { return m_plane; }
    bool Has2Column() const { return m_data.Second != nullptr; }
    // Slot 0 the upper item, 1 the lower; null for an empty lower slot or any other slot.
    const Model::DecorationDataRow* Get(int slot) const
    {
        return slot == 0 ? m_data.First : slot == 1 ? m_data.Second : nullptr;
    }

private:
    const int m_plane;
    const Model::PurchaseDecoCellData m_data;
};

} // namespace View

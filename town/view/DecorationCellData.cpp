/*
 * Ties a placed decoration to its table row and reads and writes its saved form.
 */
#include "town/view/DecorationCellData.h"

namespace View {

DecorationCellData::DecorationCellData(const Model::DecorationDataRow& row)
    : ItemIndex(row.Index)
{
    SetDataRow(row);
}

void DecorationCellData::SetDataRow(const Model::DecorationDataRow& row)
{
    // Only the address is kept, so the row must outlive the item.
    m_dataRow = &row;
    SetSlots(row.Size);
}

// Restores no row; DecorationPlane::Import supplies it from ItemIndex.
void DecorationCellData::Load(QMModel::QMBinaryStream& stream)
{
    SetFirstSlotIndex(stream.ReadInt32());
    ItemIndex = stream.ReadInt32();
    SetFirstSlotIndex(stream.ReadInt32());
}

void DecorationCellData::Save(QMModel::QMBinaryStream& stream)
{
    stream.Write(FirstSlotIndex());
    stream.Write(ItemIndex);
    stream.Write(FirstSlotIndex());
}

} // namespace View

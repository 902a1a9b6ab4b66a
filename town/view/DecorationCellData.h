#pragma once

#include <cstdint>

#include "data/tables/DecorationDataRow.h"
#include "framework/model/IStatus.h"
#include "framework/view/FlexCellData.h"

namespace View {

// A decoration placed on a plane: its slots, its row's position in the plane's table and the row itself. Saved
// as first slot, item index and the first slot once more; when read, the second first slot is the one kept.
class DecorationCellData : public QMViewController::FlexCellData, public QMModel::IStatus {
public:
    static constexpr std::size_t SavedBytes = 12;

    DecorationCellData() = default;
    // Covers the row's Size slots; the item index is the row's Index.
    explicit DecorationCellData(const Model::DecorationDataRow& row);

    std::int32_t ItemIndex = 0;

    const Model::DecorationDataRow* DataRow() const { return m_dataRow; }
    // Takes the row's width, so the next layout draws the item afresh.
    void SetDataRow(const Model::DecorationDataRow& row);

    void Load(QMModel::QMBinaryStream& stream) override;
    void Save(QMModel::QMBinaryStream& stream) override;
    void Clear() override { }

private:
    const Model::DecorationDataRow* m_dataRow = nullptr;
};

// The items of each plane: one kind per plane, so a plane only ever holds its own table's rows.
class FrontCellData final : public DecorationCellData {
public:
    using DecorationCellData::DecorationCellData;
};
class BackCellData final : public DecorationCellData {
public:
    using DecorationCellData::DecorationCellData;
};
class SkyCellData final : public DecorationCellData {
public:
    using DecorationCellData::DecorationCellData;
};

} // namespace View

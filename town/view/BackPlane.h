/*
 * Sets the decoration plane up for the back row: one lane, two cells per store, and items wrapped
 * as BackCellData.
 */
#pragma once

#include "town/view/DecorationPlane.h"

namespace View {

// The decoration plane behind the stores, 2 slots per land, 108 wide.
class BackPlane final : public DecorationPlane {
public:
    static constexpr float BackPlanedYPositionOffsetFromStorePosition = 52;

    // Null until a plane has woken; a later plane replaces it.
    static BackPlane* Instance();

    int LaneNumber() const override { return 1; }
    int CellPerStore() const override { return 2; }
    std::shared_ptr<DecorationCellData> CreateItem(const Model::DecorationDataRow& row) const override
    {
        return std::make_shared<BackCellData>(row);
    }

protected:
    void Awake() override;
    void FitPlaneSize(UI::Widget* widget) override;
};

} // namespace View

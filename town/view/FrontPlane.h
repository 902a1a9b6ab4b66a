#pragma once

#include "town/view/DecorationPlane.h"

namespace View {

// The decoration plane in front of the road, 3 slots per land, 72 wide.
class FrontPlane final : public DecorationPlane {
public:
    static FrontPlane* Instance();

    int LaneNumber() const override { return 0; }
    int CellPerStore() const override { return 3; }
    std::shared_ptr<DecorationCellData> CreateItem(const Model::DecorationDataRow& row) const override
    {
        return std::make_shared<FrontCellData>(row);
    }

protected:
    void Awake() override;
    void FitPlaneSize(UI::Widget* widget) override;
};

} // namespace View

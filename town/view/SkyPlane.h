#pragma once

#include "town/view/DecorationPlane.h"

namespace View {

// The decoration plane in the sky, 1 slot per land, 216 wide.
class SkyPlane final : public DecorationPlane {
public:
    static constexpr int SkyPlaneHeight = 200;

    static SkyPlane* Instance();

    int LaneNumber() const override { return 2; }
    int CellPerStore() const override { return 1; }
    std::shared_ptr<DecorationCellData> CreateItem(const Model::DecorationDataRow& row) const override
    {
        return std::make_shared<SkyCellData>(row);
    }

protected:
    void Awake() override;
    void FitPlaneSize(UI::Widget* widget) override;
};

} // namespace View

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/DecorationDataFile.h"
#include "framework/link/Signal.h"
#include "framework/model/ModelBase.h"
#include "framework/model/SecValueInt32.h"
#include "framework/model/SecValueInt64.h"
#include "town/IDecorationLane.h"
#include "town/IDecorationViewController.h"
#include "town/PurchaseDecoCellData.h"

namespace Model {

// The town's decorations on the front (0), back (1) and sky (2) planes: the tables, the purchase list, prices,
// the placing, switching and selling modes and the decoration score. A bought item is paid only when it is put
// on a slot. Main thread only.
class DecorationModel final : public QMModel::ModelBase<DecorationModel> {
public:
    static constexpr int FrontSlotsPerStore = 3;
    static constexpr int BackSlotsPerStore = 2;
    static constexpr int SkySlotsPerStore = 1;
    static constexpr int Planes = 3;

    void loadDataFile() override;
    void InitAsFirstPlay() override;

    // The rows of a plane in table order; empty for a plane other than 0, 1 or 2.
    const std::vector<const DecorationDataRow*>& GetPlaneData(int plane) const;
    // Throws std::out_of_range for a plane other than 0, 1 or 2.
    const std::vector<PurchaseDecoCellData>& GetCellData(int plane) const;
    // The registered plane of a lane, or none.
    IDecorationLane* GetDecorationPlane(int index) const;
    int Lanes() const;

    // The planes' score plus the roads'.
    int DecorationScore();
    void CalcDecorationScore();

    bool canDecoPurchase(const DecorationDataRow& row) const;
    // For the item being placed; false while none is.
    bool canDecoPurchase() const;
    bool SetPlacingMode(int plane, const DecorationDataRow& row);
    void CancelPlacingMode();
    // Pays for the item just put on a slot (the plane has checked the wallet) and ends placing.
    void DecoItemPlaced();
    // A bought item found its slot: the town panel leaves its edit mode.
    QMModel::Signal<> ItemPlaced;
    bool IsPlacing() const { return m_curPlacingItem != nullptr; }
    const DecorationDataRow* PlacingItem() const { return m_curPlacingItem; }

    // Answers true when the mode ended, false when it began.
    bool testAndChangeSwitchMode(int plane);
    bool IsSwitching() const { return m_isSwitchMode; }
    int SwitchingPlane() const { return m_curSwitchingLane; }
    // Selects the item when none is selected, else clears the selection.
    void SetSwitchItem(int itemIndex);
    int SelectedItem() const { return m_curSelectedItem; }

    // Answers true when the plane left sell mode, false when it entered it; another plane already selling
    // throws std::invalid_argument and nothing changes.
    bool testAndSetSellMode(int plane);
    bool IsSelling() const { return m_curSellingPlane >= 0; }
    int SellingPlane() const { return m_curSellingPlane; }

    void SetViewController(IDecorationViewController* view) { m_viewController = view; }

    // The gold a placed item sells for: a gem item by its points, a gold item at the resale rate of its price.
    static std::int64_t SellPrice(const DecorationDataRow& row);

private:
    static QMModel::SecValueInt64& walletOf(const DecorationDataRow& row);
    void resetModes();
    void endPlacing();

    std::array<std::unique_ptr<DecorationDataFile>, Planes> m_planeData;
    std::array<std::vector<const DecorationDataRow*>, Planes> m_dataList;
    std::array<std::vector<PurchaseDecoCellData>, Planes> m_cellData;
    bool m_isSwitchMode = false;
    int m_curSwitchingLane = 0;
    int m_curSelectedItem = -1;
    int m_curSellingPlane = -1;
    const DecorationDataRow* m_curPlacingItem = nullptr;
    IDecorationLane* m_placingPlane = nullptr;
    IDecorationViewController* m_viewController = nullptr;
    QMModel::SecValueInt32 DecorationScoreValue;
};

} // namespace Model

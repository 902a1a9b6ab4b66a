#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "data/IDecorationPlane.h"
#include "framework/model/SecValueInt32.h"
#include "framework/view/FlexPlane.h"
#include "town/IDecorationLane.h"
#include "town/view/DecorationCellData.h"

namespace View {

class DecorationCell;

// One of the town's three decoration strips (front 0, back 1, sky 2) with CellPerStore slots under every land.
// On its first layout it takes the items the decoration record loaded and registers there, which opens saving
// once all three are in. The periodic save writes the plane on the task thread under the plane's lock; every
// change of its items on the main thread takes the same lock. A plane that failed to set up asks the player to
// quit and stays unregistered, so the good save on disk is never overwritten by a town that lost its items.
class DecorationPlane : public QMViewController::FlexPlane, public Model::IDecorationLane {
public:
    static constexpr const char* InitErrorKey = "ErrorMsgDuringInitDecoPlanes";

    int selectedCell = -1;

    virtual int LaneNumber() const = 0;
    virtual int CellPerStore() const = 0;
    virtual std::shared_ptr<DecorationCellData> CreateItem(const Model::DecorationDataRow& row) const = 0;

    // Model::IDecorationLane
    int DecorationScore() const override { return m_decorationScore.Value(); }
    void SetPlacingItem(const Model::DecorationDataRow* row) override { m_curPlacingItem = row; }
    void ClearSelected() override { selectedCell = -1; }
    // Model::IDecorationPlane: lane, item count, then each item.
    void Save(QMModel::MemoryStream& stream) override;

    bool SetItem(std::shared_ptr<QMViewController::FlexCellData> data) override;
    bool DeleteItem(const QMViewController::FlexCellData& data) override;
    bool SwitchItems(std::int32_t slotA, std::int32_t slotB);

    // The sum of Point of the plane's items, then the model's total.
    void CalcDecorationScore();
    // A touch on a cell: selects or swaps in switch mode, else puts the item being placed on the touched slot.
    void TouchSlot(DecorationCell& cell);
    // Inside the plane and free.
    bool IsEmptySlot(std::int32_t slot) const;
    // Whether `slots` slots from `first` are all inside the plane and free.
    bool Fits(std::int32_t first, std::int32_t slots) const;
    bool IsPlacingMode() const { return m_curPlacingItem != nullptr; }
    const Model::DecorationDataRow* PlacingItem() const { return m_curPlacingItem; }
    void LandPurchasedCallBack();
    // Puts the loaded items on the plane and empties the list; throws std::out_of_range for an item index
    // outside the plane's table. An item over taken slots is dropped.
    void Import(Model::IDecorationPlane::CellDataList& list);
    bool IsErrorState() const { return m_bIsErrorState; }
    bool IsRegistered() const { return m_registered; }

    // Refits and lays the plane out again, when the town's entrance space grows.
    void FitPlaneSize();

    // Reads one saved plane block: the lane picks the kind of item (1 back, 0 front, any other sky).
    static Model::IDecorationPlane::CellDataList LoadPLane(QMModel::MemoryStream& stream);

protected:
    using QMViewController::FlexPlane::FitPlaneSize;
    void Initialize() override;
    void OnDestroy() override;

private:
    void askToQuit();

    const Model::DecorationDataRow* m_curPlacingItem = nullptr;
    QMModel::SecValueInt32 m_decorationScore;
    bool m_bIsErrorState = false;
    bool m_registered = false;
    mutable std::recursive_mutex m_lock;
};

} // namespace View

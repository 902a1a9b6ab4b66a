/*
 * Keeps the decorations of one strip of the town, from the saved block to the player's edits and
 * the score. LoadPLane turns bytes into items without rows, Initialize makes the slots and has
 * Import join each item to its row, and TouchSlot places or swaps items afterwards. The item
 * changes lock the plane because Save may run on another thread. Where the decoration record is
 * involved too, its lock must be taken before the plane's, or the two threads could wait for each
 * other.
 */
#include "town/view/DecorationPlane.h"

#include <stdexcept>
#include <string>

#include "data/DecorationStatus.h"
#include "data/LandStatus.h"
#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "framework/model/MemoryStream.h"
#include "framework/model/QMBinaryStream.h"
#include "framework/model/QMUtil.h"
#include "platform/log/Log.h"
#include "shell/popup/YesOrNoPopup.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/view/DecorationCell.h"

namespace View {
namespace {

// The items still lack their table rows, which Import adds. If a Load throws, the list frees those
// already read.
template <class Item> Model::IDecorationPlane::CellDataList readItems(QMModel::QMBinaryStream& binary, std::int32_t n)
{
    Model::IDecorationPlane::CellDataList items;
    for (std::int32_t i = 0; i < n; ++i) {
        auto item = std::make_unique<Item>();
        item->Load(binary);
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

Model::IDecorationPlane::CellDataList DecorationPlane::LoadPLane(QMModel::MemoryStream& stream)
{
    QMModel::QMBinaryStream binary(stream);
    const std::int32_t lane = binary.ReadInt32();
    const std::int32_t n = binary.ReadInt32();
    // Checked against what is left before anything is made: a damaged count must not allocate at will.
    if (n < 0 || static_cast<std::size_t>(n) > stream.Remaining() / DecorationCellData::SavedBytes) {
        throw QMModel::StreamError("Decoration plane " + std::to_string(lane) + " claims " + std::to_string(n)
            + " items in " + std::to_string(stream.Remaining()) + " bytes");
    }
    switch (lane) {
    case 1:
        return readItems<BackCellData>(binary, n);
    case 0:
        return readItems<FrontCellData>(binary, n);
    default:
        return readItems<SkyCellData>(binary, n);
    }
}

void DecorationPlane::Save(QMModel::MemoryStream& stream)
{
    // The lock spans count and items, so the count written matches what follows. Three items make
    // 8 + 3 * 12 = 44 bytes.
    const std::lock_guard lock(m_lock);
    QMModel::QMBinaryStream binary(stream);
    binary.Write(static_cast<std::int32_t>(LaneNumber()));
    binary.Write(static_cast<std::int32_t>(CellDatas().size()));
    for (const std::shared_ptr<QMViewController::FlexCellData>& item : CellDatas()) {
        static_cast<DecorationCellData&>(*item).Save(binary);
    }
}

void DecorationPlane::Initialize()
{
    try {
        Model::DecorationStatus& record = Model::DecorationStatus::Instance();
        // Before the plane's lock: the record's lock comes first, as in a save.
        Model::IDecorationPlane::CellDataList* loaded = record.GetPlaneData(static_cast<std::size_t>(LaneNumber()));
        {
            // The mutex is recursive because Import and SetItem lock it again below.
            const std::lock_guard lock(m_lock);
            selectedCell = -1;
            Prepare();
            // Three lands with 4 slots each give 12 slots. The purchase callback is registered
            // only later and adds the slots of one more land per call.
            ExpandSlots(Model::LandStatus::Instance().Count() * CellPerStore());
            if (loaded != nullptr) {
                Import(*loaded);
            }
        }
        // Outside the plane's lock: the record's lock comes first, as in a save, which registering may start.
        record.SetPlane(static_cast<std::size_t>(LaneNumber()), *this);
        // Set only once SetPlane has returned, so OnDestroy does not remove a plane that failed
        // before registering.
        m_registered = true;
    } catch (const std::exception& error) {
        Platform::Log::Error(
            "Decoration plane " + std::to_string(LaneNumber()) + " could not be set up: " + error.what());
        // The flag keeps a repeated failure from asking again.
        if (!m_bIsErrorState) {
            m_bIsErrorState = true;
            askToQuit();
        }
    }
    Model::LandStoreModel::Instance().registBuyLandStakeHolder(
        {this, "LandPurchasedCallBack", [this] { LandPurchasedCallBack(); }});
    CalcDecorationScore();
}

void DecorationPlane::askToQuit()
{
    const std::string question = Model::TextManager::Instance().Get(InitErrorKey);
    // Both answers quit, and a popup that cannot be shown quits at once, so no answer lets the
    // game go on.
    if (YesOrNoPopup::Show(
            question, [] { QMModel::QMUtil::Quit(); }, [] { QMModel::QMUtil::Quit(); })
        == nullptr) {
        Platform::Log::Error(std::string("No popup to ask ") + InitErrorKey + "; quitting");
        QMModel::QMUtil::Quit();
    }
}

void DecorationPlane::OnDestroy()
{
    // Before the plane goes: a save after a scene reload or a reset must not write from it.
    if (m_registered) {
        Model::DecorationStatus::Instance().RemovePlane(static_cast<std::size_t>(LaneNumber()), *this);
        m_registered = false;
    }
    // The land record outlives the scene; the purchase list keeps its callback, which must no longer reach here.
    Model::LandStoreModel::Instance().registBuyLandStakeHolder({this, "LandPurchasedCallBack", [] {}});
}

void DecorationPlane::Import(Model::IDecorationPlane::CellDataList& list)
{
    const std::lock_guard lock(m_lock);
    const std::vector<const Model::DecorationDataRow*>& rows
        = Model::DecorationModel::Instance().GetPlaneData(LaneNumber());
    for (std::unique_ptr<QMModel::IStatus>& loaded : list) {
        auto* item = dynamic_cast<DecorationCellData*>(loaded.get());
        if (item == nullptr) {
            throw std::logic_error("A loaded decoration is not a plane item");
        }
        if (item->ItemIndex < 0 || static_cast<std::size_t>(item->ItemIndex) >= rows.size()) {
            throw std::out_of_range("Decoration item " + std::to_string(item->ItemIndex)
                + " is not in the table of plane " + std::to_string(LaneNumber()));
        }
        // The save holds no width, so the row must be set before SetItem, which needs to know how
        // many slots the item covers.
        item->SetDataRow(*rows[static_cast<std::size_t>(item->ItemIndex)]);
        // Released only after the checks: until then a throw leaves the item with the list. From
        // here the shared pointer owns it.
        loaded.release();
        SetItem(std::shared_ptr<DecorationCellData>(item));
    }
    list.clear();
}

bool DecorationPlane::SetItem(std::shared_ptr<QMViewController::FlexCellData> data)
{
    const std::lock_guard lock(m_lock);
    return FlexPlane::SetItem(std::move(data));
}

bool DecorationPlane::DeleteItem(const QMViewController::FlexCellData& data)
{
    const std::lock_guard lock(m_lock);
    return FlexPlane::DeleteItem(data);
}

bool DecorationPlane::SwitchItems(std::int32_t slotA, std::int32_t slotB)
{
    const std::lock_guard lock(m_lock);
    return SwitchCell(slotA, slotB);
}

void DecorationPlane::LandPurchasedCallBack()
{
    const std::lock_guard lock(m_lock);
    ExpandSlots(CellPerStore());
}

void DecorationPlane::CalcDecorationScore()
{
    int sum = 0;
    {
        const std::lock_guard lock(m_lock);
        for (const std::shared_ptr<QMViewController::FlexCellData>& item : CellDatas()) {
            // An item without a row adds nothing to the score.
            if (const Model::DecorationDataRow* row = static_cast<DecorationCellData&>(*item).DataRow()) {
                sum += row->Point.Value();
            }
        }
    }
    // The plane's lock is already released, so the model's reckoning does not run under it.
    m_decorationScore.SetValue(sum);
    Model::DecorationModel::Instance().CalcDecorationScore();
}

bool DecorationPlane::IsEmptySlot(std::int32_t slot) const
{
    const std::vector<std::int32_t>& slots = SlotMap();
    return slot >= 0 && static_cast<std::size_t>(slot) < slots.size()
        && slots[static_cast<std::size_t>(slot)] == EmptySlot;
}

// On 12 slots, an item of size 3 does not fit at slot 10, because slot 12 lies outside. A size of
// zero or less never fits, though the loop finds nothing wrong with it.
bool DecorationPlane::Fits(std::int32_t first, std::int32_t slots) const
{
    for (std::int32_t i = 0; i < slots; ++i) {
        if (!IsEmptySlot(first + i)) {
            return false;
        }
    }
    return slots > 0;
}

void DecorationPlane::TouchSlot(DecorationCell& cell)
{
    Model::DecorationModel& model = Model::DecorationModel::Instance();
    // Switching on this plane takes the touch before placing is considered. The first touch on an
    // item selects it and a later one names the other slot; a refused swap keeps the selection, so
    // another slot can be tried.
    if (model.IsSwitching() && model.SwitchingPlane() == LaneNumber()) {
        if (selectedCell == -1 && cell.HasData()) {
            selectedCell = cell.FirstSlotIndex();
        } else if (SwitchItems(selectedCell, cell.FirstSlotIndex())) {
            selectedCell = -1;
        }
        return;
    }
    // Both the model's mode and this plane's own row are needed, since the model may be placing an
    // item meant for another plane.
    if (!model.IsPlacing() || m_curPlacingItem == nullptr || cell.HasData() || !model.canDecoPurchase()) {
        return;
    }
    const Model::DecorationDataRow& row = *m_curPlacingItem;
    // Every slot the item covers must lie on the plane: the slotted plane itself would grow to take it.
    if (!Fits(cell.FirstSlotIndex(), row.Size)) {
        return;
    }
    std::shared_ptr<DecorationCellData> item = CreateItem(row);
    item->SetFirstSlotIndex(cell.FirstSlotIndex());
    if (!SetItem(item)) {
        return;
    }
    // The model is told only after the item lies on the plane, so a refused item does not count as
    // placed.
    model.DecoItemPlaced();
    cell.UpdateCell();
    CalcDecorationScore();
}

void DecorationPlane::FitPlaneSize()
{
    // The overload taking a widget does the plane's own sizing, and it must come first so that the
    // new layout uses the new size.
    FitPlaneSize(Owner().GetComponent<UI::Widget>());
    UpdatePlane(true);
}

} // namespace View

/*
 * Keeps items on a strip of slots and draws the stretch in view with a pool of cells. Prepare
 * makes the pool, SetItem and DeleteItem edit the slot map, SwitchCell rearranges it, and
 * UpdatePlane picks cells for slots from the scroll position. The map stores indices into the item
 * list, so a removal or a swap ends in rebuildMap, which renumbers both together and lays out
 * again. Sizes and positions come from the guide line, which must be set before their first use.
 */
#include "framework/view/FlexPlane.h"

#include <algorithm>
#include <stdexcept>

#include "framework/view/FlexCell.h"
#include "framework/view/FlexGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace QMViewController {
namespace {

std::size_t at(std::int32_t slot)
{
    return static_cast<std::size_t>(slot);
}

} // namespace

FlexGrid& FlexPlane::Grid()
{
    for (const Engine::Transform* t = GetTransform().Parent(); m_grid == nullptr && t != nullptr; t = t->Parent()) {
        m_grid = t->Owner().GetComponent<FlexGrid>();
    }
    if (m_grid == nullptr) {
        throw std::logic_error("A slotted plane needs a slotted grid above it");
    }
    return *m_grid;
}

UI::Panel& FlexPlane::Panel()
{
    return Grid().Panel();
}

Engine::Transform& FlexPlane::ScrollTransform()
{
    return Grid().ScrollView().GetTransform();
}

// Reads the guide line and the grid's orientation once; changing either afterwards has no effect
// on this plane.
void FlexPlane::makeOrient()
{
    if (m_orientSize) {
        return;
    }
    if (CellGuideLine == nullptr) {
        throw std::logic_error("A slotted plane needs its cell guide line");
    }
    const Engine::Vector2 size{static_cast<float>(CellGuideLine->Width()), static_cast<float>(CellGuideLine->Height())};
    const Engine::Vector3 origin = CellGuideLine->GetTransform().LocalPosition();
    if (Grid().ScrollOrient == FlexGrid::OrientType::Horizon) {
        m_orientSize = std::make_unique<HorizonConcern>(size);
    } else {
        m_orientSize = std::make_unique<VerticalConcern>(size);
    }
    // Cloning gives the position the same axis as the size, which place() needs to add a slot's
    // distance along that axis.
    m_orientPosition = m_orientSize->CloneWith({origin.x, origin.y});
}

const OrientConcern& FlexPlane::CellGuideOrientedSize()
{
    makeOrient();
    return *m_orientSize;
}

const OrientConcern& FlexPlane::OrientPosition()
{
    makeOrient();
    return *m_orientPosition;
}

void FlexPlane::Prepare()
{
    const float slot = CellGuideOrientedSize().ConcernPoint();
    const Engine::Vector2 clip = Panel().ClipSize();
    const float window = Grid().ScrollOrient == FlexGrid::OrientType::Horizon ? clip.x : clip.y;
    const int whole = static_cast<int>(window / slot);
    // One cell more than fits covers the slots cut at both edges while scrolling, and another
    // covers a window that is no whole number of slots: slots of 100 in a window of 300 need 4
    // cells, in one of 350 they need 5.
    slotNumbersInScreen = whole + 1 + (static_cast<float>(whole) * slot < window ? 1 : 0);
    if (CellPrefeb == nullptr || ScrollViewGrid == nullptr) {
        throw std::logic_error("A slotted plane needs its cell template and grid object");
    }
    Engine::Transform* parent = ScrollViewGrid->GetTransform().Parent();
    // Counts the cells already there, so calling Prepare again adds only those still lacking.
    while (static_cast<int>(m_cells.size()) < slotNumbersInScreen) {
        Engine::GameObject& object = CellPrefeb->Instantiate(parent);
        object.GetTransform().SetLocalScale({1, 1, 1});
        auto* cell = object.GetComponent<FlexCell>();
        if (cell == nullptr) {
            object.Destroy();
            throw std::logic_error("A slotted plane's cell template has no cell");
        }
        // The cell's Orient, and with it RealSize, throws until this pointer is set.
        cell->m_plane = this;
        m_cells.push_back(cell);
    }
}

// A start at or past the end of the map is free, because SetItem grows the map to fit, but a range
// across the end is refused. With 10 slots, 3 slots from 10 are accepted and 3 slots from 8 are
// not.
bool FlexPlane::CanSetItem(std::int32_t startSlot, std::int32_t slots) const
{
    const auto count = static_cast<std::int32_t>(m_slots.size());
    if (startSlot < 0) {
        return false;
    }
    if (startSlot >= count || slots <= 0) {
        return true;
    }
    if (startSlot + slots > count) {
        return false;
    }
    return std::all_of(m_slots.begin() + startSlot, m_slots.begin() + startSlot + slots,
        [](std::int32_t slot) { return slot == EmptySlot; });
}

void FlexPlane::ExpandSlots(std::int32_t n)
{
    if (n > 0) {
        m_slots.insert(m_slots.end(), at(n), EmptySlot);
    }
}

bool FlexPlane::SetItem(std::shared_ptr<FlexCellData> data)
{
    const std::int32_t first = data->FirstSlotIndex();
    const std::int32_t width = data->Slots();
    if (!CanSetItem(first, width)) {
        return false;
    }
    // The item goes to the end of the list whatever its slot; the list gets into slot order at the
    // next rebuildMap.
    const auto index = static_cast<std::int32_t>(m_cellDatas.size());
    m_cellDatas.push_back(data);
    // Slots skipped on the way stay empty: a map of 10 slots given 3 slots from 12 grows by 5,
    // leaving 10 and 11 free.
    ExpandSlots(first + width - static_cast<std::int32_t>(m_slots.size()));
    for (std::int32_t slot = first; slot < first + width; ++slot) {
        m_slots[at(slot)] = index;
    }
    // The first cell without an item draws this one at once but gets no position here. UpdatePlane
    // chooses cells by slot number, so it may bind the item to a different cell.
    const auto free = std::find_if(m_cells.begin(), m_cells.end(), [](const FlexCell* c) { return !c->HasData(); });
    if (free != m_cells.end()) {
        (*free)->SetData(std::move(data));
        SetCellSize(**free);
    }
    return true;
}

bool FlexPlane::DeleteItem(const FlexCellData& data)
{
    if (data.FirstSlotIndex() < 0 || data.FirstSlotIndex() >= static_cast<std::int32_t>(m_slots.size())) {
        return false;
    }
    // Items are matched by address, so an equal copy of a held item is not found.
    const auto held = std::find_if(
        m_cellDatas.begin(), m_cellDatas.end(), [&data](const auto& item) { return item.get() == &data; });
    if (held == m_cellDatas.end()) {
        return false;
    }
    // Only the slots that hold this item: a stale width or first slot must not wipe a neighbour.
    const auto index = static_cast<std::int32_t>(held - m_cellDatas.begin());
    std::replace(m_slots.begin(), m_slots.end(), index, EmptySlot);
    // The item itself leaves the list here, since rebuildMap keeps only the items it still finds
    // in the map.
    rebuildMap();
    return true;
}

bool FlexPlane::SwitchCell(std::int32_t slotA, std::int32_t slotB)
{
    const auto count = static_cast<std::int32_t>(m_slots.size());
    if (slotA < 0 || slotB < 0 || slotA >= count || slotB >= count) {
        return false;
    }
    const std::int32_t lo = std::min(slotA, slotB);
    const std::int32_t hi = std::max(slotA, slotB);
    // Both slots lie under the same item, so there is nothing to exchange and the call counts as
    // done.
    if (m_slots[at(lo)] != EmptySlot && m_slots[at(lo)] == m_slots[at(hi)]) {
        return true;
    }
    const auto block = [this, count](std::int32_t slot) {
        const std::int32_t value = m_slots[at(slot)];
        if (value == EmptySlot) {
            return std::pair{slot, 1};
        }
        const FlexCellData& item = *m_cellDatas[at(value)];
        // An item widened in place may claim more than the plane holds; its block never runs past the end.
        const std::int32_t first = item.FirstSlotIndex();
        return std::pair{first, std::clamp(item.Slots(), 1, count - first)};
    };
    const auto [s1, firstWidth] = block(lo);
    const auto [s2, secondWidth] = block(hi);
    // Keeps the first block from running into the second when its item claims more slots than lie
    // between them.
    std::int32_t w1 = std::min(firstWidth, s2 - s1);
    std::int32_t w2 = secondWidth;
    // The narrower block takes in the empty slots after it, so the wider one finds room.
    if (w1 < w2) {
        // For the map 0, -1, -1, 1, 1, 1 and slots 0 and 3, w1 grows from 1 to 3 and the result is
        // 1, 1, 1, 0, -1, -1.
        while (w1 < w2 && s1 + w1 < s2 && m_slots[at(s1 + w1)] == EmptySlot) {
            ++w1;
        }
    } else {
        while (w2 < w1 && s2 + w2 < count && m_slots[at(s2 + w2)] == EmptySlot) {
            ++w2;
        }
    }
    // Each block is copied slot by slot: a widened block is its item followed by empty slots.
    const std::vector<std::int32_t> first(m_slots.begin() + s1, m_slots.begin() + s1 + w1);
    const std::vector<std::int32_t> between(m_slots.begin() + s1 + w1, m_slots.begin() + s2);
    const std::vector<std::int32_t> second(m_slots.begin() + s2, m_slots.begin() + s2 + w2);
    // The three runs fill exactly the stretch they were copied from; the copies are needed because
    // these writes overwrite it. The map 0, 2, 1, 1 with slots 0 and 2 becomes 1, 1, 2, 0, which
    // shifts item 2 from slot 1 to slot 2.
    auto out = std::copy(second.begin(), second.end(), m_slots.begin() + s1);
    out = std::copy(between.begin(), between.end(), out);
    std::copy(first.begin(), first.end(), out);
    rebuildMap();
    return true;
}

// The first pass collects the items in the order the map shows them, the second writes their new
// indices back. After item 1 is deleted, the map 2, 2, -1, 0 lists old items 2 and 0 and becomes
// 0, 0, -1, 1.
void FlexPlane::rebuildMap()
{
    std::vector<std::shared_ptr<FlexCellData>> ordered;
    std::int32_t previous = EmptySlot;
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(m_slots.size()); ++slot) {
        const std::int32_t value = m_slots[at(slot)];
        if (value == EmptySlot) {
            continue;
        }
        if (value != previous) {
            const std::shared_ptr<FlexCellData>& item = m_cellDatas[at(value)];
            // Setting the slot marks the item dirty, so only items that really moved are touched.
            if (item->FirstSlotIndex() != slot) {
                item->SetFirstSlotIndex(slot);
            }
            ordered.push_back(item);
        }
        previous = value;
    }
    m_cellDatas = std::move(ordered);
    const auto count = static_cast<std::int32_t>(m_slots.size());
    std::int32_t from = 0;
    const auto items = static_cast<std::int32_t>(m_cellDatas.size());
    for (std::int32_t i = 0; i < items; ++i) {
        const FlexCellData& item = *m_cellDatas[at(i)];
        // An item widened in place after it was set stops at the next item rather than overlap it.
        const std::int32_t next = i + 1 < items ? m_cellDatas[at(i + 1)]->FirstSlotIndex() : count;
        const std::int32_t start = std::max(item.FirstSlotIndex(), from);
        // The end stays between the item's start and the next item: an item at slot 0 with width 4
        // before one at slot 3 ends at 3.
        const std::int32_t end = std::clamp(item.FirstSlotIndex() + item.Slots(), start, std::max(start, next));
        std::fill(m_slots.begin() + from, m_slots.begin() + start, EmptySlot);
        std::fill(m_slots.begin() + start, m_slots.begin() + end, i);
        from = end;
    }
    UpdatePlane(false);
}

FlexCellData& FlexPlane::GetCellData(std::int32_t slot) const
{
    // A negative slot turns into a huge unsigned index, so the checked access throws for it as
    // well.
    const std::int32_t value = m_slots.at(at(slot));
    if (value == EmptySlot) {
        throw std::out_of_range("The slot holds no item");
    }
    return *m_cellDatas[at(value)];
}

// Only the coordinate along the scroll axis grows with the slot. With horizontal slots of 100 by
// 40 and the guide at (10, 5), slot 3 lies at (310, 5) before the plane's offset is added.
void FlexPlane::place(FlexCell& cell, std::int32_t slot)
{
    const Engine::Vector2 p
        = OrientPosition().AddVector2(CellGuideOrientedSize().MultipleVector2(static_cast<float>(slot)));
    cell.GetTransform().SetLocalPosition({p.x + m_planeOffset.x, p.y + m_planeOffset.y, 0});
}

void FlexPlane::SetCellSize(FlexCell& cell)
{
    SetCellSize(cell, cell.Slots());
}

void FlexPlane::SetCellSize(FlexCell& cell, std::int32_t slots)
{
    const Engine::Vector2 size = CellGuideOrientedSize().MultipleVector2(static_cast<float>(slots));
    if (auto* widget = cell.Owner().GetComponent<UI::Widget>()) {
        widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    cell.Owner().SetActive(true);
    // SetData has already drawn a newly bound cell once; this second draw sees the final size.
    cell.UpdateCell();
}

// Slots map to cells by remainder: with 5 cells, slot 7 uses cell 2. The pool has at least as many
// cells as the window has slots, so no two slots of one window share a cell. The pool must not be
// empty.
FlexCell& FlexPlane::cellFor(std::int32_t slot) const
{
    return *m_cells[at(slot) % m_cells.size()];
}

void FlexPlane::UpdatePlane(bool force)
{
    if (!m_bInitialized) {
        FitPlaneSize(Owner().GetComponent<UI::Widget>());
        Initialize();
        // Set after both hooks return, so if one throws, the next layout runs them again.
        m_bInitialized = true;
    }
    if (m_cells.empty()) {
        return;
    }
    const OrientConcern& size = CellGuideOrientedSize();
    const float length = size.ConcernPoint();
    const float scrolled = size.GetConcernPointFrom(ScrollTransform().LocalPosition());
    const float offset = size.GetConcernPointFrom(m_planeOffset);
    // The content moves backwards as the view advances: scrolled to -250 with slots of 100 and no
    // offset, the first slot is 2. Dragged past the start this goes negative, and k is held at 0
    // while the window's end still counts from the negative value.
    const auto first = static_cast<std::int32_t>(-(scrolled + offset) / length);
    const std::int32_t visibleEnd = first + slotNumbersInScreen;
    const auto count = static_cast<std::int32_t>(m_slots.size());
    std::int32_t k = std::max(first, 0);
    if (k >= count) {
        return;
    }
    if (m_slots[at(k)] != EmptySlot) {
        // Steps back to the start of an item cut by the window's edge, because the item is placed
        // by k.
        k = std::min(k, m_cellDatas[at(m_slots[at(k)])]->FirstSlotIndex());
    }
    while (k < count) {
        // Empty slots are set and drawn again on every layout, whatever force says.
        for (; k < count && k < visibleEnd && m_slots[at(k)] == EmptySlot; ++k) {
            FlexCell& cell = cellFor(k);
            cell.setEmptySlot(k);
            place(cell, k);
            SetCellSize(cell, 1);
        }
        if (k >= visibleEnd || k >= count) {
            break;
        }
        const std::shared_ptr<FlexCellData>& item = m_cellDatas[at(m_slots[at(k)])];
        // The item is drawn by the cell of its last slot in view. A chosen cell is always shown: a cell hidden
        // for one of the item's earlier slots may be the one that serves a later slot of the window.
        FlexCell* cell = &cellFor(k);
        cell->Owner().SetActive(true);
        // With 5 cells and a window ending before slot 7, an item on slots 5 to 7 hides cell 0 and
        // is drawn by cell 1, which serves slot 6.
        for (std::int32_t i = 1; i < item->Slots() && k + i < visibleEnd; ++i) {
            cell->Owner().SetActive(false);
            cell = &cellFor(k + i);
            cell->Owner().SetActive(true);
        }
        // A recycled cell may still hold an item from another slot, which the comparison of first
        // slots detects. A cell that already shows a clean item is left alone.
        if (force || !cell->HasData() || cell->FirstSlotIndex() != item->FirstSlotIndex() || item->Dirty()) {
            cell->Owner().SetActive(false);
            cell->SetData(item);
            place(*cell, k);
            SetCellSize(*cell);
            item->SetDirty(false);
        }
        // Advances by at least one slot, or an item of width 0 would keep the loop here forever.
        k += std::max(item->Slots(), 1);
    }
}

} // namespace QMViewController

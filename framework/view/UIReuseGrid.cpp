/*
 * Shows a long item list through a small pool of cells, moving each cell to a new line as the view
 * scrolls. InitData finds the scroll view, measures how many lines fit and builds the pool.
 * Changing the items with recompute passes the new content box to the scroll view and lays the
 * cells out afresh; after that Update calls Validate when the scroll position changes. Validate
 * maps a line to a cell by remainder, so the pool's order matters and m_maxLine may not exceed the
 * lines the pool holds.
 */
#include "framework/view/UIReuseGrid.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "framework/view/UIReuseScrollView.h"
#include "framework/view/UIReuseScrollViewCell.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "platform/log/Log.h"
#include "platform/text/StringFormat.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace QMViewController {
namespace {

Engine::Vector2 widgetSize(const Engine::GameObject* object)
{
    const UI::Widget* widget = object != nullptr ? object->GetComponent<UI::Widget>() : nullptr;
    if (widget == nullptr) {
        return {};
    }
    return {static_cast<float>(widget->Width()), static_cast<float>(widget->Height())};
}

void resize(Engine::GameObject& object, int width, int height)
{
    if (auto* widget = object.GetComponent<UI::Widget>()) {
        widget->SetDimensions(width, height);
    }
}

// A unit box around `a`, grown to take in `b`.
UI::Rect boxAround(Engine::Vector3 a, Engine::Vector3 b)
{
    return {std::min(a.x - 0.5f, b.x), std::min(a.y - 0.5f, b.y), std::max(a.x + 0.5f, b.x), std::max(a.y + 0.5f, b.y)};
}

int ceilDiv(float length, float cell)
{
    return static_cast<int>(std::ceil(length / cell));
}

} // namespace

// Builds the pool only for a one-axis movement, a set cell width and m_InitCreateData; otherwise a
// later InitData call has to do it.
void UIReuseGrid::Awake()
{
    if (m_ReuseScrollView == nullptr) {
        Platform::Log::Error("m_ReuseScrollView == null");
        return;
    }
    const auto movement = m_ReuseScrollView->movement;
    if (movement == UIReuseScrollView::Movement::Unrestricted || movement == UIReuseScrollView::Movement::Custom) {
        Platform::Log::Error("Check... m_ReuseScrollView.movement");
        return;
    }
    if (m_cellWidth != 0 && m_InitCreateData) {
        InitData(nullptr);
    }
}

void UIReuseGrid::Update()
{
    if (!IsInit()) {
        return;
    }
    const float position = axisPosition();
    if (position != lastPos) {
        Validate(false);
        lastPos = position;
    }
}

// Asks m_ReuseScrollView, not the m_ScrollView that InitData finds; without one the grid counts as
// horizontal.
bool UIReuseGrid::vertical() const
{
    return m_ReuseScrollView != nullptr && m_ReuseScrollView->movement == UIReuseScrollView::Movement::Vertical;
}

bool UIReuseGrid::horizontal() const
{
    return !vertical();
}

int UIReuseGrid::columns() const
{
    return std::max(m_Column, 1);
}

// Scrolling moves the scroll view's own object: y grows as a vertical list goes down its items, x
// falls as a horizontal one goes right.
float UIReuseGrid::axisPosition() const
{
    const Engine::Vector3 p = m_ScrollView->GetTransform().LocalPosition();
    return vertical() ? p.y : p.x;
}

// The nearest scroll view above the grid wins over m_ReuseScrollView, which is the fallback. A
// second call swaps the factory but keeps the existing pool.
void UIReuseGrid::InitData(Func createFunction)
{
    create_fn = std::move(createFunction);
    if (m_ScrollView == nullptr) {
        for (const Engine::Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
            if (auto* view = t->Owner().GetComponent<UIReuseScrollView>()) {
                m_ScrollView = view;
                break;
            }
        }
    }
    if (m_ScrollView == nullptr) {
        m_ScrollView = m_ReuseScrollView;
    }
    if (m_ScrollView == nullptr) {
        Platform::Log::Error("m_ReuseScrollView == null");
        return;
    }
    // Must run before makePool, which reads the m_maxLine worked out here.
    Reposition();
    if (!IsInit()) {
        makePool();
    }
}

void UIReuseGrid::Reposition()
{
    if (m_header != nullptr) {
        m_header->GetTransform().SetLocalPosition({});
    }
    m_headerSize = widgetSize(m_header);
    m_footerSize = widgetSize(m_footer);
    // The rest is done once: later calls keep the first resting place and the m_maxLine that
    // ResizeCellSize may have changed.
    if (m_bInitDefaultPosition) {
        return;
    }
    const Engine::Vector3 view = m_ScrollView->GetTransform().LocalPosition();
    const Engine::Vector2 clip = m_ScrollView->panel().ClipSize();
    if (vertical()) {
        defaultPos = {view.x, view.y - static_cast<float>(m_cellHeight), view.z};
        // Lines that fit, rounded up, plus 3 to cover partly visible lines and the line kept
        // before the window. A clip 500 high with cells of 120 gives 5 + 3 = 8.
        m_maxLine = ceilDiv(clip.y, static_cast<float>(m_cellHeight)) + 3;
    } else {
        defaultPos = {view.x + static_cast<float>(m_cellWidth), view.y, view.z};
        m_maxLine = ceilDiv(clip.x, static_cast<float>(m_cellWidth)) + 3;
    }
    m_bInitDefaultPosition = true;
}

UIReuseScrollViewCell* UIReuseGrid::makeCell(const std::string& place, bool sized)
{
    Engine::GameObject* object = nullptr;
    if (create_fn) {
        object = &create_fn();
        object->GetTransform().SetParent(&GetTransform());
    } else if (m_ScrollViewPrefab != nullptr) {
        object = &m_ScrollViewPrefab->Instantiate(&GetTransform());
    } else {
        throw std::logic_error("A grid needs a cell template or a cell factory");
    }
    Engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalScale({1, 1, 1});
    if (sized) {
        // Cells of a horizontal list fill the window's height, whatever m_cellHeight says.
        const int height = vertical() ? m_cellHeight : static_cast<int>(m_ScrollView->panel().ClipSize().y);
        resize(*object, m_cellWidth, height);
    }
    object->SetActive(false);
    object->SetName(object->Name() + ": " + place);
    auto* cell = object->GetComponent<UIReuseScrollViewCell>();
    if (cell == nullptr) {
        Platform::Log::Error("ScrollView item does not have UIReuseScrollViewCell component");
        object->Destroy();
    }
    return cell;
}

void UIReuseGrid::makePool()
{
    const int perLine = columns();
    // Collected aside and stored at the end, so a failed cell leaves m_cellList empty and IsInit()
    // false instead of a half-filled pool.
    std::vector<UIReuseScrollViewCell*> pool;
    for (int line = 0; line < m_maxLine; ++line) {
        for (int column = 0; column < perLine; ++column) {
            // The names carry the place so that a scene dump tells the cells apart.
            const std::string place = m_Column >= 2 ? Platform::StringFormat::Format("{0}x{1}", {column, line})
                                                    : std::to_string(line * perLine + column);
            UIReuseScrollViewCell* cell = makeCell(place, m_Column < 2);
            if (cell == nullptr) {
                return;
            }
            pool.push_back(cell);
        }
    }
    m_cellList = std::move(pool);
    if (m_Column >= 2) {
        return;
    }
    const Engine::Vector2 clip = m_ScrollView->panel().ClipSize();
    for (Engine::GameObject* edge : {m_header, m_footer}) {
        if (edge == nullptr) {
            continue;
        }
        if (auto* widget = edge->GetComponent<UI::Widget>()) {
            if (vertical()) {
                widget->SetWidth(static_cast<int>(clip.x));
            } else {
                widget->SetHeight(static_cast<int>(clip.y));
            }
        }
    }
}

// The index is the item's place at the time of adding. With recompute false no cell is laid out,
// so a caller adding many items can recompute once with the last.
void UIReuseGrid::AddItem(std::shared_ptr<IReuseCellData> data, bool recompute)
{
    data->SetIndex(static_cast<std::int32_t>(m_listData.size()));
    m_listData.push_back(std::move(data));
    if (recompute) {
        UpdateAllCellBound();
    }
    if (m_footer == nullptr || m_ScrollView == nullptr) {
        return;
    }
    const Engine::Vector3 view = m_ScrollView->GetTransform().LocalPosition();
    const auto count = static_cast<float>(m_listData.size());
    if (horizontal()) {
        m_footer->GetTransform().SetLocalPosition(
            {m_headerSize.x + static_cast<float>(m_cellWidth) * count, view.y, view.z});
    } else {
        m_footer->GetTransform().SetLocalPosition(
            {0, -(m_headerSize.y + static_cast<float>(m_cellHeight) * count), view.z});
    }
}

void UIReuseGrid::RemoveItem(const IReuseCellData& data, bool recompute)
{
    // Compares addresses, so an equal item elsewhere stays, and data is not read after its last
    // owner may be gone. The remaining items keep their indexes.
    std::erase_if(m_listData, [&data](const auto& item) { return item.get() == &data; });
    if (recompute) {
        UpdateAllCellBound();
    }
}

void UIReuseGrid::ClearItem(bool recompute)
{
    m_listData.clear();
    for (UIReuseScrollViewCell* cell : m_cellList) {
        cell->Clear();
    }
    if (recompute) {
        UpdateAllCellBound();
    }
}

void UIReuseGrid::UpdateAllCellBound()
{
    if (m_ScrollView == nullptr) {
        return;
    }
    const int count = static_cast<int>(m_listData.size());
    // Rounds up so that a part-filled last line counts: 10 items in 3 columns give (10 + 2) / 3 =
    // 4 lines.
    UpdateBounds(m_Column >= 2 ? (count + m_Column - 1) / m_Column : count);
    Reposition();
    // Comes after the bounds, because setting them can shift the scroll view and with it the lines
    // in view.
    Validate(true);
}

// Measures header, lines and footer from the grid's own position and moves the footer to the end
// of the lines. In a vertical list with the grid at 0, a header of 40, 5 lines of 100 and a footer
// of 60, the footer sits at -540 and the box runs from y = -600.5 to 0.
void UIReuseGrid::UpdateBounds(int lines)
{
    const Engine::Vector3 p = GetTransform().LocalPosition();
    const auto n = static_cast<float>(lines);
    UI::Rect bounds;
    if (vertical()) {
        const float end = p.y - static_cast<float>(m_cellHeight) * n - m_headerSize.y;
        if (m_footer != nullptr) {
            const Engine::Vector3 f = m_footer->GetTransform().LocalPosition();
            m_footer->GetTransform().SetLocalPosition({f.x, end, f.z});
        }
        bounds = boxAround({-p.x, end - m_footerSize.y, p.z}, p);
    } else {
        const float end = p.x + static_cast<float>(m_cellWidth) * n + m_headerSize.x;
        if (m_footer != nullptr) {
            const Engine::Vector3 f = m_footer->GetTransform().LocalPosition();
            m_footer->GetTransform().SetLocalPosition({end, f.y, f.z});
        }
        bounds = boxAround({end + m_footerSize.x, -p.y, p.z}, p);
    }
    m_ScrollView->setBounds(bounds);
}

void UIReuseGrid::UpdateAllCellData()
{
    for (UIReuseScrollViewCell* cell : m_cellList) {
        if (cell->Owner().ActiveSelf()) {
            cell->UpdateData();
        }
    }
}

void UIReuseGrid::SetHideAllCells(bool hide)
{
    if (hide == m_bHideAllCells) {
        return;
    }
    m_bHideAllCells = hide;
    Validate(true);
}

// Visits the whole pool in pool order, hidden and parked cells included.
void UIReuseGrid::IterateAction(const std::function<void(UIReuseScrollViewCell&)>& action)
{
    for (UIReuseScrollViewCell* cell : m_cellList) {
        action(*cell);
    }
}

// Matches the places layOutHorizontal gives: with a header of 50 and cells of 100, item 3 is at x
// = 350.
Engine::Vector3 UIReuseGrid::getCellPosition(int i) const
{
    return {m_headerSize.x + static_cast<float>(m_cellWidth) * static_cast<float>(i), 0, 0};
}

void UIReuseGrid::Validate(bool force)
{
    if (!IsInit()) {
        return;
    }
    if (vertical() && m_Column >= 2) {
        validateColumn(force);
    } else if (vertical()) {
        validateVertical(force);
    } else {
        validateHorizontal(force);
    }
}

void UIReuseGrid::hideAll()
{
    for (UIReuseScrollViewCell* cell : m_cellList) {
        cell->Owner().SetActive(false);
    }
}

void UIReuseGrid::bindIfChanged(UIReuseScrollViewCell& cell, int line, bool force)
{
    const std::shared_ptr<IReuseCellData>& item = m_listData[static_cast<std::size_t>(line)];
    // By identity: after removals two items can share an index until the indexes are recomputed.
    if (force || cell.Data() != item.get()) {
        cell.UpdateData(item);
    }
}

void UIReuseGrid::validateVertical(bool force)
{
    if (force) {
        hideAll();
    }
    const float s = std::max(axisPosition(), 0.0f);
    const int first = std::max(static_cast<int>(std::floor(s / static_cast<float>(m_cellHeight))) - 1, 0);
    const int end = std::min(static_cast<int>(m_listData.size()), first + m_maxLine);
    for (int line = first; line < first + m_maxLine; ++line) {
        UIReuseScrollViewCell& cell = *m_cellList[static_cast<std::size_t>(line % m_maxLine)];
        if (line < end) {
            cell.Owner().SetActive(true);
            bindIfChanged(cell, line, force);
            cell.GetTransform().SetLocalPosition({0, -static_cast<float>(line * m_cellHeight), 0});
        } else {
            // No item for this cell: it moves to the resting place and keeps its active state.
            cell.GetTransform().SetLocalPosition(defaultPos);
        }
    }
}

// The position falls as the list scrolls right, so its sign is turned and the header taken off: at
// -450 with a header of 50 and cells of 100, s = 400 and first = 4 - 1 = 3.
void UIReuseGrid::validateHorizontal(bool force)
{
    if (force) {
        hideAll();
    }
    const float s = std::max(-(axisPosition() + m_headerSize.x), 0.0f);
    const int first = std::max(static_cast<int>(std::floor(s / static_cast<float>(m_cellWidth))) - 1, 0);
    // Passed by reference so that the log line tells at which item the layout failed. The
    // exception ends here, and the cells already placed stay.
    int line = first;
    try {
        layOutHorizontal(force, first, line);
    } catch (const std::exception& error) {
        Platform::Log::Error(Platform::StringFormat::Format(
            "i = {0}, startIndex = {1}, m_maxLine = {2}, m_cellList.Length = {3}, m_listData.Count = {4}",
            {line, first, m_maxLine, m_cellList.size(), m_listData.size()}));
        Platform::Log::Error(error.what());
    }
}

// Wraps by the pool's size, not by m_maxLine. The loop stops at the last item, so spare cells keep
// their place and are hidden just by a forced pass.
void UIReuseGrid::layOutHorizontal(bool force, int first, int& line)
{
    const int count = static_cast<int>(m_listData.size());
    const float headerOffset = m_header != nullptr ? m_headerSize.x : 0;
    for (; line < count && line < first + m_maxLine; ++line) {
        UIReuseScrollViewCell& cell = *m_cellList.at(static_cast<std::size_t>(line) % m_cellList.size());
        cell.Owner().SetActive(!m_bHideAllCells);
        bindIfChanged(cell, line, force);
        cell.GetTransform().SetLocalPosition({static_cast<float>(m_cellWidth * line) + headerOffset, 0, 0});
    }
}

// New cells sit at 0, which does not look stale at the top of the list, so their first binding
// needs a forced pass.
void UIReuseGrid::validateColumn(bool force)
{
    if (force) {
        hideAll();
    }
    const auto height = static_cast<float>(m_cellHeight);
    const int perLine = m_Column;
    const int count = static_cast<int>(m_listData.size());
    const float s = std::max(axisPosition(), 0.0f);
    const int first = static_cast<int>(std::floor(s / height));
    const int total = (count + perLine - 1) / perLine;
    const int end = std::min(total, first + m_maxLine);
    // The lines just outside the window: a cell still there has wrapped around and shows a stale item.
    const float lo = -static_cast<float>(first + m_maxLine) * height;
    const float hi = -static_cast<float>(first - 1) * height;
    for (int line = first; line < first + m_maxLine; ++line) {
        for (int column = 0; column < perLine; ++column) {
            const int item = line * perLine + column;
            if (item >= count) {
                continue;
            }
            UIReuseScrollViewCell& cell = *m_cellList[static_cast<std::size_t>((line % m_maxLine) * perLine + column)];
            Engine::Transform& transform = cell.GetTransform();
            const float y = transform.LocalPosition().y;
            const bool stale
                = (line == first && y == lo) || (line == end - 1 && y == hi) || (line > 0 && (y < lo || y > hi));
            if (force || stale) {
                cell.Owner().SetActive(true);
                cell.UpdateData(m_listData[static_cast<std::size_t>(item)]);
            }
            cell.Owner().SetActive(true);
            transform.SetLocalPosition({static_cast<float>(column * m_cellWidth), -static_cast<float>(line) * height,
                transform.LocalPosition().z});
        }
    }
}

// Call it after InitData, since new cells of a horizontal list take their height from the scroll
// view found there. No cell is placed here; a forced Validate must follow, as a new m_maxLine can
// change which cell a line maps to.
void UIReuseGrid::ResizeCellSize(std::int32_t cellWidth, std::int32_t cellHeight, float viewWidth, float viewHeight)
{
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    int lines = 0;
    if (vertical()) {
        lines = ceilDiv(viewHeight, static_cast<float>(cellHeight)) + 3;
    } else if (m_ReuseScrollView != nullptr && m_ReuseScrollView->movement == UIReuseScrollView::Movement::Horizontal) {
        lines = ceilDiv(viewWidth, static_cast<float>(cellWidth)) + 3;
    }
    const std::size_t wanted = static_cast<std::size_t>(lines * columns());
    if (lines > m_maxLine) {
        for (std::size_t i = m_cellList.size(); i < wanted; ++i) {
            UIReuseScrollViewCell* cell = makeCell(std::to_string(i), true);
            if (cell == nullptr) {
                // Leaves m_maxLine as it was, so it does not count cells that were not made.
                return;
            }
            m_cellList.push_back(cell);
        }
    }
    m_maxLine = lines;
    const std::size_t sized = std::min(static_cast<std::size_t>(m_maxLine * columns()), m_cellList.size());
    for (std::size_t i = 0; i < sized; ++i) {
        resize(m_cellList[i]->Owner(), cellWidth, cellHeight);
    }
}

} // namespace QMViewController

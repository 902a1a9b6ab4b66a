#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/view/IReuseCellData.h"
#include "engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "engine/ui/CanvasSpace.h"

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

namespace QMViewController {

class UIReuseScrollView;
class UIReuseScrollViewCell;

// A long list drawn with only as many cells as fit in the scroll view plus 3 lines: as the list scrolls the
// cells that left the window are moved to the other end and bound to the items that come into view. Lists run
// down one column, down several columns, or to the right (any movement but vertical). Cells sit under the
// grid's object; the optional header goes before the items and the footer after them.
class UIReuseGrid : public Engine::Component {
public:
    // Makes one cell object; the grid puts it in place.
    using Func = std::function<Engine::GameObject&()>;

    UIReuseScrollView* m_ReuseScrollView = nullptr;
    const Engine::Prefab* m_ScrollViewPrefab = nullptr;
    Engine::GameObject* m_header = nullptr;
    Engine::GameObject* m_footer = nullptr;
    std::int32_t m_cellWidth = 0;
    std::int32_t m_cellHeight = 0;
    bool m_InitCreateData = false;
    // 0 or 1: one column.
    std::int32_t m_Column = 0;

    // Makes the cell pool; cells come from `create_fn`, or from the template when it is empty.
    void InitData(Func create_fn);
    void AddItem(std::shared_ptr<IReuseCellData> data, bool recompute);
    void RemoveItem(const IReuseCellData& data, bool recompute);
    void ClearItem(bool recompute);
    void UpdateAllCellBound();
    // Redraws every shown cell from its item.
    void UpdateAllCellData();
    // Lays the cells out for the current scroll position; `force` binds every cell again.
    void Validate(bool force);

    bool HideAllCells() const { return m_bHideAllCells; }
    void SetHideAllCells(bool hide);
    void IterateAction(const std::function<void(UIReuseScrollViewCell&)>& action);

    const std::shared_ptr<IReuseCellData>& GetCellData(std::size_t i) const { return m_listData.at(i); }
    std::size_t MaxCellData() const { return m_listData.size(); }
    bool IsInit() const { return !m_cellList.empty(); }
    Engine::Vector3 getCellPosition(int i) const;
    std::int32_t MaxLine() const { return m_maxLine; }
    std::size_t CellCount() const { return m_cellList.size(); }
    Engine::Vector3 DefaultPosition() const { return defaultPos; }

    void ResizeCellSize(std::int32_t cellWidth, std::int32_t cellHeight, float viewWidth, float viewHeight);

protected:
    void Awake() override;
    void Update() override;

private:
    bool vertical() const;
    bool horizontal() const;
    int columns() const;
    float axisPosition() const;
    void Reposition();
    void UpdateBounds(int lines);
    // A new pooled cell under the grid, hidden, its name followed by its `place` in the pool; null (after the
    // log line) when it lacks the cell component.
    UIReuseScrollViewCell* makeCell(const std::string& place, bool sized);
    void makePool();
    void hideAll();
    // Binds the item unless the cell shows it already.
    void bindIfChanged(UIReuseScrollViewCell& cell, int line, bool force);
    void validateColumn(bool force);
    void validateVertical(bool force);
    void validateHorizontal(bool force);
    void layOutHorizontal(bool force, int first, int& line);

    Engine::Vector2 m_headerSize;
    Engine::Vector2 m_footerSize;
    std::int32_t m_maxLine = 0;
    std::vector<UIReuseScrollViewCell*> m_cellList;
    UIReuseScrollView* m_ScrollView = nullptr;
    float lastPos = 0;
    std::vector<std::shared_ptr<IReuseCellData>> m_listData;
    Engine::Vector3 defaultPos;
    bool m_bInitDefaultPosition = false;
    bool m_bHideAllCells = false;
    Func create_fn;
};

} // namespace QMViewController

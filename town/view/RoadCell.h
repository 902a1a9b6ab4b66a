#pragma once

#include <memory>

#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
class Widget;
} // namespace UI

namespace View {

// A road slot by its index in the town's road record.
class RoadCellData final : public QMViewController::IReuseCellData {
public:
    explicit RoadCellData(int index) { SetIndex(index); }
};

// One road slot on screen, 54 wide: the picture of its level, and in the road upgrade mode its level and the
// button that raises it. Neighbouring buttons sit at two heights so they do not overlap.
class RoadCell : public QMViewController::UIReuseScrollViewCell {
public:
    UI::Sprite* RoadImage = nullptr;
    UI::Widget* RoadRegion = nullptr;
    Engine::GameObject* UpgradeButton = nullptr;
    UI::Label* label = nullptr;
    int levelAsCellKnows = -1;

    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    // The per-frame refresh of a cell in view.
    void Refresh();
    // Redraws the label and picture from the slot's level.
    void Redraw();
    void TouchUpgradeButton();

protected:
    // Binds the cell's layout.
    void Awake() override;
};

} // namespace View

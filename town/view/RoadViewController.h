#pragma once

#include <vector>

#include "engine/Component.h"

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine
namespace UI {
class Widget;
}

namespace View {

class RoadCell;

// The town's road: one cell per road slot laid along the strip after the entrance space, only those near the
// window shown; and the road upgrade mode, which stops game time, hides the stores, heroes and citizens and
// shows every slot's upgrade button.
class RoadViewController : public Engine::Component {
public:
    // Cells beyond the window on either side, so a quick drag never shows a gap.
    static constexpr int SpareCells = 5;

    const Engine::Prefab* CellTemplate = nullptr;
    // Parent of the cells: the town's scroll view.
    Engine::GameObject* ScrollView = nullptr;
    UI::Widget* RoadPadding = nullptr;
    Engine::GameObject* UpgradePopupButton = nullptr;

    static RoadViewController* Instance();

    void UpgradeModeButton();
    void UpgradePopup();
    void UpgradedRoadCell(int index);
    void AddOffsetX(int offset);
    void BuyLandListner();

    const std::vector<RoadCell*>& Cells() const { return m_roadList; }
    int CellsInScreen() const { return m_cellsInScreen; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void makeCell();

    int m_cellIdx = 0;
    std::vector<RoadCell*> m_roadList;
    bool m_bIsInit = false;
    int m_cellsInScreen = 0;
    int m_iRoadPadding = 0;
};

} // namespace View

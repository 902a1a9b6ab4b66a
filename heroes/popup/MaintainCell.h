/*
 * Declares a reusable list row that shows one store and forwards presses to the hero model. Awake
 * fills the widget pointers, Start finds the surrounding grid and panel, and UpdateData binds a
 * store; the per-step methods rely on that binding and do nothing without it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/view/UIReuseScrollViewCell.h"

namespace UI {
class Label;
class Panel;
class Widget;
} // namespace UI
namespace QMViewController {
class QMButton;
class UIReuseGrid;
} // namespace QMViewController
namespace Model {
class Land;
}

namespace View {

class MaintainCellData;

// A row of the maintenance sheet. Its upgrade buttons follow the hero model's tests every physics step; a
// broken store shows the repair overlay instead.
class MaintainCell final : public QMViewController::UIReuseScrollViewCell {
public:
    UI::Label* Name = nullptr;
    UI::Label* WepaonLV = nullptr;
    UI::Label* Damage = nullptr;
    UI::Label* ArmorLV = nullptr;
    UI::Label* HP = nullptr;
    UI::Label* Craftmanship = nullptr;
    UI::Label* WeaponPrice = nullptr;
    UI::Label* ArmorPrice = nullptr;
    UI::Label* CraftmanshipPrice = nullptr;
    UI::Label* RepairLabel = nullptr;
    QMViewController::QMButton* WeaponButton = nullptr;
    QMViewController::QMButton* ArmorButton = nullptr;
    QMViewController::QMButton* CraftmanButton = nullptr;
    Engine::GameObject* WeaponUpArrow = nullptr;
    Engine::GameObject* ArmorUpArrow = nullptr;
    Engine::GameObject* CraftmanshipUpArrow = nullptr;
    QMViewController::QMButton* LeftButton = nullptr;
    QMViewController::QMButton* RightButton = nullptr;
    Engine::GameObject* StoreBroken = nullptr;
    UI::Widget* Portrait = nullptr;
    UI::Widget* PortraitRing = nullptr;
    // Found on the parent in Start, and null if the row is not placed under a grid. It is used for
    // refreshing after an upgrade and for the cell width.
    QMViewController::UIReuseGrid* Grid = nullptr;

    static void RegisterTemplate(const std::string& path);

    QMViewController::IReuseCellData* Data() const override;
    // Drops the row's share of the data. The widgets keep their last contents until new data
    // comes.
    void Clear() override;
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;

    void WeaponUpgrade();
    void ArmorUpgrade();
    void CraftmanshipUpgrade();
    void btnLeft();
    void btnRight();
    void ShowUpgradePopup();
    void RepairStore();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void afterUpgrade(bool upgraded);
    void checkLeftRight();
    Model::Land* land() const;

    // Shared with whoever supplied it; null while the row is unbound.
    std::shared_ptr<MaintainCellData> m_data;
    // Not owned. Renewed by each full redraw, and null when the store stands on no land.
    Model::Land* m_curLand = nullptr;
    // The store level the browse buttons were last set for; -1 makes the next check set them
    // again.
    std::int32_t storeLevelAsIKnow = -1;
    // The list window whose clip width sets the row width.
    UI::Panel* m_scrollPanel = nullptr;
    // The width the rows were last given.
    int m_width = 0;
};

} // namespace View

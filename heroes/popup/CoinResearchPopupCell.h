/*
 * Declares the data object that names a research item and the grid cell that displays it. The grid
 * can give one cell different items over time, so what belongs to an item stays in the data or the
 * model, and the cell holds just its widgets and a shared pointer to the current data.
 */
#pragma once

#include <memory>
#include <string>

#include "data/CoinResearch.h"
#include "engine/Routine.h"
#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

class CoinResearchPopupCellData final : public QMViewController::IReuseCellData {
public:
    explicit CoinResearchPopupCellData(Model::CoinResearch type)
        : m_type(type)
    {
        // The grid index equals the enum value, so the item with value 4 has index 4.
        SetIndex(static_cast<int>(type));
    }
    const Model::CoinResearch m_type;
};

// A research item of the coin laboratory: its level, effect, chance and prices, and the upgrade that plays
// for a second before its result.
class CoinResearchPopupCell final : public QMViewController::UIReuseScrollViewCell {
public:
    // Must stay above the 0.4 seconds at which the second sound plays, or the result would come
    // before it.
    static constexpr float RollSeconds = 1.0f;

    static void RegisterTemplate(const std::string& path);

    UI::Label* Level = nullptr;
    UI::Label* Name = nullptr;
    UI::Label* Desc = nullptr;
    UI::Label* Probability = nullptr;
    UI::Label* Coin = nullptr;
    UI::Label* Gold = nullptr;
    UI::Sprite* Icon = nullptr;
    Engine::GameObject* ButtonStuffsHolder = nullptr;
    Engine::GameObject* MaxLabel = nullptr;
    QMViewController::QMButton* UpgradeButton = nullptr;

    // A borrowed pointer: the cell's own hold on the data ends at Clear or at the next UpdateData
    // with other data.
    QMViewController::IReuseCellData* Data() const override { return m_data.get(); }
    void Clear() override { m_data.reset(); }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void Upgrade();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Routine upgrade(Model::CoinResearch item);
    Engine::Routine sound();

    // Null before the first data and after Clear, so the cell's methods test it before use.
    std::shared_ptr<CoinResearchPopupCellData> m_data;
};

} // namespace View

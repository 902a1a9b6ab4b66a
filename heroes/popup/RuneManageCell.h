#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/Rune.h"
#include "engine/Routine.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace UI {
class Label;
class Panel;
class Sprite;
class Widget;
} // namespace UI
namespace QMViewController {
class QMButton;
class UIReuseGrid;
} // namespace QMViewController

namespace View {

class RuneManageCellData;

// A store's row of the rune sheet: its seven rune bonuses and levels, the price of the next rune upgrade and
// its button.
class RuneManageCell final : public QMViewController::UIReuseScrollViewCell {
public:
    static constexpr int RuneCount = 7;
    // How long the upgrade keeps the result hidden.
    static constexpr float RevealSeconds = 1.0f;

    static void RegisterTemplate(const std::string& path);

    UI::Label* Name = nullptr;
    UI::Label* TotalLevel = nullptr;
    std::array<UI::Label*, RuneCount> Effects{};
    std::array<UI::Label*, RuneCount> Levels{};
    // The effect labels' objects, in rune order.
    std::array<Engine::GameObject*, RuneCount> EffectTargets{};
    UI::Label* NeedRune = nullptr;
    UI::Label* NeedGold = nullptr;
    QMViewController::QMButton* UpgradeButton = nullptr;
    UI::Sprite* Portrait = nullptr;
    std::int64_t lastGold = -1;

    // The bonus as the sheet shows it (percents, tenths, speeds).
    static std::string EffectText(Model::Rune rune, std::int32_t value);

    QMViewController::IReuseCellData* Data() const override;
    void Clear() override { m_data.reset(); }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void Upgrade();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void updateRune(Model::Rune rune);
    void updateButton();
    Engine::Routine reveal(Model::Rune rune);
    Engine::Routine sound();

    std::shared_ptr<RuneManageCellData> m_data;
    QMViewController::UIReuseGrid* Grid = nullptr;
    UI::Panel* m_scrollPanel = nullptr;
    // The width the rows were last given.
    int m_width = 0;
};

} // namespace View

#pragma once

#include <memory>
#include <string>

#include "framework/view/UIReuseScrollViewCell.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}
namespace Model {
class PieceExchangePopupCellData;
}

namespace View {

// A class's row of the piece exchange: its pieces and the two exchange buttons.
class PieceExchangePopupCell final : public QMViewController::UIReuseScrollViewCell {
public:
    // Presses closer together than this (real seconds, any row) make one exchange.
    static constexpr float PressSpacing = 0.2f;
    // Before any press, so that the first one counts.
    static inline float lastExchangedTime = -PressSpacing;

    static void RegisterTemplate(const std::string& path);

    UI::Label* Name = nullptr;
    UI::Label* Pieces = nullptr;
    UI::Label* SameGradeButtonLabel = nullptr;
    UI::Label* HigherGradeButtonLabel = nullptr;
    QMViewController::QMButton* SameGradeButton = nullptr;
    QMViewController::QMButton* HigherGradeButton = nullptr;
    UI::Sprite* Portrait = nullptr;
    UI::Sprite* GradeBadge = nullptr;

    QMViewController::IReuseCellData* Data() const override;
    void Clear() override { }
    using UIReuseScrollViewCell::UpdateData;
    void UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data) override;
    void UpdateData() override;
    void ExchangeSame() { exchange(false); }
    void ExchangeHigher() { exchange(true); }

protected:
    void Awake() override;

private:
    void exchange(bool isHigher);

    std::shared_ptr<Model::PieceExchangePopupCellData> m_data;
};

} // namespace View

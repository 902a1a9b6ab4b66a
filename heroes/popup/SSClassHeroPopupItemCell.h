#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/view/IReuseCellData.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace UI {
class Label;
}
namespace QMViewController {
class QMButton;
}

namespace View {

// A position of the SS-class list: 0 .. 7 stand for the classes 23 .. 30, 8 for one still to come.
class SSClassHeroPopupItemCellData final : public QMViewController::IReuseCellData {
public:
    static constexpr int ComingSoon = 8;
    explicit SSClassHeroPopupItemCellData(int position) { SetIndex(position); }
    std::int32_t Type() const { return 23 + Index(); }
};

// A row of the SS-class list, drawn chosen when its class is the popup's; a press on another row chooses it.
class SSClassHeroPopupItemCell final : public QMViewController::UIReuseScrollViewCell {
public:
    static void RegisterTemplate(const std::string& path);

    Engine::GameObject* EnabledImage = nullptr;
    Engine::GameObject* DisabledImage = nullptr;
    Engine::GameObject* CommingSoon = nullptr;
    UI::Label* EnabledLabel = nullptr;
    UI::Label* DisabledLabel = nullptr;
    QMViewController::QMButton* Button = nullptr;

    using UIReuseScrollViewCell::UpdateData;
    void UpdateData() override;
    void Press();

protected:
    void Awake() override;

private:
    void drawSelected(bool selected);
    const SSClassHeroPopupItemCellData* data() const;
};

} // namespace View

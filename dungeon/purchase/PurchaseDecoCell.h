#pragma once

#include <array>

#include "data/text/LanguageFreeText.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

class PurchaseDecoCellData;
class PurchaseDecorationItemPopup;

// A line of a decoration tab: two items, each with its picture, name and size, decoration points and price,
// and a buy button that is live while the wallet can pay. Buying costs nothing yet: it leaves the popup for
// the placing mode, and the item is paid when it is put on a slot.
class PurchaseDecoCell : public QMViewController::UIReuseScrollViewCell {
public:
    static constexpr const char* EnabledButtonSprite = "ui_deco_2";
    static constexpr const char* DisabledButtonSprite = "ui_admin_2";
    static constexpr const char* GoldSprite = "ui_main_4";
    static constexpr const char* GemSprite = "ui_main_5";
    // The item pictures keep their size up to this box and shrink to fit it.
    static constexpr int ImageWidth = 220;
    static constexpr int ImageHeight = 92;
    // Back-plane items are drawn larger in the town than their slots; the list shows them smaller.
    static constexpr float BackPlaneScale = 0.75f;

    struct Column {
        UI::Sprite* Image = nullptr;
        UI::Sprite* Type = nullptr;
        UI::Sprite* ButtonImage = nullptr;
        UI::Label* Name = nullptr;
        UI::Label* Effect = nullptr;
        UI::Label* Price = nullptr;
    };

    std::array<Column, 2> Columns;
    Engine::GameObject* LowerColumn = nullptr;

    using UIReuseScrollViewCell::UpdateData;
    void UpdateData() override;
    PurchaseDecoCellData* Item() const;

    void UpperButton() { tryPurchase(0); }
    void LowerButton() { tryPurchase(1); }
    bool CanPurchase(int slot) const;
    void tryPurchase(int slot);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    PurchaseDecorationItemPopup* Popup();
    void drawColumn(Column& column, int slot, int plane);

    PurchaseDecorationItemPopup* m_popup = nullptr;
    Model::LanguageFreeText decoScore{"DecorationPoint"};
};

} // namespace View

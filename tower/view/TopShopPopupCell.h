#pragma once

#include "framework/view/UIReuseScrollViewCell.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

class TopShopPopupCellData;

// A row of the tower key shop: its picture, name, what it gives and its gem price on the buy button.
class TopShopPopupCell final : public QMViewController::UIReuseScrollViewCell {
public:
    static constexpr const char* PrefabPath = "Prefab/Cell/TopShopPopupCell";

    static void RegisterTemplate();

    using UIReuseScrollViewCell::UpdateData;
    void UpdateData() override;
    // The buy button: a short wallet changes nothing and shows nothing.
    void Purchase();

protected:
    void Awake() override;

private:
    const TopShopPopupCellData* data() const;

    UI::Label* ItemName = nullptr;
    UI::Label* ItemQuantity = nullptr;
    UI::Label* ItemPrice = nullptr;
    UI::Sprite* ItemImage = nullptr;
    Engine::GameObject* InventoryIncrease = nullptr;
};

} // namespace View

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

class PurchaseDungeonDecoCellData;

// A line of the dungeon tab: the item's picture, name and what it does now, its gem price until bought, then
// its upgrade to the next level. The soul-stone collector is sold only as a package and shows its time left.
class PurchaseDungeonDecoCell : public QMViewController::UIReuseScrollViewCell {
public:
    static constexpr const char* MaxText = "Max";

    UI::Sprite* ItemImage = nullptr;
    UI::Label* ItemName = nullptr;
    UI::Label* ItemPrice = nullptr;
    UI::Label* ItemDesc = nullptr;
    UI::Label* UpgradePrice = nullptr;
    UI::Label* UpgradeEffect = nullptr;
    UI::Label* RemainSec = nullptr;
    Engine::GameObject* PurchaseBtn = nullptr;
    Engine::GameObject* Purchased = nullptr;
    // The upgrade button, shown once the item is bought, holding the effect, price, gem and max mark.
    Engine::GameObject* UpgradeButton = nullptr;
    Engine::GameObject* UpgradeMax = nullptr;
    Engine::GameObject* UpgradeGemIcon = nullptr;
    Engine::GameObject* PurchaseIAPButton = nullptr;

    using UIReuseScrollViewCell::UpdateData;
    void UpdateData() override;
    // The cell keeps its item.
    void Clear() override { }
    PurchaseDungeonDecoCellData* Item() const;

    // Asks first: to buy with enough gems, else whether to visit the gem shop.
    void PurchaseButton();
    // The question's yes; checks again, so a second yes buys nothing more.
    void tryPurchaseButton();
    void Upgrade();
    void PurchaseIAPButtonTouch();
    void UpdateUpgradeButton();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void drawDescription();
};

} // namespace View

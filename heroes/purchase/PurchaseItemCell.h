#pragma once

#include "data/text/LanguageFreeText.h"
#include "framework/view/UIReuseScrollViewCell.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

class PurchaseItemCellData;

// A row of the store purchase list: the class's picture and grade, its name, what its heroes are like, the
// price in its currency, and the purchase button, which is live only while the player can pay and the town
// may grow.
class PurchaseItemCell : public QMViewController::UIReuseScrollViewCell {
public:
    static constexpr const char* TemplatePath = "Prefab/Cell/PurchaseItemCell";
    static constexpr const char* EnabledButtonSprite = "ui_deco_2";
    static constexpr const char* DisabledButtonSprite = "ui_admin_2";
    static constexpr const char* SClassGradeSprite = "ui_build_grade_ss";
    // Prices from here on take the wider format, whose blanks make room for the currency icon.
    static constexpr long long WidePrice = 10000000;

    UI::Label* ItemTitle = nullptr;
    UI::Label* ItemDesc = nullptr;
    UI::Label* ItemPrice = nullptr;
    UI::Label* CanNotBuyLabel = nullptr;
    UI::Sprite* ItemGrade = nullptr;
    UI::Sprite* PurchaseButton = nullptr;
    UI::Sprite* PieceFull = nullptr;
    UI::Sprite* ItemImage = nullptr;
    UI::Sprite* PriceIcon = nullptr;
    Engine::GameObject* CanNotBuyNotify = nullptr;
    Engine::GameObject* SClassImage = nullptr;
    Engine::GameObject* InfoButton = nullptr;

    using UIReuseScrollViewCell::UpdateData;
    void UpdateData() override;
    PurchaseItemCellData* Item() const;

    void btnPurchase();
    void btnInformation();
    static bool canBuySClassStore();
    // "  {0:#,###}" from 10,000,000 on, "{0:#,###}" below.
    static std::string PriceText(long long price);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool affordable(const PurchaseItemCellData& item) const;
    void setButton(bool enabled);
    void CheckPieceFullIndicator(int type);
    QMViewController::QMButton* purchaseButton();
    std::string itemName(const PurchaseItemCellData& item) const;

    QMViewController::QMButton* m_purchaseButton = nullptr;
    Model::LanguageFreeText storeName{"PurchaseStoreName"};
    Model::LanguageFreeText needMoreDecoScore{"PurchaseStoreNeedDecoStore"};
    Model::LanguageFreeText askBuy{"PurchaseStoreAskBuy"};
    Model::LanguageFreeText askUpgrade{"PurchaseStoreAskUpgrade"};
};

} // namespace View

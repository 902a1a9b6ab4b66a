#pragma once

#include <deque>

#include "shell/popup/PopupBase.h"
#include "shop/HeroPieceModel.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

// The buttons both result popups share: one more chest, ten, all the fame pays for, and the way to the shop.
struct GotchaBuyButtons {
    QMViewController::QMButton* Confirm = nullptr;
    QMViewController::QMButton* PurchaseMore = nullptr;
    QMViewController::QMButton* Store = nullptr;
    QMViewController::QMButton* Ten = nullptr;
    QMViewController::QMButton* All = nullptr;
    UI::Label* MoreCaption = nullptr;
    UI::Label* StoreCaption = nullptr;
    UI::Label* TenCaption = nullptr;
    UI::Label* AllCaption = nullptr;

    // Binds them below the popup's body.
    void Bind(Engine::Component& popup);
    // The confirm button alone.
    void ConfirmOnly() const;
    // The wooden chest's next draws, the single one priced `priceLabel`; true when the fame was short.
    bool PrepareNormal(const std::string& priceLabel) const;
};

// One class's pieces from a chest, with its grade and portrait (a silhouette while the town has no store of it).
// The results of one draw show one after another; the last result of a wooden chest offers the next draws.
class GotchaResultPopup final : public PopupBase {
public:
    static inline int GotchaType = 0;
    static inline std::deque<Model::HeroPieceQuantity> ResultList;

    static void RegisterTemplate();
    static void Open();

    void PurchaseButton();
    void PurchaseButton2();
    void PurchaseButton3();
    void StoreButton();

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void LateUpdatePopup() override;

private:
    void prepareButtons();
    // Closes and then opens what the draws give.
    void closeInto(void (*open)());

    UI::Label* m_message = nullptr;
    UI::Sprite* m_grade = nullptr;
    UI::Sprite* m_portrait = nullptr;
    GotchaBuyButtons m_buttons;
    bool m_wasShort = false;
};

// The result of a multi-draw in two columns, with the next draws.
class GotchaResultTextPopup final : public PopupBase {
public:
    static inline Model::HeroPieceResult ResultList;

    static void RegisterTemplate();
    static void Open();

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void LateUpdatePopup() override;

private:
    void prepareButtons();

    UI::Label* m_left = nullptr;
    UI::Label* m_right = nullptr;
    GotchaBuyButtons m_buttons;
    bool m_wasShort = false;
};

} // namespace View

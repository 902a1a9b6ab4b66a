#pragma once

#include "shell/popup/PopupBase.h"
#include "shop/HeroPieceModel.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// The gacha store: the wooden, gold and diamond chests with their prices or tickets, and the way to the piece
// exchange. A draw's result opens the result popup above it.
class GotchaStorePopup final : public PopupBase {
public:
    static void RegisterTemplate();
    static void Open();
    static bool IsShowing() { return sInstance != nullptr; }

    void NormalChest();
    void GoldChest();
    void DiamondChest();
    void Exchange();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void LateUpdatePopup() override;
    void OnDestroy() override;

private:
    // One chest's price block: its currency icon and price, or its tickets.
    struct PriceBlock {
        UI::Sprite* Icon = nullptr;
        UI::Label* Price = nullptr;
        UI::Label* Tickets = nullptr;
        int shownTickets = -1;
    };

    void drawBlock(int kind);
    static void showResult(const Model::HeroPieceResult& result, int kind);
    // The question that leads to the shop's tab; the tab is remembered whatever the answer.
    static void shopPopup(const char* message, int tab);

    PriceBlock m_blocks[3];
    UI::Sprite* m_discount = nullptr;
    UI::Label* m_discountLabel = nullptr;
    int m_shownTries = -1;

    static inline GotchaStorePopup* sInstance = nullptr;
};

} // namespace View

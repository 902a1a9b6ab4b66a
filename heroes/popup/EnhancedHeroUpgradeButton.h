#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/text/LanguageFreeText.h"
#include "engine/Component.h"
#include "heroes/popup/HeroPopupKit.h"

namespace UI {
class Label;
}

namespace View {

// The store upgrade popup's button of the enhanced hero: first buys the enhanced hero for gems, then raises
// the store's gem level for gems, with a bar of the gems held against the next price.
class EnhancedHeroUpgradeButton final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // Added to the popup's button at `path` (from the popup's template root), with its parts bound.
    static EnhancedHeroUpgradeButton& Attach(const Engine::Component& popup, const std::string& path);

    std::int32_t m_curStoreType = 0;
    bool m_bIsPurchaseMode = true;
    Callback m_PurchasedCallback;
    Callback m_UpgradedCallback;
    HeroPopupKit::Bar Bar;
    UI::Label* Progress = nullptr;
    UI::Label* UpgradeEffect = nullptr;

    void Show(std::int32_t type);
    void TouchButton();
    void SetPurchasedCallback(Callback callback) { m_PurchasedCallback = std::move(callback); }
    void SetUpgradedCallback(Callback callback) { m_UpgradedCallback = std::move(callback); }

private:
    void setButton();
    void tryPurchase();
    std::int64_t price() const;

    Model::LanguageFreeText notEnoughTxt{"HeroCosNotEnoughGem"};
    Model::LanguageFreeText askBuyTxt{"HeroCosAskBuy"};
};

} // namespace View

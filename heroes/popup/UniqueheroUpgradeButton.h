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
namespace QMModel {
class SecValueIntLevelTuner;
}
namespace Model {
class StoreStatus;
}

namespace View {

// The store upgrade popup's button of the unique hero: opens it for soul stones once the store's weapon,
// armour and craftsmanship levels meet the class grade's conditions, then raises its level for soul stones.
class UniqueheroUpgradeButton final : public Engine::Component {
public:
    using Callback = std::function<void()>;
    // Real seconds between two toasts of the unmet open condition.
    static constexpr float ToastSpacing = 5.0f;

    // Added to the popup's button at `path` (from the popup's template root), with its parts bound.
    static UniqueheroUpgradeButton& Attach(const Engine::Component& popup, const std::string& path);

    std::int32_t m_currentClass = 0;
    std::int32_t m_heroGrade = 0;
    Model::StoreStatus* m_currentStatus = nullptr;
    const QMModel::SecValueIntLevelTuner* m_tuner = nullptr;
    std::int64_t m_curSoulStone = 0;
    // Before any toast, so that the first one shows.
    float m_toastShownTime = -ToastSpacing;
    Callback m_PurchasedCallback;
    Callback m_UpgradedCallback;
    Engine::GameObject* ConditionPanel = nullptr;
    UI::Label* ConditionLabel = nullptr;
    UI::Label* OnButtonLabel = nullptr;
    HeroPopupKit::Bar Bar;
    UI::Label* ProgressLabel = nullptr;

    void Show(std::int32_t type);
    void ButtonClick();
    bool NeedShowCondition() const;
    std::int32_t Level() const;

protected:
    void FixedUpdate() override;

private:
    bool checkOpenCondition() const;
    bool hasMoreLevel() const;
    void setUpgradeMode();
    void setPurchaseMode();
    void setPrice();
    void setProgressBar();
    void shopPopup();

    Model::LanguageFreeText txtUpgradePrice{"UniqueUpgradePrice"};
    Model::LanguageFreeText txtPurchaseCondition{"UniqueHeroPurchaseCondition"};
};

} // namespace View

#pragma once

#include "shell/popup/PopupBase.h"

namespace Engine {
class Transform;
}
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

class PurchaseItemCellData;

// The town's one place to build a store of a new class, raise a built store to the epic grade, or open the
// S-class store. Every purchase needs the money and a town whose decorations have caught up with its stores
// (growth rate 1); each is asked first, and checked again when the answer is yes.
class PurchaseStorePopup : public PopupBase {
public:
    // The town scrolls this far per frame towards the S-class store, and stops within one step more.
    static constexpr float SClassScrollStep = 30;
    static constexpr float SClassScrollNear = 31;

    QMViewController::UIReuseGrid* Grid = nullptr;
    Engine::GameObject* CloseButton = nullptr;
    bool m_bIsTutorial = false;
    bool m_bNeedScrollToSSClassStore = false;
    Engine::Transform* ScrollView = nullptr;

    static PurchaseStorePopup* Instance() { return m_instance; }

    void SetTutorial(bool tutorial) { m_bIsTutorial = tutorial; }
    void ResetPurchaseItems();
    void SSClassPurchased();
    void ClosePopup() override;

    // The purchases behind the questions' yes; each checks again, so a second yes buys nothing more.
    void tryBuyStore(const PurchaseItemCellData& item);
    void tryUpgradeStore(const PurchaseItemCellData& item);
    void tryBuySClassStore();

    // The town's growth: decoration score over build score, within [0, 1].
    static float GrowthRate();
    static bool CanBuySClassStore();

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void LateUpdatePopup() override;
    void OnDestroy() override;

private:
    static inline PurchaseStorePopup* m_instance = nullptr;
};

} // namespace View

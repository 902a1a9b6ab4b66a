#pragma once

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Widget;
}
namespace QMViewController {
class QMButton;
class UIReuseGrid;
class UIReuseScrollView;
} // namespace QMViewController

namespace View {

// The town's strip controls: the grid of store cells (one per land, kept in step with purchases), the buy
// button to the store purchase popup, the scroll-to-end and scroll-to-front buttons and the scroll lock, the
// store position switch mode (the town stands still while it is on), the S-class store building and the
// widening of the village front. The town strip hands it its scroll view, grid and S-class building.
class IndicateArrow;

class InGamePanel : public Engine::Component {
public:
    // The scroll buttons' disabled and normal looks.
    static constexpr int DisabledButtonState = 3;
    static constexpr int NormalButtonState = 0;

    QMViewController::UIReuseScrollView* GameScrollView = nullptr;
    QMViewController::UIReuseGrid* Grid = nullptr;
    Engine::GameObject* ScrollLockLabel = nullptr;
    QMViewController::QMButton* ScrollToEndButton = nullptr;
    QMViewController::QMButton* ScrollToFrontButton = nullptr;
    UI::Widget* SClassStore = nullptr;
    // The hint to scroll the town; it watches the town's scroll view once the strip has handed that over.
    IndicateArrow* ScrollHint = nullptr;

    static InGamePanel* Instance() { return _instance; }

    void btnBuyLand();
    void ScrollToEnd();
    void ScrollToFront();
    void ScrollLock();
    void SwitchStorePosition();
    void MaintainButton();
    void ShowUpgradePanel(int storeType);
    void OpenSClassStore();
    void AddPaddingInVillageFront(int width);
    Engine::Vector3 getStorePosition(int index) const;
    void HideAllStores(bool hide);
    void BuyLandListner();
    void BuyStoreListner();
    void TouchScreen() { }
    bool IsScrollLocked() const { return m_bScrollLock; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void initializeGrid();

    static inline InGamePanel* _instance = nullptr;
    bool m_bInitialized = false;
    bool m_bScrollLock = false;
    Engine::Vector3 m_storeEntrancePositionOffset;
    bool needCheckSClassStore = true;
};

} // namespace View

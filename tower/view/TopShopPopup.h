#pragma once

#include "engine/Routine.h"
#include "shop/package/PackageViewBase.h"

namespace QMViewController {
class UIReuseGrid;
}
namespace UI {
class Label;
}

namespace View {

// The tower screen's key shop: the key capacity and three key packs, for gems. It lives outside the popup stack,
// under the town's "UIPart", at most once, and goes when its closing tweens end.
class TopShopPopup final : public PackageViewBase {
public:
    static constexpr const char* PrefabPath = "Prefab/Popup/TopShopPopup";

    static void RegisterTemplate();
    // Nothing while one is open.
    static void Show();
    static TopShopPopup* Instance() { return m_instance; }

    void UpdateRemainGems();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClosing() override;

private:
    Engine::Routine fill();

    static TopShopPopup* m_instance;

    QMViewController::UIReuseGrid* Grid = nullptr;
    UI::Label* RemainGems = nullptr;
};

} // namespace View

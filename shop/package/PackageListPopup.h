#pragma once

#include "shop/package/PackageViewBase.h"

namespace QMViewController {
class UIReuseGrid;
}

namespace View {

// The eleven unique-hero packages, those not bought first.
class PackageListPopup final : public PackageViewBase {
public:
    static constexpr const char* PrefabPath = "Prefab/Popup/PackageListPopup";

    static void RegisterTemplate();
    static void Show();
    static PackageListPopup* Instance() { return m_instance; }

    // After a grant: every row shown redraws.
    void UpdateAll();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClosing() override;

private:
    Engine::Routine fill();

    static PackageListPopup* m_instance;

    QMViewController::UIReuseGrid* m_grid = nullptr;
};

} // namespace View

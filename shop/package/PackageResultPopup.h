#pragma once

#include <array>
#include <optional>

#include "shop/PackageModel.h"
#include "shop/PackagePopupType.h"
#include "shop/package/PackageContents.h"
#include "shop/package/PackageViewBase.h"

namespace UI {
class Label;
}

namespace View {

// What a purchase or a challenge part has just granted.
class PackageResultPopup final : public PackageViewBase {
public:
    static constexpr const char* PrefabPath = "Prefab/Popup/PackageResultPopup";

    static void RegisterTemplate() { RegisterAs<PackageResultPopup>(PrefabPath); }
    // Replaces an open result; always true.
    static bool Show(const Model::PackageModel::PackageDesc& desc, bool newPurchase);
    // The raid-ticket and coin packs' results; the default type opens nothing.
    static void Show(Model::PackagePopupType type);
    static PackageResultPopup* Instance() { return m_instance; }

    void Ok() { ClosePopup(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClosing() override;

private:
    static PackageResultPopup* open(Model::PackagePopupType type, const char* parent);
    void showFour(const Model::PackageModel::PackageDesc& desc);
    void showSingle();

    static PackageResultPopup* m_instance;

    PackageContents m_contents;
    std::array<Engine::GameObject*, PackageContents::Rewards> Blocks{};
    std::array<UI::Label*, PackageContents::Rewards> BlockLabels{};
    std::optional<Model::PackageModel::PackageDesc> m_curPackage;
    bool m_newPurchasing = false;
    Model::PackagePopupType m_type = Model::PackagePopupType::Default;
};

} // namespace View

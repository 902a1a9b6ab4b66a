#pragma once

#include <array>
#include <optional>

#include "shop/PackageModel.h"
#include "shop/PackagePopupType.h"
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

    UI::Label* Title = nullptr;
    Engine::GameObject* Items4 = nullptr;
    Engine::GameObject* Item1 = nullptr;
    std::array<UI::Sprite*, 4> ItemImages{};
    std::array<UI::Label*, 4> ItemDescs{};
    std::array<Engine::GameObject*, 4> Blocks{};
    std::array<UI::Label*, 4> BlockLabels{};
    UI::Sprite* SingleItem = nullptr;
    UI::Label* SingleQuantity = nullptr;
    std::optional<Model::PackageModel::PackageDesc> m_curPackage;
    bool m_newPurchasing = false;
    Model::PackagePopupType m_type = Model::PackagePopupType::Default;
};

} // namespace View

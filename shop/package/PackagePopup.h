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

// One package offer: the next package of a ladder, the raid-ticket or coin pack, or the dungeon-decoration package.
class PackagePopup final : public PackageViewBase {
public:
    static constexpr const char* PrefabPath = "Prefab/Popup/PackagePopup";
    static constexpr const char* TicketShownKey = "RaidPackageShownTime_Ticket";
    static constexpr const char* CoinShownKey = "RaidPackageShownTime_Coin";

    static void RegisterTemplate() { RegisterAs<PackagePopup>(PrefabPath); }
    // The current package of ladder `kind` (0 touch gold, 1 steps); false, and nothing opens, when none is left.
    static bool Show(int kind);
    // Types 1 to 3; the default type opens nothing.
    static void Show(Model::PackagePopupType type);
    static PackagePopup* Instance() { return m_instance; }

    void Purchase();
    void DoNotShowToday();
    Model::PackagePopupType Type() const { return m_type; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClosing() override;

private:
    static PackagePopup* open(Model::PackagePopupType type, const char* parent);
    void showFour(const Model::PackageModel::PackageDesc& desc);
    void showSingle();

    static PackagePopup* m_instance;

    PackageContents m_contents;
    UI::Label* Price = nullptr;
    Engine::GameObject* DoNotShowButton = nullptr;
    std::optional<Model::PackageModel::PackageDesc> m_curPackage;
    Model::PackagePopupType m_type = Model::PackagePopupType::Default;
};

} // namespace View

#pragma once

#include <functional>
#include <memory>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace Model {
class HeroStatHolder;
}

namespace View {

// The equipment grade of one hero tier's weapon or armour, bought with soul stones one grade at a time after
// a question: the current grade and effect beside the next, with the price.
class EquipmentUpgradePopup final : public PopupBase {
public:
    using Callback = std::function<void()>;

    // Opens only while the target's tuner has a grade above the item's current one. Null otherwise, or when
    // the popup manager refused.
    static EquipmentUpgradePopup* Show(
        bool isWeapon, std::shared_ptr<Model::HeroStatHolder> target, Callback upgradeCallback);
    static void RegisterTemplate();

    std::shared_ptr<Model::HeroStatHolder> m_target;
    bool m_bIsWeapon = true;
    Callback m_callback;
    bool m_bAsking = false;
    UI::Label* LeftGrade = nullptr;
    UI::Label* LeftLevel = nullptr;
    UI::Label* LeftEffect = nullptr;
    UI::Label* RightGrade = nullptr;
    UI::Label* RightLevel = nullptr;
    UI::Label* RightEffect = nullptr;
    UI::Label* Price = nullptr;
    UI::Sprite* LeftImage = nullptr;
    UI::Sprite* RightImage = nullptr;
    Engine::GameObject* LeftGradeBadge = nullptr;
    Engine::GameObject* RightGradeBadge = nullptr;

    void Upgrade();
    void updateInfo();

protected:
    void InitializePopup() override;
    void StartPopup() override { updateInfo(); }

private:
    std::int32_t grade() const;
    void buy(std::int64_t price);
};

} // namespace View

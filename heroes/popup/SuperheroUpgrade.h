#pragma once

#include <array>
#include <cstdint>

#include "data/CaptainCostume.h"
#include "data/text/LanguageFreeText.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupFigure.h"

namespace UI {
class Label;
} // namespace UI
namespace QMViewController {
class QMButton;
}

namespace View {

// The captain's upgrade sheet: weapon (damage), armour (HP), shield (defence) and grade rows paid in fame with
// a 1/10/100 multiplier kept in the stored preferences, the captain in the worn costume, and what every
// costume does.
class SuperheroUpgrade final : public PopupBase {
public:
    // A tap on the captain in the town opens it. Null when the popup manager refused.
    static SuperheroUpgrade* Open();
    static void RegisterTemplate();
    static SuperheroUpgrade* Instance() { return m_instance; }
    // Redraws the open sheet's buttons and rows (after a costume upgrade in the shop, or a new multiplier).
    static void UpdateAll();

    // One of the four rows.
    struct UpgradeRow {
        UI::Label* Level = nullptr;
        UI::Label* Effect = nullptr;
        UI::Label* Price = nullptr;
        UI::Label* BossBonus = nullptr;
        QMViewController::QMButton* Button = nullptr;
        Engine::GameObject* Image = nullptr;
    };

    // The captain in the worn costume, standing on AnimPosition.
    PopupFigure Anim;
    Engine::GameObject* AnimPosition = nullptr;
    UpgradeRow Weapon;
    UpgradeRow Armor;
    UpgradeRow Shield;
    UpgradeRow Grade;
    UI::Label* GradeEffect1 = nullptr;
    UI::Label* GradeEffect2 = nullptr;
    UI::Label* CostumeEffectsLeft = nullptr;
    UI::Label* CostumeEffectsRight = nullptr;
    UI::Label* CaptainMessage = nullptr;
    UI::Label* MultipleLabel = nullptr;
    std::int32_t multiple = 1;

    void WeaponButton();
    void ArmorButton();
    void ShieldButton();
    void GradeButton();
    void MultipleButton();
    void CostumePurchaseButton();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void LateUpdatePopup() override;
    void OnDestroy() override;

private:
    void refreshButtons();
    void refreshCostume();
    void refreshWeapon();
    void refreshArmor();
    void refreshShield();
    void refreshGrade();
    void refreshRows();
    bool owns(Model::CaptainCostume cos) const;

    static inline SuperheroUpgrade* m_instance = nullptr;

    Model::CaptainCostume m_shownCostume = Model::CaptainCostume::Default;
    bool m_ownedRed = false;
    bool m_ownedGOMGOMGOM = false;
    bool m_ownedPoor = false;
    std::int64_t m_shownFame = -1;
    std::array<std::int32_t, 3> m_shownBossBonus{-1, -1, -1};
    Model::LanguageFreeText txtDamage{"CaptainDamage"};
    Model::LanguageFreeText txtHP{"CaptainHP"};
    Model::LanguageFreeText txtDefence{"CaptainDefence"};
    Model::LanguageFreeText txtGradeEffect1{"CaptainGradeEffect1"};
    Model::LanguageFreeText txtGradeEffect2{"CaptainGradeEffect2"};
    Model::LanguageFreeText txtGradeEffect1Max{"CaptainGradeEffect1Max"};
    Model::LanguageFreeText txtGradeEffect2Max{"CaptainGradeEffect2Max"};
    Model::LanguageFreeText txtUpgradePrice{"CaptainUpgradePrice"};
    Model::LanguageFreeText txtBossBonus{"CaptainBossBonus"};
};

} // namespace View

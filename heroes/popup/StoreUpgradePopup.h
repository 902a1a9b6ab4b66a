#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/text/LanguageFreeText.h"
#include "framework/model/QMTuple.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupFigure.h"

namespace UI {
class Label;
class Sprite;
} // namespace UI
namespace QMViewController {
class QMButton;
}
namespace Model {
class HeroStat;
}

namespace View {

class EnhancedHeroUpgradeButton;
class UniqueheroUpgradeButton;

// One store's three hero tiers on three pages (0 the normal hero, 1 the enhanced hero, 2 the unique hero):
// the hero standing, its damage and HP with their levels and gold upgrades, the equipment grades, a level panel
// (craftsmanship, gem level or unique level), the piece progress, what a hero pays, and a description. The
// enhanced and unique buttons buy and level the higher tiers.
class StoreUpgradePopup final : public PopupBase {
public:
    using StatPair = QMModel::QMTuple<std::unique_ptr<Model::HeroStat>, std::unique_ptr<Model::HeroStat>>;
    static constexpr int PageCount = 3;

    static inline std::int32_t m_curStoreIndex = 0;

    // Opens the popup for a store at a page (a store cell and a maintenance row at page 0, the shop's hero
    // costumes at page 1 or 2 over the shop). Null when the popup manager refused.
    static StoreUpgradePopup* Show(std::int32_t type, int page, bool isOverShop);
    static void SetStore(std::int32_t storeIndex) { m_curStoreIndex = storeIndex; }
    static StoreUpgradePopup* Instance() { return m_instance; }
    static void RegisterTemplate();

    int curPage = 0;
    bool m_bIsOverShop = false;
    bool m_bInit = false;
    std::int32_t storeLevelAsIKnow = 0;
    std::int32_t gemLevelAsIKnow = 0;
    std::vector<StatPair> m_statPairs;
    // The hero of each page, standing on CharacterPositionGuide.
    std::array<PopupFigure, PageCount> m_animations;
    Engine::GameObject* CharacterPositionGuide = nullptr;
    EnhancedHeroUpgradeButton* EnhandedUpgradeButton = nullptr;
    UniqueheroUpgradeButton* UniqueUpgradeButton = nullptr;

    UI::Label* Title = nullptr;
    UI::Label* WeaponLv = nullptr;
    UI::Label* WeaponEffect = nullptr;
    UI::Label* WeaponEffectNext = nullptr;
    UI::Label* WeaponPrice = nullptr;
    UI::Label* WeaponGrade = nullptr;
    UI::Label* ArmorLv = nullptr;
    UI::Label* ArmorEffect = nullptr;
    UI::Label* ArmorEffectNext = nullptr;
    UI::Label* ArmorPrice = nullptr;
    UI::Label* ArmorGrade = nullptr;
    UI::Label* LevelLv = nullptr;
    UI::Label* LevelEffect = nullptr;
    UI::Label* LevelPrice = nullptr;
    UI::Label* GoldProfit = nullptr;
    UI::Label* FameProfit = nullptr;
    UI::Label* PieceProgress = nullptr;
    UI::Label* CharacterDescription1 = nullptr;
    UI::Label* CharacterDescription2 = nullptr;
    UI::Label* CharacterDescription3 = nullptr;
    UI::Label* EnhancedUpgradeLevel = nullptr;
    UI::Label* EquipWeaponUpButtonLabel = nullptr;
    UI::Label* EquipArmorUpButtonLabel = nullptr;
    QMViewController::QMButton* WeaponUpButton = nullptr;
    QMViewController::QMButton* ArmorUpButton = nullptr;
    QMViewController::QMButton* CraftmanUpButton = nullptr;
    Engine::GameObject* EquipWeaponUpButton = nullptr;
    Engine::GameObject* EquipArmorUpButton = nullptr;
    Engine::GameObject* BottomPurchaseButton = nullptr;
    Engine::GameObject* CloseButton = nullptr;
    UI::Sprite* Grade = nullptr;
    UI::Sprite* GradeLevelIcon = nullptr;
    UI::Sprite* LVImageSprite = nullptr;
    UI::Sprite* ProgressBar = nullptr;
    Engine::GameObject* ProgressBarFrame = nullptr;
    Engine::GameObject* UnknownUniqueHero = nullptr;
    Engine::GameObject* GemUpgradePanel = nullptr;
    Engine::GameObject* GradeTitle = nullptr;
    Engine::GameObject* BlackPanel = nullptr;
    Engine::GameObject* WeaponImage = nullptr;
    Engine::GameObject* ArmorImage = nullptr;
    Engine::GameObject* LVImage = nullptr;
    Engine::GameObject* GoldIcon = nullptr;

    void updateAll();
    void UpgradeWeapon();
    void UpgradeArmor();
    void UpgradeCraftmanship();
    void LeftButton();
    void RightButton();
    void EquipmentWeaponUpgrade();
    void EquipmentArmorUpgrade();
    void PurchaseButton();
    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void LateUpdatePopup() override;
    void OnDestroy() override;

private:
    const StatPair& pair() const { return m_statPairs.at(static_cast<std::size_t>(curPage)); }
    void prepareStatPairs();
    void updateWeapon();
    void updateArmor();
    void updateCraftmanship();
    void updateProfits();
    void updateAdditionalUpgradeLevel();
    void prepareAnimations();
    void updateAnimation();
    void updateDescription();
    void setGradeMark();
    // The beginners' mission panel fades in (true) or out while the town panel shows its buttons.
    static void fadeBeginnersMission(bool shown);
    void afterGoldUpgrade();
    bool previewShown() const;
    void enhancedHeroPurchased();
    void enhancedHeroUpgraded();
    void uniqueHeroPurchased();
    void uniqueHeroUpgraded();

    static inline StoreUpgradePopup* m_instance = nullptr;

    Model::LanguageFreeText txtTitle{"StoreTitle"};
    Model::LanguageFreeText txtUniqueStoreName{"UniqueStoreName"};
    Model::LanguageFreeText txtPreDescription{"HeroPreDescription"};
    Model::LanguageFreeText curNeedPieces{"StorePieces"};
    Model::LanguageFreeText gradeEffectTxt{"StoreGradeEffect"};
    Model::LanguageFreeText gradeEffect1Txt{"CaptainGradeEffect1Max"};
    Model::LanguageFreeText gradeEffect2Txt{"CaptainGradeEffect2Max"};
    Model::LanguageFreeText txtAtt{"MaintainAtt"};
    Model::LanguageFreeText txtHP{"MaintainHP"};
};

} // namespace View

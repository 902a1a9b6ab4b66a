#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "heroes/popup/HeroPopupKit.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupFigure.h"

namespace UI {
class Label;
class Sprite;
class Toggle;
} // namespace UI
namespace QMViewController {
class UIReuseGrid;
}
namespace Model {
class HeroStat;
class SSClassMaterial;
} // namespace Model

namespace View {

// The SS hero building's popup: the eight SS classes in a list, and for the chosen one its hero, its level
// and effect, the material heroes it collects with their counts, a lock switch for the collection, and the
// button that opens or levels it with soul stones (or shows what is still missing).
class SClassHeroUpgradePopup final : public PopupBase {
public:
    static constexpr int ListRows = 9;
    // The class chosen last; kept for later openings during the run.
    static inline std::int32_t CurrentEnabledType = 23;

    // The press on the SS building. Null when the popup manager refused.
    static SClassHeroUpgradePopup* Open();
    static void RegisterTemplate();
    static SClassHeroUpgradePopup* Instance() { return m_instance; }

    QMViewController::UIReuseGrid* Grid = nullptr;
    // The open class's hero on SSClassAnimPosition, and its material heroes on PositionGuide0 .. 2.
    PopupFigure SSClassAnim;
    Engine::GameObject* SSClassAnimPosition = nullptr;
    std::array<PopupFigure, 3> MaterialAnims;
    std::array<Engine::GameObject*, 3> PositionGuides{};
    Engine::GameObject* UnknownImage = nullptr;
    Engine::GameObject* OpenedPanel = nullptr;
    Engine::GameObject* ClosedPanel = nullptr;
    UI::Toggle* Toggle = nullptr;
    UI::Label* SSClassName = nullptr;
    UI::Label* SSClassLevel = nullptr;
    UI::Label* WeaponMaterial = nullptr;
    UI::Label* ArmorMaterial = nullptr;
    UI::Label* WeaponValue = nullptr;
    UI::Label* ArmorValue = nullptr;
    UI::Label* MaterialDesc = nullptr;
    UI::Label* SkillDesc = nullptr;
    UI::Label* HeroDesc = nullptr;
    UI::Label* LevelUpEffect = nullptr;
    UI::Label* PurchaseButtonLabel = nullptr;
    UI::Label* ButtonProgress = nullptr;
    HeroPopupKit::Bar ButtonProgressBar;
    Engine::GameObject* ButtonPanelMax = nullptr;
    Engine::GameObject* ButtonPanelNotMax = nullptr;
    Engine::GameObject* HelpButtonObject = nullptr;
    std::array<UI::Label*, 3> ProgressText{};
    std::array<HeroPopupKit::Bar, 3> ProgressBar{};

    // Shows a class: its stat, its material classes' stats and its SS row.
    void Show(std::int32_t type);
    void UpgradeButton();
    void HelpButton();
    // Hides or shows the heroes and the lock switch while the condition popup covers them.
    void ShowAnimatinos(bool shown);
    void ClosePopup() override;
    std::int32_t ShownType() const { return m_type; }
    const Model::HeroStat& ShownStat() const { return *m_stat; }

protected:
    void InitializePopup() override;
    void StartPopup() override;
    void LateUpdatePopup() override;
    void OnDestroy() override;

private:
    void reset();
    void prepareAnimation();
    void updateEffect();
    void setupButton();
    bool isOpen() const;

    static inline SClassHeroUpgradePopup* m_instance = nullptr;

    std::int32_t m_type = 23;
    std::unique_ptr<Model::HeroStat> m_stat;
    std::vector<std::unique_ptr<Model::HeroStat>> m_materials;
    Model::SSClassMaterial* m_material = nullptr;
    std::array<std::int32_t, 3> m_shownQuantity{-1, -1, -1};
};

} // namespace View

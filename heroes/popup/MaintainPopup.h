#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/popup/PopupBase.h"

namespace UI {
class Label;
}
namespace QMViewController {
class UIReuseGrid;
}

namespace View {

class MaintainCellData;

// The town's bulk upgrade sheet: one row per built store with its weapon, armour and craftsmanship levels,
// stats and prices, a multiplier of levels per press for every row (kept in the stored preferences), and
// column headers that sort the rows.
class MaintainPopup final : public PopupBase {
public:
    // Levels bought per press, shared by all rows.
    static inline std::int32_t UpgradeCount = 1;

    // The town panel's maintenance button: opens the sheet over what is open. Null when the popup manager
    // refused.
    static MaintainPopup* Open();
    static void RegisterTemplate();

    QMViewController::UIReuseGrid* Grid = nullptr;
    UI::Label* UpgradeMultipleLabel = nullptr;
    std::vector<std::shared_ptr<MaintainCellData>> m_dataLists;
    bool ascentName = false;
    bool ascentWeaponLV = false;
    bool ascentDamage = false;
    bool ascentArmorLV = false;
    bool ascentHP = false;
    bool ascentCraft = false;

    void MultipleUpgradeButton();
    void NameButton();
    void WeaponLVButton();
    void DamageButton();
    void ArmorLVButton();
    void HPButton();
    void CraftmanshipButton();
    // The popup's own multiplier, neither stored nor shown.
    void Upgrade1() { setUpgradeCount(1); }
    void Upgrade10() { setUpgradeCount(10); }
    void Upgrade50() { setUpgradeCount(50); }

    void ClosePopup() override;

protected:
    void InitializePopup() override;
    void StartPopup() override;

private:
    // Exchange sort of the rows' stores by a number, largest first unless `ascending`; flips the flag.
    template <typename Value> void sortBy(bool& ascending, Value value);
    void setUpgradeCount(std::int32_t count);
    void showMultiple();
};

} // namespace View

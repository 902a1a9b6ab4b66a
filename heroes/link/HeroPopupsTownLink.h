#pragma once

#include "town/link/ITownHeroPopupsLink.h"

namespace View {

// The town's link to the hero popups.
class HeroPopupsTownLink final : public Model::ITownHeroPopupsLink {
public:
    void ShowStoreUpgradePopup(int storeType) override;
    void OpenMaintainPopup() override;
    void ShowSuperHeroUpgradePanel() override;
    void OpenSClassStorePopup() override;
};

} // namespace View

#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// The hero popups the town's controls open: a built store's upgrade popup, the maintenance sheet, the
// captain's upgrade popup from its house and the SS-class popup from the open S-class store.
class ITownHeroPopupsLink {
public:
    // The store's upgrade popup at its first page, over the town.
    virtual void ShowStoreUpgradePopup(int storeType) = 0;
    virtual void OpenMaintainPopup() = 0;
    virtual void ShowSuperHeroUpgradePanel() = 0;
    virtual void OpenSClassStorePopup() = 0;

protected:
    ~ITownHeroPopupsLink() = default;
};

class NullTownHeroPopupsLink final : public ITownHeroPopupsLink, QMModel::NullLink {
public:
    NullTownHeroPopupsLink()
        : NullLink("The heroes' popup layer")
    {
    }
    void ShowStoreUpgradePopup(int) override { Absent(); }
    void OpenMaintainPopup() override { Absent(); }
    void ShowSuperHeroUpgradePanel() override { Absent(); }
    void OpenSClassStorePopup() override { Absent(); }
};

inline QMModel::LinkSlot<ITownHeroPopupsLink, NullTownHeroPopupsLink> TownHeroPopupsLink{"town.ITownHeroPopupsLink"};

} // namespace Model

#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the town needs of the promotions: an in-game promotion before the panel's buttons, and the
// cross-promotion strip under the management popups.
class ITownPromotionsLink {
public:
    // Before most control-panel buttons: an in-game promotion when one is due.
    virtual void ShowInGameBannerIfNeeded() = 0;
    // The cross-promotion strip under the management popups, in (true) or out (false).
    virtual void ShowBanner(bool shown) = 0;

protected:
    ~ITownPromotionsLink() = default;
};

// No promotions.
class NullTownPromotionsLink final : public ITownPromotionsLink, QMModel::NullLink {
public:
    NullTownPromotionsLink()
        : NullLink("The promotions")
    {
    }
    void ShowInGameBannerIfNeeded() override { Absent(); }
    void ShowBanner(bool) override { Absent(); }
};

inline QMModel::LinkSlot<ITownPromotionsLink, NullTownPromotionsLink> TownPromotionsLink{"town.ITownPromotionsLink"};

} // namespace Model

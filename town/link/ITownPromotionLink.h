#pragma once

#include "framework/link/LinkSlot.h"

namespace Model {

// What the town needs of the promotions: one before most control-panel buttons when it is due, and the
// cross-promotion strip under the management popups.
class ITownPromotionLink {
public:
    virtual void ShowInGameBannerIfNeeded() = 0;
    // The strip in (true) or out (false).
    virtual void ShowBanner(bool shown) = 0;

protected:
    ~ITownPromotionLink() = default;
};

// No promotions: nothing shows.
class NullTownPromotionLink final : public ITownPromotionLink, QMModel::NullLink {
public:
    NullTownPromotionLink()
        : NullLink("The promotions")
    {
    }
    void ShowInGameBannerIfNeeded() override { Absent(); }
    void ShowBanner(bool) override { Absent(); }
};

inline QMModel::LinkSlot<ITownPromotionLink, NullTownPromotionLink> TownPromotionLink{"town.ITownPromotionLink"};

} // namespace Model

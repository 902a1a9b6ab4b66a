#pragma once

#include "framework/link/LinkSlot.h"

namespace View {

// The cross-promotion strip the hero popups hide while they are open.
class IHeroPromotionsLink {
public:
    // Banner.Show (true) and Banner.Hide (false).
    virtual void ShowBanner(bool shown) = 0;

protected:
    ~IHeroPromotionsLink() = default;
};

class NullHeroPromotionsLink final : public IHeroPromotionsLink, QMModel::NullLink {
public:
    NullHeroPromotionsLink()
        : NullLink("The promotion banner")
    {
    }
    void ShowBanner(bool) override { Absent(); }
};

inline QMModel::LinkSlot<IHeroPromotionsLink, NullHeroPromotionsLink> HeroPromotionsLink{"heroes.IHeroPromotionsLink"};

} // namespace View

#pragma once

#include "framework/link/LinkSlot.h"

namespace View {

// What the hero popups (and the dungeon's decoration shop above them) need of the shop: to open it on a tab and
// the piece chest. Whether it is open, and the promotion banner, they ask through the town's shop link.
class IHeroShopLink {
public:
    // No item to open the tab at.
    static constexpr int NoItem = -1;

    // ShopPopup.Show(tab) with the initial item.
    virtual void OpenShop(int tab, int item) = 0;
    // The piece-chest popup (GotchaStorePopup): open it, and whether it is showing.
    virtual void OpenPieceChest() = 0;
    virtual bool IsPieceChestShowing() const = 0;

protected:
    ~IHeroShopLink() = default;
};

class NullHeroShopLink final : public IHeroShopLink, QMModel::NullLink {
public:
    NullHeroShopLink()
        : NullLink("The shop")
    {
    }
    void OpenShop(int, int) override { Absent(); }
    void OpenPieceChest() override { Absent(); }
    bool IsPieceChestShowing() const override
    {
        Absent();
        return false;
    }
};

inline QMModel::LinkSlot<IHeroShopLink, NullHeroShopLink> HeroShopLink{"heroes.IHeroShopLink"};

} // namespace View

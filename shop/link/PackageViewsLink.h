#pragma once

#include "dungeon/link/IDungeonPackageOfferLink.h"
#include "shop/link/IShopViewsLink.h"

namespace View {

// The package views the purchase and package models open, redraw and close.
class PackageViewsLink final : public Model::IShopViewsLink {
public:
    void ShowPackageResult(const Model::PackageModel::PackageDesc& desc, bool newPurchase) override;
    void ShowSingleResult(Model::PackagePopupType type) override;
    void ClosePackagePopup() override;
    void UpdatePackageSetScreen() override;
    void UpdatePackageList() override;
    bool IsPackageViewOpen() const override;
    void ShowPackageOffer(int kind) override;
    void ShowPackagePopup(Model::PackagePopupType type) override;
    void ShowPackageSetPopup(int set) override;
    void ShowPackageListPopup() override;

    // The director's back key: closes the first one open of the result, the single offer, the set and the list.
    static bool BackKey();
};

// The dungeon-decoration package's offer from the decoration shop.
class DungeonPackageOfferLink final : public Model::IDungeonPackageOfferLink {
public:
    void ShowPackagePopup(int packageKind) override;
};

} // namespace View

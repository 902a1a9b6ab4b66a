#pragma once

#include "framework/link/LinkSlot.h"
#include "shop/PackageModel.h"
#include "shop/PackagePopupType.h"

namespace Model {

// What the purchase and package models tell the packages' views: results to show, open views to redraw or close,
// and the offers to open. The shop popup's tabs are IShopTabsLink's.
class IShopViewsLink {
public:
    // PackageResultPopup.Show(desc, newPurchase).
    virtual void ShowPackageResult(const PackageModel::PackageDesc& desc, bool newPurchase) = 0;
    // PackageResultPopup.Show(type): the result of a single raid-ticket or coin offer.
    virtual void ShowSingleResult(PackagePopupType type) = 0;
    // The single-offer popup, when open, closes.
    virtual void ClosePackagePopup() = 0;
    // The package set popup, when open, redraws.
    virtual void UpdatePackageSetScreen() = 0;
    // The unique-hero package list, when open, redraws its cells.
    virtual void UpdatePackageList() = 0;
    // Whether a single-offer, package set or package result popup is open.
    virtual bool IsPackageViewOpen() const = 0;
    // PackagePopup.Show(kind): the current offer of a ladder.
    virtual void ShowPackageOffer(int kind) = 0;
    // PackagePopup.Show(type).
    virtual void ShowPackagePopup(PackagePopupType type) = 0;
    virtual void ShowPackageSetPopup(int set) = 0;
    virtual void ShowPackageListPopup() = 0;

protected:
    ~IShopViewsLink() = default;
};

// No package or shop views: the goods are granted all the same, nothing shows.
class NullShopViewsLink final : public IShopViewsLink, QMModel::NullLink {
public:
    NullShopViewsLink()
        : NullLink("The package views")
    {
    }
    void ShowPackageResult(const PackageModel::PackageDesc&, bool) override { Absent(); }
    void ShowSingleResult(PackagePopupType) override { Absent(); }
    void ClosePackagePopup() override { Absent(); }
    void UpdatePackageSetScreen() override { Absent(); }
    void UpdatePackageList() override { Absent(); }
    bool IsPackageViewOpen() const override
    {
        Absent();
        return false;
    }
    void ShowPackageOffer(int) override { Absent(); }
    void ShowPackagePopup(PackagePopupType) override { Absent(); }
    void ShowPackageSetPopup(int) override { Absent(); }
    void ShowPackageListPopup() override { Absent(); }
};

inline QMModel::LinkSlot<IShopViewsLink, NullShopViewsLink> ShopViewsLink{"shop.IShopViewsLink"};

} // namespace Model

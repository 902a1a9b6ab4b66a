#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/model/TaskManager.h"
#include "heroes/link/HeroDataLinks.h"
#include "platform/time/ManualClock.h"
#include "shop/link/IShopTabsLink.h"
#include "shop/link/IShopViewsLink.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiHarness.h"
#include "tests/town/TownFixture.h"

namespace ShopTest {

// The views the shop's models tell, each call kept by name in order.
class FakeShopViews final : public Model::IShopViewsLink, public Model::IShopTabsLink {
public:
    void ShowPackageResult(const Model::PackageModel::PackageDesc& desc, bool newPurchase) override
    {
        calls.push_back("result " + std::to_string(static_cast<int>(desc.Item)) + (newPurchase ? " new" : ""));
    }
    void ShowSingleResult(Model::PackagePopupType type) override
    {
        calls.push_back("single result " + std::to_string(static_cast<int>(type)));
    }
    void ClosePackagePopup() override { calls.push_back("close offer"); }
    void UpdatePackageSetScreen() override { calls.push_back("set redraw"); }
    void UpdatePackageList() override { calls.push_back("list redraw"); }
    bool IsPackageViewOpen() const override { return packageViewOpen; }
    void ShowPackageOffer(int kind) override { calls.push_back("offer " + std::to_string(kind)); }
    void ShowPackagePopup(Model::PackagePopupType type) override
    {
        calls.push_back("popup " + std::to_string(static_cast<int>(type)));
    }
    void ShowPackageSetPopup(int set) override { calls.push_back("set " + std::to_string(set)); }
    void ShowPackageListPopup() override { calls.push_back("list"); }
    void RefreshGemTab() override { calls.push_back("gem tab"); }
    void RefreshGemBuffTab() override { calls.push_back("gem goods tab"); }

    std::vector<std::string> calls;
    bool packageViewOpen = false;

private:
    QMModel::LinkUse<Model::IShopViewsLink, Model::NullShopViewsLink> m_use{Model::ShopViewsLink, *this};
    QMModel::LinkUse<Model::IShopTabsLink, Model::NullShopTabsLink> m_tabsUse{Model::ShopTabsLink, *this};
};

// Everything a purchase may change, by name: the wallet, tickets, pieces, buffs, stores, items and marks.
using Goods = std::map<std::string, std::int64_t>;
Goods HeldGoods();
// What changed from `before` to now; unchanged goods are left out.
Goods GoodsGained(const Goods& before);

// A new town on the packaged tables with the heroes' models loaded, and the shop's views heard.
class ShopFixture : public TownTests::TownFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // For the shop's views: the town's engine made again with the widget toolkit, on stored preferences in memory
    // and a device that answers nothing, both taken away again when the test ends.
    TestSupport::UiHarness& UseWidgets();
    // The game's save manager on its own folder, loaded and counting its saves; a new game then starts again.
    void StartSaveManager();
    int Saves() const;

    Model::HeroDataLinks heroLinks;
    FakeShopViews views;

private:
    class CountingFiles;

    TestSupport::TempDir m_dir;
    Platform::ManualClock m_clock;
    std::unique_ptr<QMModel::TaskManager> m_tasks;
    CountingFiles* m_files = nullptr;
    bool m_widgets = false;
};

} // namespace ShopTest

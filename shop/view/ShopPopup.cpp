/*
 * Binds the shop popup's controls and fills its five tabs with rows on demand. InitializePopup
 * finds a toggle, a panel and a grid for each tab, the first UpdatePopup picks the opening tab,
 * and from then on the toggles and ChangeTab meet in showTab, which builds a grid when it is first
 * needed. Rows are made from an index alone, so buildTab only decides their type and number. The
 * ad callback reaches the open shop through the static Instance, set in StartPopup and cleared on
 * close or destruction.
 */
#include "shop/view/ShopPopup.h"

#include <memory>
#include <string>

#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/HeroModel.h"
#include "shell/popup/PopupManager.h"
#include "shop/ShopRows.h"
#include "shop/link/IShopAdsLink.h"
#include "shop/view/ShopCells.h"
#include "shop/view/ShopCostumeCell.h"
#include "shop/view/ShopDialogs.h"
#include "shop/view/ShopHeroCell.h"

namespace View {
namespace {

using Type = PopupEnums::PopupType;
namespace Rows = Model::ShopRows;

template <class Data> void addRows(QMViewController::UIReuseGrid& grid, int count)
{
    for (int i = 0; i < count; ++i) {
        grid.AddItem(std::make_shared<Data>(i), false);
    }
}

template <class Cell> void registerCell(const char* path)
{
    Layout::Register(path, [](Engine::GameObject& root) { root.AddComponent<Cell>(); });
}

} // namespace

void ShopPopup::RegisterTemplates()
{
    registerCell<ShopGemItemCell>("Prefab/Cell/ShopGemItemCell");
    registerCell<ShopBuffGemItemCell>("Prefab/Cell/ShopBuffGemItemCell");
    registerCell<ShopBuffAdsItemCell>("Prefab/Cell/ShopBuffAdsItemCell");
    registerCell<ShopCaptainCostumeItemCell>("Prefab/Cell/ShopCaptainCostumeItemCell");
    registerCell<ShopHeroCostumeItemCell>("Prefab/Cell/ShopHeroCostumeItemCell");
    Layout::Register(
        PopupEnums::PopupPath(Type::ShopPopup), [](Engine::GameObject& root) { root.AddComponent<ShopPopup>(); });
}

void ShopPopup::Show(int initialTab)
{
    // The tab is stored before the popup exists and read back in its first UpdatePopup, which also
    // does the range check: Show(7) stores 7 and opens the gem tab.
    if (initialTab != KeepTab) {
        InitialTab = initialTab;
    }
    PopupManager::instance().CreatePopup(Type::ShopPopup, PopupEnums::PopupAddType::Overlap);
}

void ShopPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    // The tab number is part of the object names: tab 2 binds Body/Tab2, Body/Panel2 and
    // Body/Panel2/ScrollView/Grid. Renumbering the tab constants therefore needs the layout
    // changed too, and the two Panel2 paths below the loop, which belong to DustTab.
    for (int tab = 0; tab < Tabs; ++tab) {
        const std::string n = std::to_string(tab);
        m_toggles[tab] = &Bind<UI::Toggle>(*this, "Body/Tab" + n);
        m_toggles[tab]->AddOnChange([this, tab](bool on) {
            // A toggle also reports being switched off; only the one switched on picks the panel.
            if (on) {
                showTab(tab);
            }
        });
        m_panels[tab] = &Bind<UI::Widget>(*this, "Body/Panel" + n).Owner();
        m_grids[tab] = &Bind<QMViewController::UIReuseGrid>(*this, "Body/Panel" + n + "/ScrollView/Grid");
    }
    MagicDustQuantity = &Bind<UI::Label>(*this, "Body/Panel2/MagicDustQuantity");
    Bind<QMViewController::QMButton>(*this, "Body/Panel2/AdsButton").AddOnClick([this] { ShowAdsForMagicDust(); });
}

void ShopPopup::StartPopup()
{
    Instance = this;
    IsOpend = true;
}

void ShopPopup::UpdatePopup()
{
    // Runs once per popup, after InitializePopup has bound the toggles, panels and grids that
    // ChangeTab uses.
    if (!m_initialized) {
        m_initialized = true;
        // A tab outside the five opens the first.
        ChangeTab(InitialTab >= 0 && InitialTab < Tabs ? InitialTab : GemTab);
    }
}

void ShopPopup::ChangeTab(int tab)
{
    if (tab < 0 || tab >= Tabs) {
        return;
    }
    m_toggles[tab]->SetValue(true);
    // Called directly as well, so that the panel shows even if the toggle was already on and
    // reports no change. Should showTab run twice, the second pass finds the tab prepared and adds
    // no rows.
    showTab(tab);
}

void ShopPopup::showTab(int tab)
{
    for (int other = 0; other < Tabs; ++other) {
        m_panels[other]->SetActive(other == tab);
    }
    if (!m_prepared[tab]) {
        buildTab(tab);
    }
    // Comes after buildTab, since the scroll needs the grid's rows in place.
    if (tab == HeroTab) {
        scrollToInitialItem();
    }
    InitialTab = tab;
}

void ShopPopup::scrollToInitialItem()
{
    if (InitialItem == -1) {
        return;
    }
    QMViewController::UIReuseGrid& grid = *m_grids[HeroTab];
    // One row is one cell height, so item 3 with cells 120 high moves the view by 360.
    grid.m_ReuseScrollView->MoveRelative({0, static_cast<float>(InitialItem * grid.m_cellHeight), 0});
    grid.Validate(true);
    // Back to the sentinel, or each later visit to the hero tab would scroll again.
    InitialItem = -1;
}

void ShopPopup::buildTab(int tab)
{
    QMViewController::UIReuseGrid& grid = *m_grids[tab];
    switch (tab) {
    case GemTab:
        addRows<ShopGemItemCellData>(grid, Rows::GemRow::NumberOfItems());
        break;
    case GoodsTab:
        addRows<ShopBuffGemItemCellData>(grid, Rows::GemGoodsRow::NumberOfItems());
        break;
    case DustTab:
        addRows<ShopBuffAdsItemCellData>(grid, Rows::DustGoodsRow::NumberOfItems());
        MagicDustQuantityChanged();
        break;
    case CaptainTab:
        addRows<ShopCaptainCostumeItemCellData>(grid, Rows::CostumeRow::NumberOfItems());
        break;
    // HeroTab, the one value left: showTab and rebuild pass tab constants or checked numbers.
    default:
        addRows<ShopHeroCostumeItemCellData>(grid, Model::HeroModel::ValorkeepCount);
        break;
    }
    // Bounds and cell data are brought up to date once, after the last row is in.
    grid.UpdateAllCellBound();
    grid.UpdateAllCellData();
    m_prepared[tab] = true;
}

void ShopPopup::rebuild(int tab)
{
    // buildTab appends, so without clearing first a list of 6 rows would grow to 12.
    m_grids[tab]->ClearItem(true);
    m_prepared[tab] = false;
    buildTab(tab);
    InitialTab = tab;
}

void ShopPopup::RedrawTab(int tab)
{
    if (tab >= 0 && tab < Tabs) {
        // Refreshes the cells of the rows already there; a change in the number of rows needs
        // rebuild instead.
        m_grids[tab]->UpdateAllCellData();
    }
}

void ShopPopup::MagicDustQuantityChanged()
{
    MagicDustQuantity->SetText(std::to_string(Model::CommonStatus::Instance().MagicDust.Value()));
}

void ShopPopup::ShowAdsForMagicDust()
{
    Model::TextManager& texts = Model::TextManager::Instance();
    const int rest = Rows::AdRestMinutes(AdsSeeCount, AdsSeeTime, Engine::Time::RealtimeSinceStartup());
    // While minutes of rest remain, the player is told how many and no ad is asked for.
    if (rest > 0) {
        ShopDialogs::Tell(texts.Get("CanNotRefreshRanking", rest));
        return;
    }
    // The callback captures no popup pointer, because the shop may be closed or destroyed before
    // the ad ends. The dust and the rest counters are static or global state, and the popup is
    // touched only if Instance is set.
    const bool shown = Model::ShopAdsLink->ShowAd(Model::IShopAdsLink::MagicDust, [](bool watched) {
        if (watched) {
            // Earned even when the shop was closed meanwhile.
            Model::CommonStatus::Instance().MagicDust.Add(1);
            ++AdsSeeCount;
            AdsSeeTime = Engine::Time::RealtimeSinceStartup();
        }
        if (Instance != nullptr) {
            Instance->adFinished(watched);
        }
    });
    if (!shown) {
        ShopDialogs::Tell(texts.Get("NoMoreAds"));
    }
}

void ShopPopup::adFinished(bool watched)
{
    if (!watched) {
        ShopDialogs::Tell(Model::TextManager::Instance().Get("GetMagicDustFailed"));
        return;
    }
    RedrawTab(DustTab);
    MagicDustQuantityChanged();
    ShopDialogs::Tell(Model::TextManager::Instance().Get("Get1MagicDust"));
}

void ShopPopup::ClosePopup()
{
    // A second call during the closing would otherwise run the base class's close again.
    if (IsClosing()) {
        return;
    }
    IsOpend = false;
    PopupBase::ClosePopup();
    Instance = nullptr;
}

void ShopPopup::OnDestroy()
{
    // A newer shop may have put itself in Instance by now, and its entry must survive the old
    // one's destruction.
    if (Instance == this) {
        Instance = nullptr;
        IsOpend = false;
    }
}

} // namespace View

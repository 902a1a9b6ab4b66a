#include "heroes/purchase/PurchasePrefabs.h"

#include <functional>
#include <string>

#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/purchase/HeroInfoPopup.h"
#include "heroes/purchase/PurchaseItemCell.h"
#include "heroes/purchase/PurchaseStorePopup.h"
#include "shell/popup/PopupEnums.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"
#include "town/view/TownArt.h"

namespace View::PurchasePrefabs {
namespace {

using WidgetKit::Picture;
using WidgetKit::Placed;
using WidgetKit::Text;

constexpr const char* CellPath = "Prefab/Cell/PurchaseItemCell";
constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour FadedInk{0.45f, 0.34f, 0.16f, 1};
constexpr UI::Colour White{1, 1, 1, 1};
constexpr UI::Colour Warning{1, 0.9f, 0.45f, 1};

constexpr int CellWidth = 1000;
constexpr int CellHeight = 156;
constexpr float ListWidth = 1020;
constexpr float ListHeight = 468;
constexpr float ListY = -34;

// A label that wraps at `width`, its top left at the object's place.
UI::Label& leftWrappedText(Engine::GameObject& object, int size, const UI::Colour& colour, int depth, int width)
{
    UI::Label& label = WidgetKit::WrappedText(object, "", size, colour, depth, width);
    label.SetAlignment(UI::Label::Alignment::Left);
    label.SetPivot({0, 1});
    return label;
}

UI::Label& leftText(Engine::GameObject& object, int size, const UI::Colour& colour, int depth)
{
    UI::Label& label = Text(object, "", size, colour, depth);
    label.SetPivot({0, 0.5f});
    return label;
}

void cell(Engine::GameObject& cellRoot)
{
    // The grid lays cells down from their top edge; the row's parts sit around its middle.
    auto& widget = cellRoot.AddComponent<UI::Widget>();
    widget.SetDimensions(CellWidth, CellHeight);
    widget.SetPivot({0.5f, 1});
    auto& row = cellRoot.AddComponent<PurchaseItemCell>();
    Engine::GameObject& root = Placed(cellRoot, "Row", 0, -CellHeight / 2.0f);
    root.AddComponent<UI::BoxCollider>().SetSize({CellWidth, CellHeight - 6});
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
    Picture(Placed(root, "Card", 0, 0), "ui_purchase_cell", CellWidth, 146, 1);

    Engine::GameObject& image = Placed(root, "ItemImage", -410, 4);
    Picture(Placed(image, "Plate", 0, 0), "ui_purchase_plate", 120, 120, 2);
    // The class's sign, as the town's store shows it.
    row.ItemImage = &Picture(image, "sign00", 72, 84, 3);
    row.ItemImage->SetAtlas(View::TownArt::Atlas);
    Engine::GameObject& sclass = Placed(root, "SClassImage", -410, 4);
    Picture(sclass, "ui_purchase_sclass", 120, 120, 3);
    row.SClassImage = &sclass;
    row.ItemGrade = &Picture(Placed(root, "ItemGrade", -362, 46), "ui_build_grade_c", 56, 40, 5);
    row.PieceFull = &Picture(Placed(root, "PieceFull", -458, -42), "ui_purchase_piece_full", 44, 44, 5);

    row.ItemTitle = &leftText(Placed(root, "ItemTitle", -322, 40), 30, Ink, 3);
    row.ItemDesc = &leftWrappedText(Placed(root, "ItemDesc", -322, 16), 20, FadedInk, 3, 500);

    Engine::GameObject& info = Placed(root, "InfoButton", 232, 38);
    Picture(info, "ui_purchase_info", 60, 60, 4);
    info.AddComponent<QMViewController::QMButton>().AddOnClick([&row] { row.btnInformation(); });
    row.InfoButton = &info;

    Engine::GameObject& buy = Placed(root, "PurchaseButton", 380, 0);
    row.PurchaseButton = &Picture(buy, PurchaseItemCell::EnabledButtonSprite, 200, 80, 4);
    row.PriceIcon = &Picture(Placed(buy, "PriceIcon", -62, 3), "ui_main_4", 40, 40, 5);
    Engine::GameObject& price = Placed(buy, "ItemPrice", 12, 1);
    Text(price, "", 26, White, 6);
    row.ItemPrice = price.GetComponent<UI::Label>();
    buy.AddComponent<QMViewController::QMButton>().AddOnClick([&row] { row.btnPurchase(); });

    Engine::GameObject& notice = Placed(root, "CanNotBuyNotify", 60, -48);
    Picture(notice, "ui_purchase_notice", 560, 40, 6);
    row.CanNotBuyLabel = &Text(Placed(notice, "CanNotBuyLabel", 0, 1), "", 19, Warning, 7);
    row.CanNotBuyNotify = &notice;
}

void purchaseStore(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 1100, 600, "ui_pref_frame");
    auto& popup = root.AddComponent<PurchaseStorePopup>();
    PopupPrefabs::AddRibbonTitle(body, 300, "PurchaseStoreTitle");
    PopupPrefabs::AddCloseButton(body, 532, 282, popup, 6);
    popup.CloseButton = PopupPrefabs::FindChild(body, "CloseButton");

    Engine::GameObject& list = Placed(body, "ScrollPanel", 0, ListY);
    auto& panel = list.AddComponent<UI::Panel>();
    panel.SetDepth(1);
    panel.SetClipping({0, 0}, {ListWidth, ListHeight});
    auto& view = list.AddComponent<QMViewController::UIReuseScrollView>();
    view.movement = QMViewController::UIReuseScrollView::Movement::Vertical;
    Engine::GameObject& holder = Placed(list, "Grid", 0, ListHeight / 2);
    // Set up before it wakes, as the grid reads its layout then.
    holder.SetActive(false);
    auto& grid = holder.AddComponent<QMViewController::UIReuseGrid>();
    grid.m_ReuseScrollView = &view;
    grid.m_ScrollViewPrefab = Engine::Resources::LoadPrefab(CellPath);
    grid.m_cellWidth = CellWidth;
    grid.m_cellHeight = CellHeight;
    grid.m_InitCreateData = true;
    holder.SetActive(true);
    popup.Grid = &grid;
}

void statCard(Engine::GameObject& body, const char* name, float x, float y)
{
    Engine::GameObject& card = Placed(body, std::string(name) + "Card", x, y);
    Picture(card, "ui_pref_card", 330, 150, 2);
    leftWrappedText(Placed(card, name, -146, 64), 21, Ink, 3, 296);
}

void heroInfo(Engine::GameObject& root, bool upgradeLayout)
{
    // The upgrade layout is wider: its hero stands in a column on the left, the texts move right.
    const int width = upgradeLayout ? 1040 : 900;
    const float dx = upgradeLayout ? 100 : 0;
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, width, 560, "ui_pref_frame");
    auto& popup = root.AddComponent<HeroInfoPopup>();
    PopupPrefabs::AddRibbonTitle(body, 280, "");
    PopupPrefabs::AddCloseButton(body, static_cast<float>(width) / 2 - 18, 262, popup, 6);
    Engine::GameObject& speech = Placed(body, "Speech", dx, 168);
    Picture(speech, "ui_purchase_speech", 760, 64, 2);
    Text(Placed(speech, "HeroMessage", 0, 2), "", 22, Ink, 3);
    leftWrappedText(Placed(body, "HeroDesc", dx - 370, 118), 22, FadedInk, 3, 740);
    statCard(body, "HeroStatLeft", dx - 175, -56);
    statCard(body, "HeroStatRight", dx + 175, -56);
    const float piecesX = upgradeLayout ? -400 : 0;
    if (upgradeLayout) {
        Picture(Placed(body, "HeroPlate", piecesX, -62), "ui_portrait_panel", 190, 250, 2);
        Placed(body, "AnimationPosition2", piecesX, -170);
    }
    Engine::GameObject& pieces = Placed(body, "PiecesPlate", piecesX, upgradeLayout ? -220 : -196);
    Picture(pieces, "ui_main_counter", 196, 50, 2);
    Text(Placed(pieces, "Pieces", 0, 1), "", 22, White, 3);
}

} // namespace

void Register()
{
    WidgetKit::RegisterOnce(CellPath, cell);
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::PurchaseStorePopup), purchaseStore);
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::HeroInfoPopup),
        [](Engine::GameObject& root) { heroInfo(root, false); });
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::HeroInfoPopup2),
        [](Engine::GameObject& root) { heroInfo(root, true); });
}

} // namespace View::PurchasePrefabs

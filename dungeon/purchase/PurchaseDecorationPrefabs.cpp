#include "dungeon/purchase/PurchaseDecorationPrefabs.h"

#include <string>

#include "data/view/Translator.h"
#include "dungeon/purchase/PurchaseDecoCell.h"
#include "dungeon/purchase/PurchaseDecorationItemPopup.h"
#include "dungeon/purchase/PurchaseDungeonDecoCell.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "heroes/popup/HeroPopupKit.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"
#include "town/panel/ToggleButton.h"
#include "town/view/TownArt.h"

namespace View::PurchaseDecorationPrefabs {
namespace {

using namespace HeroPopupKit;
using Align = UI::Label::Alignment;

constexpr const char* DecoCellPath = "Prefab/Cell/PurchaseDecoCell";
constexpr const char* DungeonCellPath = "Prefab/Cell/PurchaseDungeonDecoCell";
constexpr UI::Colour Points{0.18f, 0.49f, 0.2f, 1};
constexpr UI::Colour Shadow{0.17f, 0.11f, 0.05f, 0.85f};
constexpr UI::Colour Timer{0.61f, 0.42f, 0.86f, 1};

constexpr int SheetWidth = 1240;
constexpr int SheetHeight = 700;
constexpr int ListWidth = 1080;
constexpr int ListHeight = 420;
constexpr float ListY = -20;
constexpr int CellWidth = 270;
constexpr int CardWidth = 256;
constexpr int DecoCardHeight = 204;
constexpr float TabY = 236;
constexpr float TabColumns[] = {-405, -135, 135, 405};

// A cell hangs to the right of its left edge, its middle at the list's middle height; dragging it scrolls.
Engine::GameObject& cellRoot(Engine::GameObject& root)
{
    auto& widget = root.AddComponent<UI::Widget>();
    widget.SetDimensions(CellWidth, ListHeight);
    widget.SetPivot({0, 0.5f});
    Engine::GameObject& middle = WidgetKit::Placed(root, "Middle", CellWidth / 2.0f, 0);
    middle.AddComponent<UI::BoxCollider>().SetSize({static_cast<float>(CellWidth), static_cast<float>(ListHeight)});
    middle.AddComponent<QMViewController::UIReuseDragScrollView>();
    return middle;
}

PurchaseDecoCell::Column decoColumn(
    Engine::GameObject& middle, const std::string& name, float y, std::function<void()> buy)
{
    Engine::GameObject& card = WidgetKit::Placed(middle, name, 0, y);
    AddSprite(card, "Card", "ui_deco_card", 0, 0, CardWidth, DecoCardHeight, 1);
    PurchaseDecoCell::Column column;
    column.Image = &AddSprite(card, "Image", "", 0, 44, PurchaseDecoCell::ImageWidth, PurchaseDecoCell::ImageHeight, 3);
    column.Image->SetAtlas(TownArt::Atlas);
    column.Name = &AddText(card, "Name", 21, Ink, 0, -16, CardWidth - 16);
    column.Effect = &AddText(card, "Effect", 18, Points, 0, -40, CardWidth - 16);
    QMViewController::QMButton& button = AddButton(card, "BuyButton", PurchaseDecoCell::EnabledButtonSprite, 0, -74,
        200, 48, std::move(buy), PurchaseDecoCell::GoldSprite);
    column.ButtonImage = button.Owner().GetComponent<UI::Sprite>();
    column.Type = PopupPrefabs::FindChild(button.Owner(), "Icon")->GetComponent<UI::Sprite>();
    column.Price = &CaptionOf(button);
    return column;
}

void decoCell(Engine::GameObject& root)
{
    Engine::GameObject& middle = cellRoot(root);
    auto& cell = root.AddComponent<PurchaseDecoCell>();
    cell.Columns[0] = decoColumn(middle, "UpperColumn", 106, [&cell] { cell.UpperButton(); });
    cell.Columns[1] = decoColumn(middle, "LowerColumn", -106, [&cell] { cell.LowerButton(); });
    cell.LowerColumn = PopupPrefabs::FindChild(middle, "LowerColumn");
}

void dungeonCell(Engine::GameObject& root)
{
    Engine::GameObject& middle = cellRoot(root);
    auto& cell = root.AddComponent<PurchaseDungeonDecoCell>();
    AddSprite(middle, "Card", "ui_dungeon_card", 0, 0, CardWidth, ListHeight - 8, 1);
    AddSprite(middle, "Plate", "ui_purchase_plate", 0, 138, 116, 116, 2);
    cell.ItemImage = &AddSprite(middle, "ItemImage", "", 0, 138, 100, 100, 3);
    cell.ItemName = &AddText(middle, "ItemName", 23, Caption, 0, 64, CardWidth - 16);
    cell.ItemDesc = &AddText(middle, "ItemDesc", 16, Muted, 0, 38, CardWidth - 24, Align::Center, true);
    cell.ItemDesc->SetPivot({0.5f, 1});
    cell.RemainSec = &AddText(middle, "RemainSec", 30, Timer, 0, -118, CardWidth - 16);

    QMViewController::QMButton& buy
        = AddButton(middle, "PurchaseBtn", "ui_deco_2", 0, -172, 210, 60, [&cell] { cell.PurchaseButton(); });
    cell.ItemPrice = &CaptionOf(buy);
    AddSprite(buy.Owner(), "GemIcon", GemIcon, 66, 2, 34, 34, 6);
    cell.PurchaseBtn = &buy.Owner();

    Engine::GameObject& owned = WidgetKit::Placed(middle, "Purchased", 0, -118);
    AddSprite(owned, "Badge", "ui_dungeon_owned", 0, 0, 190, 44, 3);
    AddKeyText(owned, "Caption", "DungeonDecoOwned", 20, Caption, 0, 1, 170);
    cell.Purchased = &owned;

    QMViewController::QMButton& upgrade
        = AddButton(middle, "UpgradeButton", "ui_deco_upgrade", 0, -172, 220, 64, [&cell] { cell.Upgrade(); });
    CaptionOf(upgrade).Owner().SetActive(false);
    cell.UpgradeEffect = &AddText(upgrade.Owner(), "UpgradeEffect", 17, Caption, 0, 13, 200);
    cell.UpgradePrice = &AddText(upgrade.Owner(), "UpgradePrice", 21, Caption, -6, -12, 150);
    cell.UpgradeGemIcon = &AddSprite(upgrade.Owner(), "UpgradeGemIcon", GemIcon, 56, -12, 26, 26, 6).Owner();
    Engine::GameObject& max = WidgetKit::Placed(upgrade.Owner(), "UpgradeMax", 0, 0);
    AddSprite(max, "Badge", "ui_deco_max", 0, 0, 132, 48, 6);
    AddKeyText(max, "Caption", "DungeonDecoMax", 24, Caption, 0, 1, 120).SetDepth(7);
    cell.UpgradeMax = &max;
    cell.UpgradeButton = &upgrade.Owner();

    QMViewController::QMButton& package = AddButton(middle, "PurchaseIAPButton", PopupPrefabs::InfoButtonSprite, 0,
        -172, 210, 60, [&cell] { cell.PurchaseIAPButtonTouch(); });
    CaptionOf(package).Owner().AddComponent<Translator>().TextKey = "DungeonDecoPackage";
    cell.PurchaseIAPButton = &package.Owner();
}

// A horizontal recycling list in the sheet's window, hidden until its tab is chosen.
QMViewController::UIReuseGrid& list(Engine::GameObject& body, const std::string& name, const std::string& cellPath,
    QMViewController::UIReuseScrollView*& scroll)
{
    Engine::GameObject& object = WidgetKit::Placed(body, name, 0, ListY);
    auto& panel = object.AddComponent<UI::Panel>();
    panel.SetDepth(1);
    const Engine::Vector2 size{static_cast<float>(ListWidth), static_cast<float>(ListHeight)};
    panel.SetClipping({0, 0}, size);
    object.AddComponent<UI::Widget>().SetDimensions(ListWidth, ListHeight);
    object.AddComponent<UI::BoxCollider>().SetSize(size);
    auto& view = object.AddComponent<QMViewController::UIReuseScrollView>();
    view.movement = QMViewController::UIReuseScrollView::Movement::Horizontal;
    scroll = &view;

    Engine::GameObject& holder = WidgetKit::Placed(object, "Grid", -ListWidth / 2.0f, 0);
    // Set up before it wakes, so that it makes its cells from the template.
    holder.SetActive(false);
    auto& grid = holder.AddComponent<QMViewController::UIReuseGrid>();
    grid.m_ReuseScrollView = &view;
    grid.m_ScrollViewPrefab = Engine::Resources::LoadPrefab(cellPath);
    grid.m_cellWidth = CellWidth;
    grid.m_cellHeight = ListHeight;
    grid.m_InitCreateData = true;
    holder.SetActive(true);
    object.SetActive(false);
    return grid;
}

ToggleButton& tab(
    Engine::GameObject& body, int column, const std::string& icon, const std::string& key, std::function<void()> touch)
{
    Engine::GameObject& object = WidgetKit::Placed(body, "Tab" + std::to_string(column), TabColumns[column], TabY);
    auto& toggle = object.AddComponent<ToggleButton>();
    toggle.On = &AddSprite(object, "On", "ui_deco_tab_on", 0, 0, 256, 84, 2).Owner();
    toggle.Off = &AddSprite(object, "Off", "ui_deco_tab_off", 0, 0, 256, 84, 2).Owner();
    toggle.Toggle(false);
    AddSprite(object, "Icon", icon, -82, 4, 56, 56, 4);
    AddKeyText(object, "CaptionShadow", key, 26, Shadow, 28, 2, 160);
    AddKeyText(object, "Caption", key, 26, Caption, 28, 4, 160).SetDepth(7);
    object.AddComponent<UI::BoxCollider>().SetSize({256, 84});
    object.AddComponent<QMViewController::QMButton>().AddOnClick(std::move(touch));
    return toggle;
}

void popup(Engine::GameObject& root)
{
    Engine::GameObject& body = MakeSheet(root, SheetWidth, SheetHeight, "DecoShopTitle");
    auto& shop = root.AddComponent<PurchaseDecorationItemPopup>();
    AddCloseButton(body, SheetWidth, SheetHeight, [&shop] { shop.ClosePopup(); });
    shop.Buttons[0] = PopupPrefabs::FindChild(body, "CloseButton")->GetComponent<QMViewController::QMButton>();

    shop.Toggle1 = &tab(body, 0, "ui_icon_plane_front", "EditPlaneFront", [&shop] { shop.TouchTab0(); });
    shop.Toggle2 = &tab(body, 1, "ui_icon_plane_back", "EditPlaneBack", [&shop] { shop.TouchTab1(); });
    shop.Toggle3 = &tab(body, 2, "ui_icon_plane_sky", "EditPlaneSky", [&shop] { shop.TouchTab2(); });
    shop.Toggle5 = &tab(body, 3, "ui_icon_dungeon_item", "DecoTabDungeon", [&shop] { shop.TouchTab4(); });

    AddSprite(body, "ListBack", "ui_deco_list_back", 0, ListY, ListWidth + 20, ListHeight + 20, 1);
    shop.FrontGrid = &list(body, "FrontItemScroll", DecoCellPath, shop.FrontItemScroll);
    shop.BackGrid = &list(body, "BackItemScroll", DecoCellPath, shop.BackItemScroll);
    shop.SkyGrid = &list(body, "SkyItemScroll", DecoCellPath, shop.SkyItemScroll);
    shop.DungeonItemGrid = &list(body, "DungeonItemScroll", DungeonCellPath, shop.DungeonItemScroll);

    const float pageX = ListWidth / 2.0f + 50;
    shop.Buttons[1]
        = &AddButton(body, "PrevPage", "ui_arrow_left", -pageX, ListY, 64, 96, [&shop] { shop.PrevPage(); });
    shop.Buttons[2]
        = &AddButton(body, "NextPage", "ui_arrow_right", pageX, ListY, 64, 96, [&shop] { shop.NextPage(); });
    QMViewController::QMButton& road = AddButton(
        body, "RoadUpgrade", PopupPrefabs::InfoButtonSprite, 0, -SheetHeight / 2.0f + 48, 320, 72,
        [&shop] { shop.RoadUpgrade(); }, "ui_icon_road");
    CaptionOf(road).Owner().AddComponent<Translator>().TextKey = "DecoShopRoad";
    shop.Buttons[3] = &road;
}

} // namespace

void Register()
{
    RegisterCell(DecoCellPath, decoCell);
    RegisterCell(DungeonCellPath, dungeonCell);
    RegisterTemplate(PopupEnums::PopupType::PurchaseDecorationItemPopup, popup);
}

} // namespace View::PurchaseDecorationPrefabs

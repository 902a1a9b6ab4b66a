#include "heroes/purchase/PurchasePrefabs.h"

#include <functional>
#include <string>

#include "data/view/DynamicFontHelper.h"
#include "data/view/Translator.h"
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
#include "town/view/TownArt.h"

namespace View::PurchasePrefabs {
namespace {

using PopupPrefabs::Child;

constexpr const char* CellPath = "Prefab/Cell/PurchaseItemCell";
constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour FadedInk{0.45f, 0.34f, 0.16f, 1};
constexpr UI::Colour White{1, 1, 1, 1};
constexpr UI::Colour Shadow{0.17f, 0.11f, 0.05f, 0.85f};
constexpr UI::Colour RibbonShadow{0.36f, 0.08f, 0.05f, 0.9f};
constexpr UI::Colour Warning{1, 0.9f, 0.45f, 1};

constexpr int CellWidth = 1000;
constexpr int CellHeight = 156;
constexpr float ListWidth = 1020;
constexpr float ListHeight = 468;
constexpr float ListY = -34;

Engine::GameObject& placed(Engine::GameObject& parent, const std::string& name, float x, float y)
{
    Engine::GameObject& object = Child(parent, name);
    object.GetTransform().SetLocalPosition({x, y, 0});
    return object;
}

UI::Sprite& picture(Engine::GameObject& object, const std::string& sprite, int width, int height, int depth)
{
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetSpriteName(sprite);
    image.SetDimensions(width, height);
    image.SetDepth(depth);
    return image;
}

// A label in the language's font; a key makes it follow the language. With a width it wraps, its top left
// at the object's place; without, it is centred there.
UI::Label& text(Engine::GameObject& object, const std::string& key, int size, const UI::Colour& colour, int depth,
    int wrapWidth = 0)
{
    auto& label = object.AddComponent<UI::Label>();
    label.SetFontName(PopupPrefabs::TitleFont);
    label.SetFontSize(size);
    label.SetColour(colour);
    label.SetDepth(depth);
    if (wrapWidth > 0) {
        label.SetOverflow(UI::Label::Overflow::ResizeHeight);
        label.SetAlignment(UI::Label::Alignment::Left);
        label.SetDimensions(wrapWidth, size);
        label.SetPivot({0, 1});
    }
    object.AddComponent<DynamicFontHelper>();
    if (!key.empty()) {
        object.AddComponent<Translator>().TextKey = key;
    }
    return label;
}

UI::Label& leftText(Engine::GameObject& object, int size, const UI::Colour& colour, int depth)
{
    UI::Label& label = text(object, "", size, colour, depth);
    label.SetPivot({0, 0.5f});
    return label;
}

void ribbonTitle(Engine::GameObject& body, float y, const std::string& key, const std::string& name = "Title")
{
    Engine::GameObject& ribbon = placed(body, "Ribbon", 0, y);
    picture(ribbon, "ui_pref_ribbon", 500, 116, 2);
    text(placed(ribbon, name + "Shadow", 0, 4), key, 40, RibbonShadow, 4);
    text(placed(ribbon, name, 0, 7), key, 40, White, 5);
}

void closeButton(Engine::GameObject& body, float x, float y, PopupBase& popup)
{
    Engine::GameObject& close = placed(body, "CloseButton", x, y);
    picture(close, "ui_popup_close", 96, 96, 6);
    close.AddComponent<QMViewController::QMButton>().AddOnClick([&popup] { popup.ClosePopup(); });
}

void cell(Engine::GameObject& cellRoot)
{
    // The grid lays cells down from their top edge; the row's parts sit around its middle.
    auto& widget = cellRoot.AddComponent<UI::Widget>();
    widget.SetDimensions(CellWidth, CellHeight);
    widget.SetPivot({0.5f, 1});
    auto& row = cellRoot.AddComponent<PurchaseItemCell>();
    Engine::GameObject& root = placed(cellRoot, "Row", 0, -CellHeight / 2.0f);
    root.AddComponent<UI::BoxCollider>().SetSize({CellWidth, CellHeight - 6});
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
    picture(placed(root, "Card", 0, 0), "ui_purchase_cell", CellWidth, 146, 1);

    Engine::GameObject& image = placed(root, "ItemImage", -410, 4);
    picture(placed(image, "Plate", 0, 0), "ui_purchase_plate", 120, 120, 2);
    // The class's sign, as the town's store shows it.
    row.ItemImage = &picture(image, "sign00", 72, 84, 3);
    row.ItemImage->SetAtlas(View::TownArt::Atlas);
    Engine::GameObject& sclass = placed(root, "SClassImage", -410, 4);
    picture(sclass, "ui_purchase_sclass", 120, 120, 3);
    row.SClassImage = &sclass;
    row.ItemGrade = &picture(placed(root, "ItemGrade", -362, 46), "ui_build_grade_c", 56, 40, 5);
    row.PieceFull = &picture(placed(root, "PieceFull", -458, -42), "ui_purchase_piece_full", 44, 44, 5);

    row.ItemTitle = &leftText(placed(root, "ItemTitle", -322, 40), 30, Ink, 3);
    row.ItemDesc = &text(placed(root, "ItemDesc", -322, 16), "", 20, FadedInk, 3, 500);

    Engine::GameObject& info = placed(root, "InfoButton", 232, 38);
    picture(info, "ui_purchase_info", 60, 60, 4);
    info.AddComponent<QMViewController::QMButton>().AddOnClick([&row] { row.btnInformation(); });
    row.InfoButton = &info;

    Engine::GameObject& buy = placed(root, "PurchaseButton", 380, 0);
    row.PurchaseButton = &picture(buy, PurchaseItemCell::EnabledButtonSprite, 200, 80, 4);
    row.PriceIcon = &picture(placed(buy, "PriceIcon", -62, 3), "ui_main_4", 40, 40, 5);
    Engine::GameObject& price = placed(buy, "ItemPrice", 12, 1);
    text(price, "", 26, White, 6);
    row.ItemPrice = price.GetComponent<UI::Label>();
    buy.AddComponent<QMViewController::QMButton>().AddOnClick([&row] { row.btnPurchase(); });

    Engine::GameObject& notice = placed(root, "CanNotBuyNotify", 60, -48);
    picture(notice, "ui_purchase_notice", 560, 40, 6);
    row.CanNotBuyLabel = &text(placed(notice, "CanNotBuyLabel", 0, 1), "", 19, Warning, 7);
    row.CanNotBuyNotify = &notice;
}

void purchaseStore(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 1100, 600, "ui_pref_frame");
    auto& popup = root.AddComponent<PurchaseStorePopup>();
    ribbonTitle(body, 300, "PurchaseStoreTitle");
    closeButton(body, 532, 282, popup);
    popup.CloseButton = PopupPrefabs::FindChild(body, "CloseButton");

    Engine::GameObject& list = placed(body, "ScrollPanel", 0, ListY);
    auto& panel = list.AddComponent<UI::Panel>();
    panel.SetDepth(1);
    panel.SetClipping({0, 0}, {ListWidth, ListHeight});
    auto& view = list.AddComponent<QMViewController::UIReuseScrollView>();
    view.movement = QMViewController::UIReuseScrollView::Movement::Vertical;
    Engine::GameObject& holder = placed(list, "Grid", 0, ListHeight / 2);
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
    Engine::GameObject& card = placed(body, std::string(name) + "Card", x, y);
    picture(card, "ui_pref_card", 330, 150, 2);
    text(placed(card, name, -146, 64), "", 21, Ink, 3, 296);
}

void heroInfo(Engine::GameObject& root, bool upgradeLayout)
{
    // The upgrade layout is wider: its hero stands in a column on the left, the texts move right.
    const int width = upgradeLayout ? 1040 : 900;
    const float dx = upgradeLayout ? 100 : 0;
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, width, 560, "ui_pref_frame");
    auto& popup = root.AddComponent<HeroInfoPopup>();
    ribbonTitle(body, 280, "", "Title");
    closeButton(body, static_cast<float>(width) / 2 - 18, 262, popup);
    Engine::GameObject& speech = placed(body, "Speech", dx, 168);
    picture(speech, "ui_purchase_speech", 760, 64, 2);
    text(placed(speech, "HeroMessage", 0, 2), "", 22, Ink, 3);
    text(placed(body, "HeroDesc", dx - 370, 118), "", 22, FadedInk, 3, 740);
    statCard(body, "HeroStatLeft", dx - 175, -56);
    statCard(body, "HeroStatRight", dx + 175, -56);
    const float piecesX = upgradeLayout ? -400 : 0;
    if (upgradeLayout) {
        picture(placed(body, "HeroPlate", piecesX, -62), "ui_portrait_panel", 190, 250, 2);
        placed(body, "AnimationPosition2", piecesX, -170);
    }
    Engine::GameObject& pieces = placed(body, "PiecesPlate", piecesX, upgradeLayout ? -220 : -196);
    picture(pieces, "ui_main_counter", 196, 50, 2);
    text(placed(pieces, "Pieces", 0, 1), "", 22, White, 3);
}

void registerOnce(const std::string& path, Engine::Prefab::Factory factory)
{
    if (Engine::Resources::LoadPrefab(path) == nullptr) {
        Engine::Resources::RegisterPrefab(path, std::move(factory));
    }
}

} // namespace

void Register()
{
    registerOnce(CellPath, cell);
    registerOnce(PopupEnums::PopupPath(PopupEnums::PopupType::PurchaseStorePopup), purchaseStore);
    registerOnce(PopupEnums::PopupPath(PopupEnums::PopupType::HeroInfoPopup),
        [](Engine::GameObject& root) { heroInfo(root, false); });
    registerOnce(PopupEnums::PopupPath(PopupEnums::PopupType::HeroInfoPopup2),
        [](Engine::GameObject& root) { heroInfo(root, true); });
}

} // namespace View::PurchasePrefabs

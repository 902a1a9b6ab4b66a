#include "town/view/TownScene.h"

#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "framework/view/FlexGrid.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/display/DesignSize.h"
#include "shell/ResolutionHelper.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"
#include "town/link/ITownHeroPopupsLink.h"
#include "town/link/ITownShopLink.h"
#include "town/view/BackCell.h"
#include "town/view/BackPlane.h"
#include "town/view/BackgroundController.h"
#include "town/view/Citizen.h"
#include "town/view/CitizenRescuePopup.h"
#include "town/view/DecorationViewController.h"
#include "town/view/FrontCell.h"
#include "town/view/FrontPlane.h"
#include "town/view/GachaBadge.h"
#include "town/view/RoadCell.h"
#include "town/view/RoadUpgradePopup.h"
#include "town/view/RoadViewController.h"
#include "town/view/SkyCell.h"
#include "town/view/SkyPlane.h"
#include "town/view/StoreCell.h"
#include "town/view/StoreImage.h"
#include "town/view/Timer.h"
#include "town/view/TownArt.h"
#include "town/view/TownStrip.h"
#include "town/view/VillageEntranceView.h"
#include "town/view/WalkersMessages.h"

namespace View {
namespace {

constexpr float Screen = static_cast<float>(Engine::DesignHeight);
// With the town panels: over the town, under every popup.
constexpr int ControlsRenderOrder = 2900;
const UI::Colour NameColour = UI::Colour::FromHex("FFF6DE");
const UI::Colour NameShadow{0.17f, 0.12f, 0.07f, 0.9f};

using WidgetKit::Child;
using WidgetKit::RegisterOnce;

// A tappable area over its object's widget that also drags the town.
template <class ButtonType> ButtonType& tapArea(Engine::GameObject& object, UI::Widget& widget)
{
    object.AddComponent<UI::BoxCollider>();
    widget.SetAutoResizeBoxCollider(true);
    widget.SetDimensions(widget.Width(), widget.Height());
    object.AddComponent<QMViewController::UIReuseDragScrollView>();
    return object.AddComponent<ButtonType>();
}

// A store cell: the ground, the building with its sign and door, the name plate, the marks and the timer.
void storeCell(Engine::GameObject& root)
{
    auto& widget = root.AddComponent<UI::Widget>();
    widget.SetPivot({0, 1});
    auto& cell = root.AddComponent<StoreCell>();
    tapArea<UI::Button>(root, widget).AddOnClick([&cell] { cell.btnClickBackground(); });

    Engine::GameObject& region = Child(root, "StoreRegion");
    cell.m_storeRegion = &region.AddComponent<UI::Widget>();
    cell.m_storeRegion->SetPivot({0, 0});
    cell.m_storeRegion->SetDimensions(ResolutionHelper::StoreWidth, 250);
    Engine::GameObject& ground = Child(region, "BottomPadding");
    cell.m_bottomPadding
        = &WidgetKit::PixelPicture(ground, TownArt::Atlas, "store_ground", TownArt::StoreGroundDepth, {0, 1});

    Engine::GameObject& image = Child(region, "StoreImage");
    StoreImage& store = StoreImage::Build(image, TownArt::StoreDepth);
    cell.m_storeImage = &store;
    tapArea<UI::Button>(store.Store->Owner(), *store.Store).AddOnClick([&cell] { cell.btnClick(); });

    cell.m_entrance = &Child(region, "Entrance", {TownScene::StoreEntranceX, 0, 0});

    Engine::GameObject& plate
        = Child(region, "NamePlate", {static_cast<float>(ResolutionHelper::StoreWidth) / 2, -12, 0});
    WidgetKit::PixelPicture(
        plate, UI::AtlasLibrary::DefaultAtlas, "ui_store_nameplate", TownArt::MarkDepth, {0.5f, 0.5f});
    Engine::GameObject& name = Child(plate, "Name", {0, 1, 0});
    cell.m_lblStoreName = &WidgetKit::PlainText(name, 20, NameColour, TownArt::MarkDepth + 1);

    const float middle = static_cast<float>(ResolutionHelper::StoreWidth) / 2;
    cell.SwitchMarker = &Child(region, "SwitchMarker", {middle, 120, 0});
    WidgetKit::PixelPicture(
        *cell.SwitchMarker, UI::AtlasLibrary::DefaultAtlas, "ui_store_switch", TownArt::MarkDepth, {0.5f, 0.5f});
    cell.SwitchMarker->SetActive(false);
    cell.PieceFull = &Child(region, "PieceFull", {middle + 62, 196, 0});
    WidgetKit::PixelPicture(
        *cell.PieceFull, UI::AtlasLibrary::DefaultAtlas, "ui_piece_full", TownArt::MarkDepth, {0.5f, 0.5f});
    cell.PieceFull->SetActive(false);

    Engine::GameObject& timerObject = Child(region, "ConstructionTimer", {middle - 56, 60, 0});
    auto& timer = timerObject.AddComponent<Timer>();
    Engine::GameObject& dial = Child(timerObject, "Progress");
    timer.Progress = &WidgetKit::PixelPicture(
        dial, UI::AtlasLibrary::DefaultAtlas, "ui_timer_dial", TownArt::MarkDepth, {0.5f, 0.5f});
    timer.Progress->SetFill(UI::Sprite::FillDirection::Radial360);
    Engine::GameObject& needle = Child(timerObject, "Nidle");
    timer.Nidle = &WidgetKit::PixelPicture(
        needle, UI::AtlasLibrary::DefaultAtlas, "ui_timer_needle", TownArt::MarkDepth + 1, {0, 0.5f});
    Engine::GameObject& time = Child(timerObject, "Label", {0, -44, 0});
    WidgetKit::PixelPicture(
        time, UI::AtlasLibrary::DefaultAtlas, "ui_store_nameplate", TownArt::MarkDepth + 1, {0.5f, 0.5f})
        .SetDimensions(78, 28);
    Engine::GameObject& timeText = Child(time, "Text", {0, 1, 0});
    timer.Label = &WidgetKit::PlainText(timeText, 20, NameColour, TownArt::MarkDepth + 2);
    timerObject.SetActive(false);
    cell.ConstructionTimer = &timer;

    cell.CompleteButton = &Child(region, "CompleteButton", {middle + 40, 120, 0});
    UI::Sprite& gem = WidgetKit::PixelPicture(
        *cell.CompleteButton, UI::AtlasLibrary::DefaultAtlas, "ui_complete_button", TownArt::MarkDepth, {0.5f, 0.5f});
    tapArea<QMViewController::QMButton>(*cell.CompleteButton, gem).AddOnClick([&cell] { cell.CompleteConstruction(); });
    Engine::GameObject& price = Child(*cell.CompleteButton, "CompletePrice", {12, 0, 0});
    cell.CompletePrice = &WidgetKit::PlainText(price, 22, UI::Colour::White(), TownArt::MarkDepth + 1);
    cell.CompleteButton->SetActive(false);
}

template <class Cell> void decorationCell(Engine::GameObject& root, bool hangs)
{
    auto& widget = root.AddComponent<UI::Widget>();
    widget.SetPivot(hangs ? Engine::Vector2{0, 1} : Engine::Vector2{0, 0});
    auto& cell = root.AddComponent<Cell>();
    cell.Collider = &root.AddComponent<UI::BoxCollider>();
    widget.SetAutoResizeBoxCollider(true);
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
    root.AddComponent<UI::Button>().AddOnClick([&cell] { cell.Touched(); });
    const int depth = std::is_same_v<Cell, FrontCell> ? TownArt::FrontDecoDepth
        : std::is_same_v<Cell, BackCell>              ? TownArt::BackDecoDepth
                                                      : TownArt::SkyDecoDepth;
    Engine::GameObject& image = Child(root, "Image");
    // Named when the cell draws an item.
    cell.Image = &image.AddComponent<UI::Sprite>();
    cell.Image->SetAtlas(TownArt::Atlas);
    cell.Image->SetPivot(hangs ? Engine::Vector2{0, 1} : Engine::Vector2{0, 0});
    cell.Image->SetDepth(depth);
    image.SetActive(false);
    cell.SwitchMarker = &Child(root, "SwitchMarker", {0, hangs ? -4.0f : 4.0f, 0});
    WidgetKit::PixelPicture(*cell.SwitchMarker, UI::AtlasLibrary::DefaultAtlas, "ui_deco_slot", TownArt::MarkDepth,
        hangs ? Engine::Vector2{0, 1} : Engine::Vector2{0, 0});
    cell.SwitchMarker->SetActive(false);
    cell.Arrow = &Child(root, "Arrow", {30, hangs ? 10.0f : 90.0f, 0});
    WidgetKit::PixelPicture(
        *cell.Arrow, UI::AtlasLibrary::DefaultAtlas, "ui_deco_arrow", TownArt::MarkDepth + 1, {0.5f, 0});
    cell.Arrow->SetActive(false);
    cell.DestoryButton = &Child(root, "DestoryButton");
    UI::Sprite& sell = WidgetKit::PixelPicture(
        *cell.DestoryButton, UI::AtlasLibrary::DefaultAtlas, "ui_deco_sell", TownArt::MarkDepth + 2, {0.5f, 0.5f});
    tapArea<QMViewController::QMButton>(*cell.DestoryButton, sell).AddOnClick([&cell] { cell.DestroyButton(); });
    cell.DestoryButton->SetActive(false);
}

void roadCell(Engine::GameObject& root)
{
    auto& widget = root.AddComponent<UI::Widget>();
    widget.SetPivot({0, 1});
    auto& cell = root.AddComponent<RoadCell>();
    Engine::GameObject& region = Child(root, "RoadRegion", {0, -Screen, 0});
    cell.RoadRegion = &region.AddComponent<UI::Widget>();
    cell.RoadRegion->SetPivot({0, 0});
    cell.RoadImage = &WidgetKit::PixelPicture(Child(region, "RoadImage"), TownArt::Atlas, "road_1", TownArt::RoadDepth);
    cell.UpgradeButton = &Child(root, "UpgradeButton");
    UI::Sprite& button = WidgetKit::PixelPicture(
        *cell.UpgradeButton, UI::AtlasLibrary::DefaultAtlas, "ui_road_upgrade", TownArt::MarkDepth, {0.5f, 0.5f});
    tapArea<QMViewController::QMButton>(*cell.UpgradeButton, button).AddOnClick([&cell] { cell.TouchUpgradeButton(); });
    Engine::GameObject& level = Child(*cell.UpgradeButton, "Level", {0, -26, 0});
    cell.label = &WidgetKit::PlainText(level, 16, UI::Colour::White(), TownArt::MarkDepth + 1);
    cell.UpgradeButton->SetActive(false);
    level.SetActive(false);
}

constexpr const char* StoreCellPath = "Prefab/Town/StoreCell";
constexpr const char* FrontCellPath = "Prefab/Town/FrontCell";
constexpr const char* BackCellPath = "Prefab/Town/BackCell";
constexpr const char* SkyCellPath = "Prefab/Town/SkyCell";
constexpr const char* RoadCellPath = "Prefab/Town/RoadCell";

void registerPrefabs()
{
    RegisterOnce(StoreCellPath, storeCell);
    RegisterOnce(FrontCellPath, [](Engine::GameObject& root) { decorationCell<FrontCell>(root, false); });
    RegisterOnce(BackCellPath, [](Engine::GameObject& root) { decorationCell<BackCell>(root, false); });
    RegisterOnce(SkyCellPath, [](Engine::GameObject& root) { decorationCell<SkyCell>(root, true); });
    RegisterOnce(RoadCellPath, roadCell);
    RoadUpgradePopup::RegisterPrefab();
    CitizenRescuePopup::RegisterPrefab();
    Citizen::RegisterPrefab();
}

template <class Plane>
void decorationPlane(Engine::GameObject& scroll, QMViewController::FlexGrid& grid, const char* name,
    const char* cellPath, float y, int slotHeight)
{
    Engine::GameObject& object = Child(scroll, name, {0, y, 0});
    object.SetActive(false);
    object.AddComponent<UI::Widget>().SetPivot({0, 0});
    auto& plane = object.AddComponent<Plane>();
    Engine::GameObject& guide = Child(object, "CellGuideLine");
    auto& line = guide.AddComponent<UI::Widget>();
    line.SetDimensions(ResolutionHelper::StoreWidth, slotHeight);
    plane.CellGuideLine = &line;
    // Its cells are made under its parent, the scrolled content, and placed by its offset.
    plane.ScrollViewGrid = &object;
    plane.CellPrefeb = Engine::Resources::LoadPrefab(cellPath);
    grid.FlexPlanes.push_back(&plane);
    object.SetActive(true);
}

// The space before the first store: the village gate, the captain's house, the gacha store and, hidden until
// the town panel opens it, the S-class store, which is returned.
UI::Widget& villageFront(Engine::GameObject& header)
{
    const float foot = ResolutionHelper::StorePositionY();
    Engine::GameObject& gate = Child(header, "VillageGate", {0, foot, 0});
    WidgetKit::PixelPicture(gate, TownArt::Atlas, "village_gate", TownArt::StoreDepth);
    Engine::GameObject& house = Child(header, "CaptainHouse", {ResolutionHelper::VillageEntrySpace, foot, 0});
    UI::Sprite& housePicture = WidgetKit::PixelPicture(house, TownArt::Atlas, "captain_house", TownArt::StoreDepth);
    tapArea<QMViewController::QMButton>(house, housePicture).AddOnClick([] {
        Model::TownHeroPopupsLink->ShowSuperHeroUpgradePanel();
    });
    Engine::GameObject& gacha = Child(
        header, "GachaStore", {ResolutionHelper::VillageEntrySpace + ResolutionHelper::SuperHeroHouseWidth, foot, 0});
    UI::Sprite& gachaPicture = WidgetKit::PixelPicture(gacha, TownArt::Atlas, "gacha_store", TownArt::StoreDepth);
    tapArea<QMViewController::QMButton>(gacha, gachaPicture).AddOnClick([] { Model::TownShopLink->OpenGachaShop(); });
    Engine::GameObject& badge = Child(gacha, "GachaBadge",
        {static_cast<float>(gachaPicture.Width()) - 30, static_cast<float>(gachaPicture.Height()) - 20, 0});
    WidgetKit::Picture(badge, "ui_main_45", 40, 40, TownArt::StoreDepth + 1);
    badge.SetActive(false);
    gacha.AddComponent<GachaBadge>().Badge = &badge;
    Engine::GameObject& sclass = Child(header, "SClassStore",
        {ResolutionHelper::VillageEntrySpace + ResolutionHelper::SuperHeroHouseWidth
                + ResolutionHelper::GotchaStoreWIdth,
            foot, 0});
    UI::Sprite& sclassPicture = WidgetKit::PixelPicture(sclass, TownArt::Atlas, "sclass_store", TownArt::StoreDepth);
    tapArea<QMViewController::QMButton>(sclass, sclassPicture).AddOnClick([] {
        Model::TownHeroPopupsLink->OpenSClassStorePopup();
    });
    sclass.SetActive(false);
    return sclassPicture;
}

void entranceView(Engine::GameObject& scroll)
{
    Engine::GameObject& object = Child(scroll, "Decoration");
    object.SetActive(false);
    object.AddComponent<UI::Widget>().SetPivot({0, 0});
    auto& view = object.AddComponent<VillageEntranceView>();
    view.Bottom
        = &WidgetKit::PixelPicture(Child(object, "Bottom"), TownArt::Atlas, "town_edge_bottom", TownArt::RoadDepth + 2);
    view.Road = &WidgetKit::PixelPicture(Child(object, "Road"), TownArt::Atlas, "road_1", TownArt::RoadDepth - 1);
    view.Top = &WidgetKit::PixelPicture(Child(object, "Top"), TownArt::Atlas, "town_edge_top", TownArt::RoadDepth + 1);
    view.RoadLast
        = &WidgetKit::PixelPicture(Child(object, "RoadLast"), TownArt::Atlas, "road_1", TownArt::RoadDepth - 1);
    view.LastTopDeco = &Child(object, "LastTopDeco", {0, static_cast<float>(ResolutionHelper::RoadHeight()) + 10, 0});
    // Right-aligned on the strip's end, so they close the village inside the scrolled area.
    WidgetKit::PixelPicture(*view.LastTopDeco, TownArt::Atlas, "village_end_top", TownArt::StoreDepth, {1, 0});
    view.LastBottomDeco = &Child(object, "LastBottomDeco", {0, 6, 0});
    WidgetKit::PixelPicture(
        *view.LastBottomDeco, TownArt::Atlas, "village_end_bottom", TownArt::FrontDecoDepth, {1, 0});
    object.SetActive(true);
}

void background(Engine::GameObject& scroll, QMViewController::UIReuseScrollView& view)
{
    Engine::GameObject& object = Child(scroll, "BackgroundController");
    object.SetActive(false);
    auto& controller = object.AddComponent<BackgroundController>();
    controller.ScrollView = &view;
    const float horizon = -Screen + static_cast<float>(ResolutionHelper::RoadHeight()) - 12;
    controller.BGImagePrefebs = {{TownArt::Atlas, "bg_sky", -Screen, TownArt::BackgroundDepth},
        {TownArt::Atlas, "bg_mountains", horizon, TownArt::BackgroundDepth + 1},
        {TownArt::Atlas, "bg_hills", horizon, TownArt::BackgroundDepth + 2},
        {TownArt::Atlas, "bg_trees", horizon, TownArt::BackgroundDepth + 3}};
    controller.Scale = {0, 0.15f, 0.4f, 0.7f};
    object.SetActive(true);
}

// The road upgrade mode's button for the road upgrade popup, beside the town panel's done button and, like
// it, over the town and under the popups. The road view shows it only in that mode.
Engine::GameObject& roadUpgradePopupButton(Engine::Scene& scene, RoadViewController& roads)
{
    Engine::GameObject& root = scene.CreateObject("RoadUpgradeControls");
    root.AddComponent<UI::Panel>().SetRenderOrder(ControlsRenderOrder);
    Engine::GameObject& button = WidgetKit::Anchored(root, "UpgradePopupButton", UI::Anchor::Side::Bottom, -290, 70);
    WidgetKit::Picture(button, PopupPrefabs::ConfirmButtonSprite, 250, 96, 1);
    WidgetKit::Text(Child(button, "CaptionShadow", {0, 1, 0}), "RoadUpgrade2", 30, NameShadow, 2);
    WidgetKit::Text(Child(button, "Caption", {0, 3, 0}), "RoadUpgrade2", 30, UI::Colour::White(), 3);
    button.AddComponent<QMViewController::QMButton>().AddOnClick([&roads] { roads.UpgradePopup(); });
    return button;
}

} // namespace

// The strip lies under the town panels (2900) and the popups (3501 and up).
constexpr int TownRenderOrder = 2000;

TownStrip& TownScene::Build(Engine::Scene& scene)
{
    registerPrefabs();
    // A new town's front holds only its own buildings; the town panel adds the width of any other it opens.
    ResolutionHelper::AdditionalVillageEntrySpace = 0;
    Engine::GameObject& town = scene.CreateObject("Town");
    // Everything of the town, its drag area too, lies under the panels and popups, also for touches.
    town.AddComponent<UI::Panel>().SetRenderOrder(TownRenderOrder);
    // The strip counts from the window's top left corner, x to the right and y up.
    Engine::GameObject& anchor
        = Child(town, "TownAnchor", {-static_cast<float>(Engine::DesignWidth) / 2, Screen / 2, 0});
    const Engine::Vector2 window{static_cast<float>(Engine::DesignWidth), Screen};

    Engine::GameObject& heroView = Child(anchor, "HeroViewController");
    heroView.SetActive(false);
    Engine::GameObject& dragArea = Child(heroView, "DragArea");
    auto& dragCollider = dragArea.AddComponent<UI::BoxCollider>();
    dragCollider.SetSize(window);
    dragCollider.SetCenter({window.x / 2, -window.y / 2});

    Engine::GameObject& scroll = Child(heroView, "ScrollView");
    auto& panel = scroll.AddComponent<UI::Panel>();
    panel.SetRenderOrder(TownRenderOrder);
    panel.SetClipping({window.x / 2, -window.y / 2}, window);
    auto& view = scroll.AddComponent<QMViewController::UIReuseScrollView>();
    view.movement = QMViewController::UIReuseScrollView::Movement::Horizontal;
    dragArea.AddComponent<QMViewController::UIReuseDragScrollView>().SetScrollView(&view);
    auto& flexGrid = scroll.AddComponent<QMViewController::FlexGrid>();
    ResolutionHelper::ScreenHeight = window.y;

    background(scroll, view);

    Engine::GameObject& gridObject = Child(scroll, "StoreGrid");
    gridObject.SetActive(false);
    auto& grid = gridObject.AddComponent<QMViewController::UIReuseGrid>();
    grid.m_ReuseScrollView = &view;
    grid.m_ScrollViewPrefab = Engine::Resources::LoadPrefab(StoreCellPath);
    grid.m_cellWidth = ResolutionHelper::StoreWidth;
    grid.m_cellHeight = static_cast<int>(window.y);
    grid.m_InitCreateData = true;
    Engine::GameObject& header = Child(gridObject, "VillageFront");
    auto& headerWidget = header.AddComponent<UI::Widget>();
    headerWidget.SetPivot({0, 1});
    headerWidget.SetWidth(ResolutionHelper::StoreStartPositionX());
    grid.m_header = &header;
    Engine::GameObject& footer = Child(gridObject, "VillageEnd");
    auto& footerWidget = footer.AddComponent<UI::Widget>();
    footerWidget.SetPivot({0, 1});
    footerWidget.SetWidth(ResolutionHelper::VillageLastSpace);
    grid.m_footer = &footer;
    UI::Widget& sclassStore = villageFront(header);

    auto& strip = heroView.AddComponent<TownStrip>();
    strip.ScrollView = &view;
    strip.Grid = &grid;
    strip.SClassStore = &sclassStore;

    Engine::GameObject& roads = Child(scroll, "RoadViewController");
    roads.SetActive(false);
    auto& roadView = roads.AddComponent<RoadViewController>();
    roadView.CellTemplate = Engine::Resources::LoadPrefab(RoadCellPath);
    roadView.ScrollView = &scroll;
    roadView.RoadPadding = &Child(roads, "RoadPadding").AddComponent<UI::Widget>();
    roadView.UpgradePopupButton = &roadUpgradePopupButton(scene, roadView);

    decorationPlane<SkyPlane>(scroll, flexGrid, "SkyPlane", SkyCellPath, -20, 140);
    decorationPlane<BackPlane>(scroll, flexGrid, "BackPlane", BackCellPath, 0, 160);
    decorationPlane<FrontPlane>(scroll, flexGrid, "FrontPlane", FrontCellPath, 0, ResolutionHelper::FrontDecoWidth);
    entranceView(scroll);

    Child(town, "DecorationViewController").AddComponent<DecorationViewController>();
    Child(town, "WalkersMessages").AddComponent<WalkersMessages>();

    gridObject.SetActive(true);
    roads.SetActive(true);
    heroView.SetActive(true);
    return strip;
}

} // namespace View

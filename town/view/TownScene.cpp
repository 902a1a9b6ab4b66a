/*
 * Registers the templates of the town strip and assembles the strip's object tree in a scene.
 * Build registers first, because the cells, the village front, the entrance and the road button
 * are then loaded by path. It hangs background, store grid, roads and decoration planes under one
 * horizontal scroll view, wires them to each other through plain pointers, and switches the whole
 * on at the end. The returned TownStrip carries the scroll view, grid and S-class store that other
 * code needs.
 */
#include "town/view/TownScene.h"

#include <string>
#include <type_traits>

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/AtlasLibrary.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/FlexGrid.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "framework/view/UIReuseScrollView.h"
#include "platform/display/DesignSize.h"
#include "shell/ResolutionHelper.h"
#include "shell/view/WidgetKit.h"
#include "town/link/ITownHeroPopupsLink.h"
#include "town/link/ITownShopLink.h"
#include "town/view/BackCell.h"
#include "town/view/BackPlane.h"
#include "town/view/BackgroundController.h"
#include "town/view/Citizen.h"
#include "town/view/CitizenCage.h"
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
#include "town/view/TapArea.h"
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

using UI::Layout::Bind;
using WidgetKit::Child;

// Each path serves twice, as the key a template is registered under and as the one Build loads it
// by, so both uses must share the constant.
constexpr const char* StoreCellPath = "Prefab/Town/StoreCell";
constexpr const char* FrontCellPath = "Prefab/Town/FrontCell";
constexpr const char* BackCellPath = "Prefab/Town/BackCell";
constexpr const char* SkyCellPath = "Prefab/Town/SkyCell";
constexpr const char* RoadCellPath = "Prefab/Town/RoadCell";
constexpr const char* VillageFrontPath = "Prefab/Town/VillageFront";
constexpr const char* VillageEntrancePath = "Prefab/Town/VillageEntrance";
constexpr const char* RoadUpgradeControlsPath = "Prefab/Town/RoadUpgradeControls";

template <class Cell> void registerCell(const char* path)
{
    // The layout itself supplies the widgets; this step only adds the behaviour to the template's
    // root.
    Layout::Register(path, [](Engine::GameObject& root) { root.AddComponent<Cell>(); });
}

template <class Plane>
void decorationPlane(Engine::GameObject& scroll, QMViewController::FlexGrid& grid, const char* name,
    const char* cellPath, float y, int slotHeight)
{
    Engine::GameObject& object = Child(scroll, name, {0, y, 0});
    // Stays off until the guide line, parent and cell prefab are set and the grid knows the plane.
    object.SetActive(false);
    object.AddComponent<UI::Widget>().SetPivot({0, 0});
    auto& plane = object.AddComponent<Plane>();
    Engine::GameObject& guide = Child(object, "CellGuideLine");
    auto& line = guide.AddComponent<UI::Widget>();
    // The guide line's size is one slot: a store's width by the height the caller gives.
    line.SetDimensions(ResolutionHelper::StoreWidth, slotHeight);
    plane.CellGuideLine = &line;
    // Its cells are made under its parent, the scrolled content, and placed by its offset.
    plane.ScrollViewGrid = &object;
    // Works only for a path registered earlier, which is why RegisterTemplates opens Build.
    plane.CellPrefeb = Engine::Resources::LoadPrefab(cellPath);
    grid.FlexPlanes.push_back(&plane);
    object.SetActive(true);
}

// The village front's buildings that open something when tapped.
class VillageFront : public Engine::Component {
public:
    UI::Sprite* SClassStore = nullptr;

    // Run as the template is made: the strip takes the S-class store while its scene is still being built.
    void Assemble()
    {
        // The click handlers here capture nothing, so they do not depend on this component staying
        // alive.
        TapArea<QMViewController::QMButton>(Bind<UI::Sprite>(*this, "CaptainHouse")).AddOnClick([] {
            Model::TownHeroPopupsLink->ShowSuperHeroUpgradePanel();
        });
        auto& gacha = Bind<UI::Sprite>(*this, "GachaStore");
        TapArea<QMViewController::QMButton>(gacha).AddOnClick([] { Model::TownShopLink->OpenGachaShop(); });
        // The badge component sits on the building, while the picture it controls is a child,
        // hence the nested path.
        gacha.Owner().AddComponent<GachaBadge>().Badge = &UI::Layout::BindObject(*this, "GachaStore/GachaBadge");
        SClassStore = &Bind<UI::Sprite>(*this, "SClassStore");
        TapArea<QMViewController::QMButton>(*SClassStore).AddOnClick([] {
            Model::TownHeroPopupsLink->OpenSClassStorePopup();
        });
    }
};

// The road mode's button for the road upgrade popup; the road view shows it only in that mode.
class RoadUpgradeControls : public Engine::Component {
public:
    // Finishes what the template cannot do, as the road view exists only once Build has made it.
    // The click handler keeps a reference to `roads`, so the road view must outlive the button.
    // Returns the button's object, which Build stores in the road view.
    Engine::GameObject& Attach(RoadViewController& roads)
    {
        // With the town panels: over the town, under every popup.
        Bind<UI::Panel>(*this, "").SetRenderOrder(ControlsRenderOrder);
        auto& button = Bind<UI::Sprite>(*this, "UpgradePopupButton").Owner();
        button.AddComponent<QMViewController::QMButton>().AddOnClick([&roads] { roads.UpgradePopup(); });
        return button;
    }
};

const Engine::Prefab& loaded(const char* path)
{
    // Dereferenced without a check, so the path must already be registered.
    return *Engine::Resources::LoadPrefab(path);
}

void background(Engine::GameObject& scroll, QMViewController::UIReuseScrollView& view)
{
    Engine::GameObject& object = Child(scroll, "BackgroundController");
    object.SetActive(false);
    auto& controller = object.AddComponent<BackgroundController>();
    controller.ScrollView = &view;
    // With y counted up from the window's top, -Screen is the bottom edge. A road 100 high puts
    // the horizon 88 above that edge, so the layers begin 12 below the road's height.
    const float horizon = -Screen + static_cast<float>(ResolutionHelper::RoadHeight()) - 12;
    controller.BGImagePrefebs = {{TownArt::Atlas, "bg_sky", -Screen, TownArt::BackgroundDepth},
        {TownArt::Atlas, "bg_mountains", horizon, TownArt::BackgroundDepth + 1},
        {TownArt::Atlas, "bg_hills", horizon, TownArt::BackgroundDepth + 2},
        {TownArt::Atlas, "bg_trees", horizon, TownArt::BackgroundDepth + 3}};
    // Four factors for the four pictures above, in the same order from back to front; adding a
    // layer means extending both lists.
    controller.Scale = {0, 0.15f, 0.4f, 0.7f};
    object.SetActive(true);
}

} // namespace

// The strip lies under the town panels (2900) and the popups (3501 and up).
constexpr int TownRenderOrder = 2000;

void TownScene::RegisterTemplates()
{
    // From here on the order of registrations does not matter to this class, as long as all are
    // done before Build loads the first prefab.
    registerCell<StoreCell>(StoreCellPath);
    registerCell<FrontCell>(FrontCellPath);
    registerCell<BackCell>(BackCellPath);
    registerCell<SkyCell>(SkyCellPath);
    registerCell<RoadCell>(RoadCellPath);
    Layout::Register(VillageFrontPath, [](Engine::GameObject& root) { root.AddComponent<VillageFront>().Assemble(); });
    Layout::Register(VillageEntrancePath, [](Engine::GameObject& root) { root.AddComponent<VillageEntranceView>(); });
    Layout::Register(
        RoadUpgradeControlsPath, [](Engine::GameObject& root) { root.AddComponent<RoadUpgradeControls>(); });
    RoadUpgradePopup::RegisterPrefab();
    CitizenRescuePopup::RegisterPrefab();
    Citizen::RegisterPrefab();
    CitizenCage::RegisterPrefab();
}

// The tree is Town, TownAnchor, HeroViewController, then DragArea beside ScrollView; the
// background, store grid, roads, planes and entrance hang under ScrollView. Positions below the
// anchor are therefore measured from the window's top left corner.
TownStrip& TownScene::Build(Engine::Scene& scene)
{
    RegisterTemplates();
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
    // Off during assembly, since the strip's parts below it are still gaining components and
    // pointers.
    heroView.SetActive(false);
    Engine::GameObject& dragArea = Child(heroView, "DragArea");
    auto& dragCollider = dragArea.AddComponent<UI::BoxCollider>();
    dragCollider.SetSize(window);
    // The origin is the top left corner and y grows upwards, so the middle has a negative y: a
    // window of 600 by 1000 gives (300, -500). The clipping below uses the same centre.
    dragCollider.SetCenter({window.x / 2, -window.y / 2});

    Engine::GameObject& scroll = Child(heroView, "ScrollView");
    auto& panel = scroll.AddComponent<UI::Panel>();
    panel.SetRenderOrder(TownRenderOrder);
    panel.SetClipping({window.x / 2, -window.y / 2}, window);
    auto& view = scroll.AddComponent<QMViewController::UIReuseScrollView>();
    view.movement = QMViewController::UIReuseScrollView::Movement::Horizontal;
    // The drag area lies beside the scroll view, not inside it, so it is given its view
    // explicitly.
    dragArea.AddComponent<QMViewController::UIReuseDragScrollView>().SetScrollView(&view);
    auto& flexGrid = scroll.AddComponent<QMViewController::FlexGrid>();
    // Set before the first size is asked of ResolutionHelper in this method.
    ResolutionHelper::ScreenHeight = window.y;

    background(scroll, view);

    Engine::GameObject& gridObject = Child(scroll, "StoreGrid");
    gridObject.SetActive(false);
    auto& grid = gridObject.AddComponent<QMViewController::UIReuseGrid>();
    grid.m_ReuseScrollView = &view;
    grid.m_ScrollViewPrefab = Engine::Resources::LoadPrefab(StoreCellPath);
    grid.m_cellWidth = ResolutionHelper::StoreWidth;
    // A cell is as tall as the window, so one land takes the full height of the strip.
    grid.m_cellHeight = static_cast<int>(window.y);
    grid.m_InitCreateData = true;
    Engine::GameObject& header = loaded(VillageFrontPath).Instantiate(&gridObject.GetTransform());
    // Overrides the layout's own width so that the front fills the space before the first store.
    // The template's root must carry a widget.
    header.GetComponent<UI::Widget>()->SetWidth(ResolutionHelper::StoreStartPositionX());
    grid.m_header = &header;
    Engine::GameObject& footer = Child(gridObject, "VillageEnd");
    auto& footerWidget = footer.AddComponent<UI::Widget>();
    // Pivot at the top left, so the width extends to the right from where the footer is placed.
    footerWidget.SetPivot({0, 1});
    footerWidget.SetWidth(ResolutionHelper::VillageLastSpace);
    grid.m_footer = &footer;

    auto& strip = heroView.AddComponent<TownStrip>();
    strip.ScrollView = &view;
    strip.Grid = &grid;
    // Already filled, because Assemble ran while the template was made.
    strip.SClassStore = header.GetComponent<VillageFront>()->SClassStore;

    Engine::GameObject& roads = Child(scroll, "RoadViewController");
    roads.SetActive(false);
    auto& roadView = roads.AddComponent<RoadViewController>();
    roadView.CellTemplate = Engine::Resources::LoadPrefab(RoadCellPath);
    roadView.ScrollView = &scroll;
    roadView.RoadPadding = &Child(roads, "RoadPadding").AddComponent<UI::Widget>();
    // Instantiated into the scene and not under the strip: its own panel draws at 2900, above the
    // town's 2000. Attach needs the road view, so this comes after its creation.
    roadView.UpgradePopupButton
        = &loaded(RoadUpgradeControlsPath).Instantiate(scene).GetComponent<RoadUpgradeControls>()->Attach(roadView);

    // Each call appends its plane to flexGrid.FlexPlanes, which ends up in the order sky, back,
    // front. The sky plane sits 20 lower than the other two.
    decorationPlane<SkyPlane>(scroll, flexGrid, "SkyPlane", SkyCellPath, -20, 140);
    decorationPlane<BackPlane>(scroll, flexGrid, "BackPlane", BackCellPath, 0, 160);
    decorationPlane<FrontPlane>(scroll, flexGrid, "FrontPlane", FrontCellPath, 0, ResolutionHelper::FrontDecoWidth);
    loaded(VillageEntrancePath).Instantiate(&scroll.GetTransform());

    // These two hang under Town itself, outside the part held inactive, and are added when the
    // strip's pieces already exist.
    Child(town, "DecorationViewController").AddComponent<DecorationViewController>();
    Child(town, "WalkersMessages").AddComponent<WalkersMessages>();

    // The grid and roads are switched on first and heroView, their ancestor, last, when header,
    // footer, planes and strip pointers are all in place. Code that adds parts to the strip
    // belongs above this point.
    gridObject.SetActive(true);
    roads.SetActive(true);
    heroView.SetActive(true);
    return strip;
}

} // namespace View

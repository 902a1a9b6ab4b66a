/*
 * Builds the town's panels from one layout and connects their buttons to the code that answers
 * them. RegisterTownPanels ties the layout's path to a builder that adds the view and runs
 * Assemble at once. Assemble creates the strip controls first, then fills in the wallet, the
 * buttons and the scroll controls, adding components and storing pointers to the layout's parts in
 * the panels' fields. BuildTownPanels makes an instance in a scene and returns its strip controls,
 * which still need the scroll view, grid and S-class building from the caller.
 */
#include "town/panel/TownPanels.h"

#include <functional>
#include <string>

#include "data/view/layout/LayoutBuilder.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"
#include "town/TownPopups.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/HeroHappinessIndicator.h"
#include "town/panel/InGamePanel.h"
#include "town/panel/IndicateArrow.h"
#include "town/panel/ResourcePanel.h"
#include "town/panel/ToggleButton.h"
#include "town/view/DecorationViewController.h"

namespace View {
namespace {

using QMViewController::QMButton;
using UI::Layout::Bind;
using UI::Layout::BindObject;

// Registering and loading both use this path, so the two always meet.
constexpr const char* PanelsPath = "Prefab/Town/TownPanels";
// Over the town, under every popup.
constexpr int PanelsRenderOrder = 2900;

// The decoration view's own handler of the decoration button.
void openDecorationPurchase()
{
    // The view is looked up at each click and not kept, so the panels can be built before it
    // exists. If it is not found, the click does nothing more.
    Engine::GameObject* object = Engine::FindObjectByName("DecorationViewController");
    if (auto* view = object != nullptr ? object->GetComponent<DecorationViewController>() : nullptr) {
        view->PurchaseDecorationButton();
    }
}

// The panels' views on their layout's parts: the wallet, the town's buttons and the strip controls.
class TownPanelsView : public Engine::Component {
public:
    // Set by Assemble and read by buttons and stripControls, and by BuildTownPanels for its
    // result.
    InGamePanel* Strip = nullptr;

    // Run as the template is made, not when it wakes: the town hands the strip controls on while its scene is
    // still being built, and a scene being built wakes nothing.
    void Assemble()
    {
        // The empty path binds the layout's root itself, so the order applies to the panel that
        // holds all the parts.
        Bind<UI::Panel>(*this, "").SetRenderOrder(PanelsRenderOrder);
        // This must come before buttons and stripControls, which dereference Strip and capture the
        // panel in their click handlers.
        Strip = &BindObject(*this, "InGamePanel").AddComponent<InGamePanel>();
        wallet();
        buttons();
        stripControls();
    }

private:
    void wallet()
    {
        auto& panel = BindObject(*this, "ResourcePanel").AddComponent<ResourcePanel>();
        // One row per wallet counter: the part's name, the panel's field to fill, and the method
        // that a click calls. The field is given by address so that the loop can write the label
        // into it.
        struct Counter {
            const char* name;
            UI::Label** label;
            void (ResourcePanel::*onClick)();
        };
        const Counter counters[] = {{"GoldCounter", &panel.GoldLabel, &ResourcePanel::GoldButton},
            {"FameCounter", &panel.FameLabel, &ResourcePanel::FameButton},
            {"MagicStoneCounter", &panel.MagicStoneLabel, &ResourcePanel::MagicstoneButton},
            {"SoulStoneCounter", &panel.SoulStoneLabel, &ResourcePanel::SoulstoneButton}};
        for (const Counter& counter : counters) {
            const std::string plate = std::string("ResourcePanel/") + counter.name;
            *counter.label = &Bind<UI::Label>(*this, plate + "/Label");
            // The plate is a plain sprite in the layout and becomes clickable here. The handler
            // copies the method pointer because the table is gone once wallet returns; the panel
            // it refers to is a component of the same layout.
            Bind<UI::Sprite>(*this, plate)
                .Owner()
                .AddComponent<QMButton>()
                .AddOnClick([&panel, onClick = counter.onClick] { (panel.*onClick)(); });
        }
        panel.MagicStonIcon = &Bind<UI::Sprite>(*this, "ResourcePanel/MagicStoneCounter/Icon").Owner();

        // The indicator's own widget is the bar's full width, its pivot at the bar's left end.
        auto& indicator = BindObject(*this, "ResourcePanel/DecorationPoint").AddComponent<HeroHappinessIndicator>();
        // The size can be set after the component is added, because the indicator reads its width
        // on its first fixed update. At a full rate the bar is 300 - 6 = 294 wide. The pivot at
        // the left lets the bar start at the indicator's own origin.
        indicator.SetDimensions(300, 40);
        indicator.SetPivot({0, 0.5f});
        indicator.progress = &Bind<UI::Sprite>(*this, "ResourcePanel/DecorationPoint/Bar");
        indicator.m_Sprite = &Bind<UI::Sprite>(*this, "ResourcePanel/DecorationPoint/Icon");
        indicator.label = &Bind<UI::Label>(*this, "ResourcePanel/DecorationPoint/Label");
        indicator.NotEnoughLabel = &Bind<UI::Sprite>(*this, "ResourcePanel/DecorationPoint/NotEnough").Owner();
        panel.DecorationPointIndicator = &indicator;
    }

    void buttons()
    {
        auto& panel = BindObject(*this, "ControllPanel").AddComponent<ControllPanel>();
        InGamePanel& strip = *Strip;
        // One row per button: its path under the control panel, the panel's field that receives
        // its object, and the click handler.
        struct Button {
            const char* path;
            Engine::GameObject** field;
            std::function<void()> onClick;
        };
        // Each side button sits in a holder at its place, so that folding moves it out by the same distance.
        const Button side[] = {{"SideButtons/DecoButtonPlace/DecoButton", &panel.DecoButton,
                                   [&panel] {
                                       // The control panel's own handler runs first and the action
                                       // itself follows, as with the edit and managing buttons
                                       // below.
                                       panel.Decoration();
                                       openDecorationPurchase();
                                   }},
            {"SideButtons/EditButtonPlace/EditButton", &panel.EditButton,
                [&panel] {
                    panel.Edit();
                    PopupManager::instance().ShowEditPopup();
                }},
            {"SideButtons/ManagingButtonPlace/ManagingButton", &panel.ManagingButton,
                [&panel, &strip] {
                    panel.Managing();
                    strip.MaintainButton();
                }},
            {"SideButtons/RuneButtonPlace/RuneButton", &panel.RuneButton, [&panel] { panel.Rune(); }},
            {"SideButtons/AchieveButtonPlace/AchieveButton", &panel.AchieveButton, [&panel] { panel.Achievement(); }}};
        // Each button is stored twice: in its own field, and in the list through which the panel
        // can treat the side buttons as a group.
        for (const Button& button : side) {
            *button.field = &bindButton(button.path, button.onClick);
            panel.ControllButtons.push_back(*button.field);
        }

        // The table needs a field for every row, so this local takes the preference button's
        // object. It is used only until the loop has put the object in the list.
        Engine::GameObject* preference = nullptr;
        // The café stays when the buttons hide for an edit, as the others do not.
        const Button top[] = {{"TopButtons/PreferenceButton", &preference, [&panel] { panel.Preference(); }},
            {"TopButtons/StoreButton", &panel.StoreButton, [&panel] { panel.Shop(); }},
            {"TopButtons/BattleTowerButton", &panel.BattleTowerButton, [&panel] { panel.BattleTower(); }},
            {"TopButtons/WorldRaidButton", &panel.WorldRaidButton, [&panel] { panel.WorldRaid(); }}};
        for (const Button& button : top) {
            *button.field = &bindButton(button.path, button.onClick);
            panel.TopControlButtons.push_back(*button.field);
        }
        // The café and the daily mission button are bound outside the table, so neither enters
        // TopControlButtons. A button that should behave as one of that group belongs in the table
        // instead.
        panel.CafeButton = &bindButton("TopButtons/CafeButton", [&panel] { panel.Cafe(); });
        panel.DailyMissionButton = &bindButton("TopButtons/DailyMissionButton", [&panel] { panel.DailyMission(); });
        panel.DailyMissionNoti = &Bind<UI::Sprite>(*this, "ControllPanel/TopButtons/DailyMissionButton/Noti").Owner();

        // The flip button is a sprite in the layout and gets its button component here, unlike
        // those that bindButton finds ready made.
        auto& flip = Bind<UI::Sprite>(*this, "ControllPanel/FlipButton");
        flip.Owner().AddComponent<QMButton>().AddOnClick([&panel] { panel.FlipButtons(); });
        panel.FlipButton = &flip.Owner();
        // The arrow turns over as the buttons fold away and back.
        auto& arrow = Bind<UI::Sprite>(*this, "ControllPanel/FlipButton/Arrow").Owner().AddComponent<UI::TweenScale>();
        // Going from -1 to 1 in x mirrors the arrow without changing its size. The turn takes as
        // long as the fold, so both end together, and sampling at 1 starts the arrow unmirrored.
        arrow.From = {-1, 1, 1};
        arrow.To = {1, 1, 1};
        arrow.SetDuration(ControllPanel::FoldSeconds);
        arrow.Sample(1);
        panel.ButtonFlipIndicator = &arrow;

        panel.CompleteButton = &bindButton("CompleteButton", [&panel] { panel.EditComplete(); });
        // The panel keeps the button component here, not its object as for the others, so
        // bindButton does not fit. The click goes to the strip, which checks the tutorial step
        // itself.
        panel.LandBuyButton = &Bind<QMButton>(*this, "ControllPanel/LandBuyButton");
        panel.LandBuyButton->AddOnClick([&strip] { strip.btnBuyLand(); });
    }

    Engine::GameObject& bindButton(const std::string& path, std::function<void()> onClick)
    {
        // Paths are given relative to the control panel, and the part must already have a button
        // component in the layout. The object is returned because the panel's fields and lists
        // hold objects.
        auto& button = Bind<QMButton>(*this, "ControllPanel/" + path);
        button.AddOnClick(std::move(onClick));
        return button.Owner();
    }

    void stripControls()
    {
        InGamePanel& strip = *Strip;
        auto& front = Bind<UI::Sprite>(*this, "InGamePanel/ScrollToFrontButton");
        // The flip turns the arrow towards the front of the town.
        Bind<UI::Sprite>(*this, "InGamePanel/ScrollToFrontButton/Arrow").SetFlipX(true);
        strip.ScrollToFrontButton = &front.Owner().AddComponent<QMButton>();
        strip.ScrollToFrontButton->AddOnClick([&strip] { strip.ScrollToFront(); });
        auto& end = Bind<UI::Sprite>(*this, "InGamePanel/ScrollToEndButton");
        strip.ScrollToEndButton = &end.Owner().AddComponent<QMButton>();
        strip.ScrollToEndButton->AddOnClick([&strip] { strip.ScrollToEnd(); });

        Engine::GameObject& lock = Bind<UI::Sprite>(*this, "InGamePanel/ScrollLock").Owner();
        auto& toggle = lock.AddComponent<ToggleButton>();
        toggle.On = &Bind<UI::Sprite>(*this, "InGamePanel/ScrollLock/On").Owner();
        toggle.Off = &Bind<UI::Sprite>(*this, "InGamePanel/ScrollLock/Off").Owner();
        // Shows the off picture from the start, matching the strip's lock, which also begins as
        // false.
        toggle.Toggle(false);
        // The new state is ignored because ScrollLock flips a flag of its own. Both flags start as
        // false and change once per tap, so they agree as long as nothing else calls either side.
        toggle.SetCallback([&strip](bool) { strip.ScrollLock(); });
        // The toggle sits on the same object as this button, so the handler can hold a reference
        // to it.
        lock.AddComponent<QMButton>().AddOnClick([&toggle] { toggle.Touch(); });
        strip.ScrollLockLabel = &BindObject(*this, "InGamePanel/ScrollLock/ScrollLockLabel");

        // The hint has no scroll view yet and does nothing until InGamePanel::Start gives it one.
        strip.ScrollHint = &Bind<UI::Sprite>(*this, "ScrollHint").Owner().AddComponent<IndicateArrow>();
    }
};

} // namespace

void RegisterTownPanels()
{
    RegisterTownPopups();
    Layout::Register(PanelsPath, [](Engine::GameObject& root) { root.AddComponent<TownPanelsView>().Assemble(); });
}

InGamePanel& BuildTownPanels(Engine::Scene& scene)
{
    // The path has to be registered before LoadPrefab asks for it. This happens on every build, so
    // a caller need not register first.
    RegisterTownPanels();
    Engine::GameObject& root = Engine::Resources::LoadPrefab(PanelsPath)->Instantiate(scene);
    // Strip is already set, since Assemble ran as the layout was made. The caller can therefore
    // hand over the strip's parts before the scene wakes and InGamePanel::Start reads them.
    return *root.GetComponent<TownPanelsView>()->Strip;
}

} // namespace View

#include "town/panel/TownPanels.h"

#include <functional>
#include <string>

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenScale.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"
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

using Side = UI::Anchor::Side;
using WidgetKit::Anchored;
using WidgetKit::Child;
using WidgetKit::Picture;
using WidgetKit::Placed;
using WidgetKit::Text;

// The decoration view's own handler of the decoration button.
void openDecorationPurchase()
{
    Engine::GameObject* object = Engine::FindObjectByName("DecorationViewController");
    if (auto* view = object != nullptr ? object->GetComponent<DecorationViewController>() : nullptr) {
        view->PurchaseDecorationButton();
    }
}

// Over the town, under every popup.
constexpr int PanelsRenderOrder = 2900;
constexpr UI::Colour White{1, 1, 1, 1};
constexpr UI::Colour Cream{1, 0.97f, 0.88f, 1};
constexpr UI::Colour Outline{0.17f, 0.11f, 0.05f, 0.9f};
constexpr UI::Colour Warning{1, 0.86f, 0.3f, 1};

constexpr int ButtonSize = 96;
constexpr float SideColumnX = 72;
constexpr float SideColumnTop = 196;
constexpr float SideStep = 98;
constexpr float TopRowY = -60;
constexpr float TopStep = 92;

// Text over a dark copy one unit lower, so it reads over the sky, the stores and the grass alike.
UI::Label& outlinedText(Engine::GameObject& parent, const std::string& name, float x, float y, const std::string& key,
    int size, const UI::Colour& colour, int depth)
{
    Text(Placed(parent, name + "Shadow", x, y - 2), key, size, Outline, depth);
    return Text(Placed(parent, name, x, y), key, size, colour, depth + 1);
}

// A round wooden button with its icon and a caption under it.
QMViewController::QMButton& iconButton(Engine::GameObject& parent, const std::string& name, float x, float y,
    const std::string& icon, const std::string& captionKey, std::function<void()> onClick)
{
    Engine::GameObject& object = Placed(parent, name, x, y);
    Picture(object, "ui_main_button", ButtonSize, ButtonSize, 1);
    Picture(Placed(object, "Icon", 0, 4), icon, 64, 64, 2);
    if (!captionKey.empty()) {
        outlinedText(object, "Caption", 0, -42, captionKey, 18, Cream, 3);
    }
    auto& button = object.AddComponent<QMViewController::QMButton>();
    button.AddOnClick(std::move(onClick));
    return button;
}

void wallet(Engine::GameObject& root)
{
    Engine::GameObject& object = Anchored(root, "ResourcePanel", Side::TopLeft, 0, 0);
    auto& panel = object.AddComponent<ResourcePanel>();
    struct Counter {
        const char* name;
        const char* icon;
        UI::Label** label;
        void (ResourcePanel::*onClick)();
    };
    const Counter counters[] = {
        {"Gold", "ui_main_4", &panel.GoldLabel, &ResourcePanel::GoldButton},
        {"Fame", "ui_main_6", &panel.FameLabel, &ResourcePanel::FameButton},
        {"MagicStone", "ui_main_5", &panel.MagicStoneLabel, &ResourcePanel::MagicstoneButton},
        {"SoulStone", "ui_main_soulstone", &panel.SoulStoneLabel, &ResourcePanel::SoulstoneButton},
    };
    float x = 112;
    for (const Counter& counter : counters) {
        Engine::GameObject& plate = Placed(object, std::string(counter.name) + "Counter", x, -40);
        Picture(plate, "ui_main_counter", 196, 50, 1);
        Engine::GameObject& icon = Placed(plate, "Icon", -76, 1);
        Picture(icon, counter.icon, 40, 40, 3);
        if (std::string(counter.name) == "MagicStone") {
            panel.MagicStonIcon = &icon;
        }
        *counter.label = &outlinedText(plate, "Label", 16, 1, "", 24, White, 3);
        plate.AddComponent<QMViewController::QMButton>().AddOnClick(
            [&panel, onClick = counter.onClick] { (panel.*onClick)(); });
        x += 204;
    }

    Engine::GameObject& indicatorObject = Placed(object, "DecorationPoint", 44, -106);
    auto& indicator = indicatorObject.AddComponent<HeroHappinessIndicator>();
    indicator.SetDimensions(300, 40);
    indicator.SetPivot({0, 0.5f});
    Picture(Placed(indicatorObject, "Frame", 150, 0), "ui_happy_frame", 312, 44, 1);
    Engine::GameObject& bar = Placed(indicatorObject, "Bar", 0, 0);
    indicator.progress = &Picture(bar, "ui_happy_bar", 294, 28, 2);
    indicator.progress->SetPivot({0, 0.5f});
    indicator.m_Sprite
        = &Picture(Placed(indicatorObject, "Icon", 0, 0), HeroHappinessIndicator::HappySprite, 60, 60, 4);
    indicator.label = &outlinedText(indicatorObject, "Label", 160, 1, "", 22, White, 4);
    Engine::GameObject& warning = Placed(indicatorObject, "NotEnough", 322, 0);
    Picture(warning, "ui_happy_warning", 300, 40, 1).SetPivot({0, 0.5f});
    outlinedText(warning, "Label", 150, 0, "TownDecoNotEnough", 20, Warning, 2);
    warning.SetActive(false);
    indicator.NotEnoughLabel = &warning;
    panel.DecorationPointIndicator = &indicator;
}

void buttons(Engine::GameObject& root, InGamePanel& strip)
{
    Engine::GameObject& object = Child(root, "ControllPanel");
    auto& panel = object.AddComponent<ControllPanel>();

    // Each side button sits in a holder at its place, so that folding moves it out by the same distance.
    Engine::GameObject& side = Anchored(object, "SideButtons", Side::Left, SideColumnX, 0);
    struct SideButton {
        const char* name;
        const char* icon;
        const char* key;
        Engine::GameObject** field;
        std::function<void()> onClick;
    };
    const SideButton sideButtons[] = {
        {"DecoButton", "ui_icon_deco", "TownDecoration", &panel.DecoButton,
            [&panel] {
                panel.Decoration();
                openDecorationPurchase();
            }},
        {"EditButton", "ui_icon_edit", "TownEdit", &panel.EditButton,
            [&panel] {
                panel.Edit();
                PopupManager::instance().ShowEditPopup();
            }},
        {"ManagingButton", "ui_icon_manage", "TownManaging", &panel.ManagingButton,
            [&panel, &strip] {
                panel.Managing();
                strip.MaintainButton();
            }},
        {"RuneButton", "ui_icon_rune", "TownRune", &panel.RuneButton, [&panel] { panel.Rune(); }},
        {"AchieveButton", "ui_icon_achieve", "TownAchievement", &panel.AchieveButton,
            [&panel] { panel.Achievement(); }},
    };
    float y = SideColumnTop;
    for (const SideButton& button : sideButtons) {
        Engine::GameObject& holder = Placed(side, std::string(button.name) + "Place", 0, y);
        QMViewController::QMButton& made
            = iconButton(holder, button.name, 0, 0, button.icon, button.key, button.onClick);
        *button.field = &made.Owner();
        panel.ControllButtons.push_back(&made.Owner());
        y -= SideStep;
    }

    Engine::GameObject& flip = Anchored(object, "FlipButton", Side::BottomLeft, SideColumnX, 56);
    Picture(flip, "ui_main_button_small", 76, 76, 1);
    Engine::GameObject& arrow = Placed(flip, "Arrow", 0, 0);
    Picture(arrow, "ui_icon_flip", 48, 48, 2);
    auto& arrowTween = arrow.AddComponent<UI::TweenScale>();
    arrowTween.From = {-1, 1, 1};
    arrowTween.To = {1, 1, 1};
    arrowTween.SetDuration(ControllPanel::FoldSeconds);
    arrowTween.Sample(1);
    panel.ButtonFlipIndicator = &arrowTween;
    flip.AddComponent<QMViewController::QMButton>().AddOnClick([&panel] { panel.FlipButtons(); });
    panel.FlipButton = &flip;

    Engine::GameObject& top = Anchored(object, "TopButtons", Side::TopRight, 0, TopRowY);
    struct TopButton {
        const char* name;
        const char* icon;
        const char* key;
        Engine::GameObject** field;
        std::function<void()> onClick;
    };
    Engine::GameObject* preference = nullptr;
    const TopButton topButtons[] = {
        {"PreferenceButton", "ui_icon_settings", "TownPreference", &preference, [&panel] { panel.Preference(); }},
        {"StoreButton", "ui_icon_shop", "TownShop", &panel.StoreButton, [&panel] { panel.Shop(); }},
        {"BattleTowerButton", "ui_icon_tower", "TownBattleTower", &panel.BattleTowerButton,
            [&panel] { panel.BattleTower(); }},
        {"WorldRaidButton", "ui_icon_raid", "TownWorldRaid", &panel.WorldRaidButton, [&panel] { panel.WorldRaid(); }},
        {"CafeButton", "ui_icon_cafe", "TownCafe", &panel.CafeButton, [&panel] { panel.Cafe(); }},
    };
    float x = -58;
    for (const TopButton& button : topButtons) {
        QMViewController::QMButton& made = iconButton(top, button.name, x, 0, button.icon, button.key, button.onClick);
        *button.field = &made.Owner();
        // The café stays when the buttons hide for an edit, as the others do not.
        if (button.field != &panel.CafeButton) {
            panel.TopControlButtons.push_back(&made.Owner());
        }
        x -= TopStep;
    }
    QMViewController::QMButton& mission = iconButton(
        top, "DailyMissionButton", x, 0, "ui_icon_mission", "TownDailyMission", [&panel] { panel.DailyMission(); });
    panel.DailyMissionButton = &mission.Owner();
    Engine::GameObject& badge = Placed(mission.Owner(), "Noti", 34, 34);
    Picture(badge, "ui_main_noti", 32, 32, 4);
    badge.SetActive(false);
    panel.DailyMissionNoti = &badge;

    Engine::GameObject& complete = Anchored(object, "CompleteButton", Side::Bottom, 0, 70);
    Picture(complete, PopupPrefabs::ConfirmButtonSprite, 250, 96, 1);
    outlinedText(complete, "Caption", 0, 3, "TownEditComplete", 30, White, 2);
    complete.AddComponent<QMViewController::QMButton>().AddOnClick([&panel] { panel.EditComplete(); });
    complete.SetActive(false);
    panel.CompleteButton = &complete;

    Engine::GameObject& build = Anchored(object, "LandBuyButton", Side::BottomRight, -112, 74);
    Picture(build, "ui_main_build", 196, 116, 1);
    Picture(Placed(build, "Icon", -54, 6), "ui_icon_build", 68, 68, 2);
    outlinedText(build, "Caption", 28, 4, "TownBuild", 30, White, 3);
    panel.LandBuyButton = &build.AddComponent<QMViewController::QMButton>();
    panel.LandBuyButton->AddOnClick([&strip] { strip.btnBuyLand(); });
}

void stripControls(Engine::GameObject& root, InGamePanel& strip)
{
    Engine::GameObject& object = strip.Owner();
    Engine::GameObject& front = Anchored(object, "ScrollToFrontButton", Side::Bottom, -300, 56);
    Picture(front, "ui_main_button_small", 76, 76, 1);
    auto& frontArrow = Picture(Placed(front, "Arrow", 0, 0), "ui_icon_scroll", 44, 44, 2);
    frontArrow.SetFlipX(true);
    strip.ScrollToFrontButton = &front.AddComponent<QMViewController::QMButton>();
    strip.ScrollToFrontButton->AddOnClick([&strip] { strip.ScrollToFront(); });

    Engine::GameObject& end = Anchored(object, "ScrollToEndButton", Side::Bottom, 300, 56);
    Picture(end, "ui_main_button_small", 76, 76, 1);
    Picture(Placed(end, "Arrow", 0, 0), "ui_icon_scroll", 44, 44, 2);
    strip.ScrollToEndButton = &end.AddComponent<QMViewController::QMButton>();
    strip.ScrollToEndButton->AddOnClick([&strip] { strip.ScrollToEnd(); });

    Engine::GameObject& lock = Anchored(object, "ScrollLock", Side::BottomRight, -112, 200);
    Picture(lock, "ui_main_button_small", 76, 76, 1);
    auto& toggle = lock.AddComponent<ToggleButton>();
    Engine::GameObject& locked = Placed(lock, "On", 0, 2);
    Picture(locked, "ui_icon_lock", 44, 44, 2);
    Engine::GameObject& unlocked = Placed(lock, "Off", 0, 2);
    Picture(unlocked, "ui_icon_unlock", 44, 44, 2);
    toggle.On = &locked;
    toggle.Off = &unlocked;
    toggle.Toggle(false);
    toggle.SetCallback([&strip](bool) { strip.ScrollLock(); });
    lock.AddComponent<QMViewController::QMButton>().AddOnClick([&toggle] { toggle.Touch(); });
    Engine::GameObject& caption = Placed(lock, "ScrollLockLabel", 0, -46);
    outlinedText(caption, "Caption", 0, 0, "TownScrollLock", 18, Cream, 3);
    strip.ScrollLockLabel = &caption;

    Engine::GameObject& hint = Anchored(root, "ScrollHint", Side::Right, -70, 0);
    Picture(hint, "ui_main_hint_arrow", 72, 72, 1);
    strip.ScrollHint = &hint.AddComponent<IndicateArrow>();
}

} // namespace

InGamePanel& BuildTownPanels(Engine::Scene& scene)
{
    RegisterTownPopups();
    Engine::GameObject& root = scene.CreateObject("TownPanels");
    root.AddComponent<UI::Panel>().SetRenderOrder(PanelsRenderOrder);
    auto& strip = Child(root, "InGamePanel").AddComponent<InGamePanel>();
    wallet(root);
    buttons(root, strip);
    stripControls(root, strip);
    return strip;
}

} // namespace View

#include "town/panel/EditPopup.h"

#include <string>

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/InGamePanel.h"
#include "town/view/DecorationViewController.h"

namespace View {
namespace {

using namespace WidgetKit;

constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour White{1, 1, 1, 1};
constexpr UI::Colour Shadow{0.17f, 0.11f, 0.05f, 0.85f};
constexpr const char* PlaneIcons[] = {"ui_icon_plane_front", "ui_icon_plane_back", "ui_icon_plane_sky"};
constexpr const char* PlaneKeys[] = {"EditPlaneFront", "EditPlaneBack", "EditPlaneSky"};
constexpr float Columns[] = {-250, 0, 250};

DecorationViewController* decorationView()
{
    Engine::GameObject* object = Engine::FindObjectByName("DecorationViewController");
    return object != nullptr ? object->GetComponent<DecorationViewController>() : nullptr;
}

// A tile with an icon over its caption, drawn dark under light so it reads on every tile colour.
void tile(Engine::GameObject& body, const std::string& name, float x, float y, const std::string& sprite,
    const std::string& icon, const std::string& key, std::function<void()> press)
{
    Engine::GameObject& object = Placed(body, name, x, y);
    Picture(object, sprite, 220, 124, 3);
    Picture(Placed(object, "Icon", 0, 16), icon, 64, 64, 4);
    Text(Placed(object, "CaptionShadow", 0, -38), key, 24, Shadow, 5);
    Text(Placed(object, "Caption", 0, -36), key, 24, White, 6);
    object.AddComponent<QMViewController::QMButton>().AddOnClick(std::move(press));
}

} // namespace

EditPopup::Mode EditPopup::switchDeco(int plane)
{
    const Model::DecorationModel& model = Model::DecorationModel::Instance();
    return {[&model, plane] { return model.IsSwitching() && model.SwitchingPlane() == plane; },
        [plane] {
            if (DecorationViewController* view = decorationView()) {
                view->decoSwitch(plane);
            }
        },
        {}};
}

EditPopup::Mode EditPopup::sellDeco(int plane)
{
    const Model::DecorationModel& model = Model::DecorationModel::Instance();
    return {[&model, plane] { return model.SellingPlane() == plane; },
        [plane] {
            if (DecorationViewController* view = decorationView()) {
                view->decoSell(plane);
            }
        },
        {PopupEnums::PopupType::YesOrNoPopup}};
}

EditPopup::Mode EditPopup::switchStores()
{
    return {[] { return Model::LandStoreModel::Instance().IsSwitchMode(); },
        [] {
            if (InGamePanel* panel = InGamePanel::Instance()) {
                panel->SwitchStorePosition();
            }
        },
        {}};
}

void EditPopup::DoEdit(Mode mode)
{
    if (IsClosing()) {
        return;
    }
    if (ControllPanel* panel = ControllPanel::Instance()) {
        panel->EditStart(
            [mode] {
                if (mode.isOn()) {
                    mode.toggle();
                }
            },
            mode.ownPopups);
    }
    ClosePopupWithCallBack([mode] {
        if (!mode.isOn()) {
            mode.toggle();
        }
    });
}

void EditPopup::InitializePopup()
{
    StandardSetup();
}

void EditPopup::StartPopup()
{
    Model::TownPromotionLink->ShowBanner(true);
}

void EditPopup::ClosePopup()
{
    PopupBase::ClosePopup();
    Model::TownPromotionLink->ShowBanner(false);
}

void EditPopup::Build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 860, 560, "ui_pref_frame");
    auto& popup = root.AddComponent<EditPopup>();

    PopupPrefabs::AddRibbonTitle(body, 280, "EditTitle");
    PopupPrefabs::AddCloseButton(body, 412, 262, popup, 6);

    using Handler = void (EditPopup::*)();
    const Handler moves[] = {&EditPopup::SwitchFrontButton, &EditPopup::SwitchBackButton, &EditPopup::SwitchSkykButton};
    const Handler sales[] = {&EditPopup::SellFrontButton, &EditPopup::SellBackButton, &EditPopup::SellSkyButton};
    Text(Placed(body, "MoveTitle", 0, 176), "EditMoveTitle", 28, Ink, 3);
    Text(Placed(body, "SellTitle", 0, 8), "EditSellTitle", 28, Ink, 3);
    for (int plane = 0; plane < 3; ++plane) {
        const std::string suffix = std::to_string(plane);
        tile(body, "Switch" + suffix, Columns[plane], 96, "ui_edit_tile_move", PlaneIcons[plane], PlaneKeys[plane],
            [&popup, handler = moves[plane]] { (popup.*handler)(); });
        tile(body, "Sell" + suffix, Columns[plane], -72, "ui_edit_tile_sell", PlaneIcons[plane], PlaneKeys[plane],
            [&popup, handler = sales[plane]] { (popup.*handler)(); });
    }
    Engine::GameObject& stores = Placed(body, "SwitchStore", 0, -202);
    Picture(stores, "ui_edit_store_switch", 460, 96, 3);
    Picture(Placed(stores, "Icon", -170, 2), "ui_store_switch", 64, 64, 4);
    Text(Placed(stores, "CaptionShadow", 30, -1), "EditSwitchStores", 28, Shadow, 5);
    Text(Placed(stores, "Caption", 30, 1), "EditSwitchStores", 28, White, 6);
    stores.AddComponent<QMViewController::QMButton>().AddOnClick([&popup] { popup.SwitchStoreButton(); });
}

} // namespace View

/*
 * Lets the player choose a town edit: switching or selling decorations on one of three planes, or
 * switching stores. Each choice is a Mode made of a test, a toggle and the popup kinds it opens
 * itself. DoEdit gives the control panel a handler that turns the mode off, then closes this popup
 * and turns the mode on once it has closed.
 */
#include "town/panel/EditPopup.h"

#include <string>

#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"
#include "town/panel/ControllPanel.h"
#include "town/panel/InGamePanel.h"
#include "town/view/DecorationViewController.h"

namespace View {
namespace {

DecorationViewController* decorationView()
{
    // Searched for at each use, so a stored mode holds no pointer to a view that may be gone;
    // without a view the toggle does nothing.
    Engine::GameObject* object = Engine::FindObjectByName("DecorationViewController");
    return object != nullptr ? object->GetComponent<DecorationViewController>() : nullptr;
}

} // namespace

EditPopup::Mode EditPopup::switchDeco(int plane)
{
    const Model::DecorationModel& model = Model::DecorationModel::Instance();
    // On only for its own plane: while plane 1 is being switched, the modes for planes 0 and 2
    // read as off. The model is held by reference, so it must outlive the handler that the panel
    // keeps.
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
    // A second press during closing would otherwise replace the handler and queue another mode.
    if (IsClosing()) {
        return;
    }
    if (ControllPanel* panel = ControllPanel::Instance()) {
        // Must come before the close below, so that this popup counts as older than the edit.
        // Without a panel the mode still starts.
        panel->EditStart(
            [mode] {
                // The mode may have ended by itself already; toggling it then would start it
                // again.
                if (mode.isOn()) {
                    mode.toggle();
                }
            },
            mode.ownPopups);
    }
    ClosePopupWithCallBack([mode] {
        // The test keeps a mode that is already on from being toggled off.
        if (!mode.isOn()) {
            mode.toggle();
        }
    });
}

void EditPopup::InitializePopup()
{
    StandardSetup();
    using Handler = void (EditPopup::*)();
    constexpr Handler moves[]
        = {&EditPopup::SwitchFrontButton, &EditPopup::SwitchBackButton, &EditPopup::SwitchSkykButton};
    constexpr Handler sales[] = {&EditPopup::SellFrontButton, &EditPopup::SellBackButton, &EditPopup::SellSkyButton};
    // The plane number picks both the button name and the handler: plane 1 binds "Body/Switch1" to
    // SwitchBackButton and "Body/Sell1" to SellBackButton, so the array order must match the
    // layout's numbering.
    for (int plane = 0; plane < 3; ++plane) {
        const std::string suffix = std::to_string(plane);
        UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/Switch" + suffix)
            .AddOnClick([this, handler = moves[plane]] { (this->*handler)(); });
        UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/Sell" + suffix)
            .AddOnClick([this, handler = sales[plane]] { (this->*handler)(); });
    }
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/SwitchStore").AddOnClick([this] { SwitchStoreButton(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
}

void EditPopup::StartPopup()
{
    // Brings the strip in; ClosePopup takes it out again.
    Model::TownPromotionLink->ShowBanner(true);
}

void EditPopup::ClosePopup()
{
    PopupBase::ClosePopup();
    Model::TownPromotionLink->ShowBanner(false);
}

} // namespace View

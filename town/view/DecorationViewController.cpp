/*
 * Turns the edit buttons into mode changes of the decoration model and makes the town follow: time
 * scale 0 and hidden stores during a mode, scale 1 and visible stores after it. It is known to the
 * model from Start until OnDestroy. m_curSwitchingPlane remembers the plane of the last mode
 * begun, so that the buy button can end a switch.
 */
#include "town/view/DecorationViewController.h"

#include "engine/Time.h"
#include "shell/popup/PopupManager.h"
#include "town/DecorationModel.h"
#include "town/LandStoreModel.h"
#include "town/view/TownStrip.h"

namespace View {
namespace {

void hideStores(bool hide)
{
    // Without a strip there is nothing to hide.
    if (TownStrip* strip = TownStrip::Instance()) {
        strip->HideAllStores(hide);
    }
}

} // namespace

void DecorationViewController::Start()
{
    Model::DecorationModel::Instance().SetViewController(this);
}

void DecorationViewController::OnDestroy()
{
    Model::DecorationModel::Instance().SetViewController(nullptr);
}

bool DecorationViewController::IsPlacing() const
{
    return Model::DecorationModel::Instance().IsPlacing();
}

void DecorationViewController::PurchaseDecorationButton()
{
    if (Model::LandStoreModel::Instance().IsSwitchMode()) {
        return;
    }
    Model::DecorationModel& model = Model::DecorationModel::Instance();
    // While placing, the same button cancels instead of opening the shop again.
    if (model.IsPlacing()) {
        model.CancelPlacingMode();
        return;
    }
    // A switch is ended on the plane where it began, and time and stores are restored before the
    // popup opens.
    if (model.IsSwitching()) {
        model.testAndChangeSwitchMode(m_curSwitchingPlane);
        modeChanged(true);
    }
    PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::PurchaseDecorationItemPopup, PopupEnums::PopupAddType::Overlap);
}

void DecorationViewController::modeChanged(bool ended)
{
    Engine::Time::SetTimeScale(ended ? 1.0f : 0.0f);
    hideStores(!ended);
}

void DecorationViewController::decoSwitch(int plane)
{
    if (IsPlacing()) {
        return;
    }
    // False means the mode has just begun, and only then is the plane remembered.
    const bool ended = Model::DecorationModel::Instance().testAndChangeSwitchMode(plane);
    if (!ended) {
        m_curSwitchingPlane = plane;
    }
    modeChanged(ended);
}

void DecorationViewController::decoSell(int plane)
{
    if (IsPlacing()) {
        return;
    }
    const bool ended = Model::DecorationModel::Instance().testAndSetSellMode(plane);
    if (!ended) {
        m_curSwitchingPlane = plane;
    }
    modeChanged(ended);
}

void DecorationViewController::SetPlacingMode(bool placing)
{
    hideStores(placing);
    Engine::Time::SetTimeScale(placing ? 0.0f : 1.0f);
}

} // namespace View

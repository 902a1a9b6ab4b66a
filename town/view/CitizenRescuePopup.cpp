/*
 * Shows a rescued citizen and the reward it brings, replacing a rescue popup that is still open.
 * Show leaves the citizen's number in the static RescuedCitizen before the popup is made, because
 * the creation call carries no such argument, and StartPopup reads it back. A weak reference to
 * the popup started last serves both Open and the replacement.
 */
#include "town/view/CitizenRescuePopup.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"
#include "town/CitizenModel.h"

namespace View {
namespace {

Engine::WeakRef<CitizenRescuePopup> s_prevPopup;

} // namespace

void CitizenRescuePopup::RegisterPrefab()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::CitizenRescuePopup),
        [](Engine::GameObject& root) { root.AddComponent<CitizenRescuePopup>(); });
}

CitizenRescuePopup* CitizenRescuePopup::Open()
{
    return s_prevPopup.Get();
}

CitizenRescuePopup* CitizenRescuePopup::Show(int citizen)
{
    RescuedCitizen = citizen;
    Engine::GameObject* made = PopupManager::instance().CreatePopup(
        PopupEnums::PopupType::CitizenRescuePopup, PopupEnums::PopupAddType::Overlap);
    // The object belongs to the popup manager's side; callers get a plain pointer and must expect
    // null.
    return made != nullptr ? made->GetComponent<CitizenRescuePopup>() : nullptr;
}

void CitizenRescuePopup::CreateInit()
{
    // One celebration at a time: a rescue popup still open gives way to the new one.
    if (CitizenRescuePopup* previous = s_prevPopup.Get(); previous != nullptr && previous != this) {
        previous->ClosePopup();
    }
}

void CitizenRescuePopup::InitializePopup()
{
    StandardSetup();
    AnimationPosition = &UI::Layout::BindObject(*this, "Body/AnimationPosition");
    Rewards = &UI::Layout::Bind<UI::Label>(*this, "Body/Rewards");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/OkButton").AddOnClick([this] { ClosePopup(); });
}

void CitizenRescuePopup::StartPopup()
{
    // Recorded only now, so that CreateInit could still find the former popup here and close it.
    s_prevPopup = Engine::WeakRef<CitizenRescuePopup>(this);
    // The figure stands under AnimationPosition, so InitializePopup must have bound it first.
    Citizen.Stand(*AnimationPosition, {"Citizen", std::string(Model::CitizenModel::CitizenSkin(RescuedCitizen))},
        {0.9f, PopupFigure::CharacterLayer});
    const Model::CitizenModel& model = Model::CitizenModel::Instance();
    // The floor is read when the popup starts, not when Show is called, so the amount follows the
    // floor of that moment.
    const int floor = Model::CommonStatus::DungeonFloor(0)->Value();
    Rewards->SetText(Model::TextManager::Instance().Get(RewardKey,
        {model.KidnapedCitizenReward(floor), Model::CommonHeader::Instance().CitizenRescueTouchGoldBonus.Value()}));
}

} // namespace View

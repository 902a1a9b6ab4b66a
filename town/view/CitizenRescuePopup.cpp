#include "town/view/CitizenRescuePopup.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"
#include "town/CitizenModel.h"

namespace View {
namespace {

Engine::WeakRef<CitizenRescuePopup> s_prevPopup;

constexpr UI::Colour Ink{0.29f, 0.2f, 0.06f, 1};

void build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, 640, 460);
    auto& popup = root.AddComponent<CitizenRescuePopup>();
    popup.AnimationPosition = &PopupPrefabs::Child(body, "AnimationPosition");
    popup.AnimationPosition->GetTransform().SetLocalPosition({0, -40, 0});
    popup.Rewards = &PopupPrefabs::AddLabel(body, "Rewards", 30, Ink, 560);
    popup.Rewards->GetTransform().SetLocalPosition({0, 150, 0});
    PopupPrefabs::AddButton(body, "OkButton", PopupPrefabs::ConfirmButtonSprite, 0, -170, "PopupOK", false,
        [&popup] { popup.ClosePopup(); });
}

} // namespace

void CitizenRescuePopup::RegisterPrefab()
{
    WidgetKit::RegisterOnce(PopupEnums::PopupPath(PopupEnums::PopupType::CitizenRescuePopup), build);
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
}

void CitizenRescuePopup::StartPopup()
{
    s_prevPopup = Engine::WeakRef<CitizenRescuePopup>(this);
    Citizen.Stand(*AnimationPosition, {"Citizen", std::string(Model::CitizenModel::CitizenSkin(RescuedCitizen))},
        {0.9f, PopupFigure::CharacterLayer});
    const Model::CitizenModel& model = Model::CitizenModel::Instance();
    const int floor = Model::CommonStatus::DungeonFloor(0)->Value();
    Rewards->SetText(Model::TextManager::Instance().Get(RewardKey,
        {model.KidnapedCitizenReward(floor), Model::CommonHeader::Instance().CitizenRescueTouchGoldBonus.Value()}));
}

} // namespace View

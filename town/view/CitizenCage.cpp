#include "town/view/CitizenCage.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/CitizenModel.h"
#include "town/view/CitizenRescuePopup.h"
#include "town/view/TownArt.h"

namespace View {
namespace {

Engine::WeakRef<CitizenCage> s_instance;

constexpr UI::Colour Ink{0.2f, 0.15f, 0.1f, 1};

} // namespace

CitizenCage* CitizenCage::Instance()
{
    return s_instance.Get();
}

CitizenCage& CitizenCage::Build(Engine::GameObject& parent)
{
    Engine::GameObject& root = PopupPrefabs::Child(parent, "CitizenCage");
    root.SetActive(false);
    auto& cage = root.AddComponent<CitizenCage>();
    Engine::GameObject& figure = PopupPrefabs::Child(root, "Kidnapee");
    auto& anim = figure.AddComponent<Skeletal::SkeletonAnimation>();
    anim.SetSkeleton("Citizen");
    anim.SetPivot({0.5f, 0});
    anim.SetAnimation("waiting", true);
    anim.SetDepth(2);
    cage.Kidnapee = &anim;
    auto& bars = PopupPrefabs::Child(root, "Bars").AddComponent<UI::Sprite>();
    bars.SetAtlas(TownArt::Atlas);
    bars.SetSpriteName("citizen_cage");
    bars.MakePixelPerfect();
    bars.SetPivot({0.5f, 0});
    bars.GetTransform().SetLocalPosition({0, -12, 0});
    bars.SetDepth(3);
    Engine::GameObject& balloon = PopupPrefabs::Child(root, "MessageBallon");
    balloon.GetTransform().SetLocalPosition({0, 190, 0});
    auto& picture = balloon.AddComponent<UI::Sprite>();
    picture.SetSpriteName("ui_balloon_talk");
    picture.MakePixelPerfect();
    picture.SetDepth(4);
    cage.Message = &PopupPrefabs::AddLabel(balloon, "Message", 18, Ink, 170);
    cage.Message->SetDepth(5);
    cage.Message->GetTransform().SetLocalPosition({0, 8, 0});
    cage.MessageBallon = &balloon;
    balloon.SetActive(false);
    cage.RescueWave = &PopupPrefabs::AddLabel(root, "RescueWave", 22, UI::Colour::White(), 220);
    cage.RescueWave->GetTransform().SetLocalPosition({0, -34, 0});
    cage.RescueWave->SetDepth(5);
    root.SetActive(true);
    return cage;
}

void CitizenCage::Start()
{
    s_instance = Engine::WeakRef<CitizenCage>(this);
    m_kidnappedCitizen = -1;
    if (SetKidnapee()) {
        StartRoutine(balloons());
    }
    Model::TextManager::Instance().AddTranslator(TranslatorId, *this);
}

void CitizenCage::OnDestroy()
{
    Model::TextManager::Instance().RemoveTranslator(TranslatorId);
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

bool CitizenCage::SetKidnapee()
{
    if (Model::CommonStatus::Instance().IsDungeonCleared()) {
        Owner().SetActive(false);
        return false;
    }
    Model::CitizenModel& model = Model::CitizenModel::Instance();
    const int captive = model.CurrentKidnapedCitizen();
    if (captive == m_kidnappedCitizen) {
        return true;
    }
    if (m_kidnappedCitizen != -1) {
        if (PopupManager::CurrentPopups() == 0) {
            CitizenRescuePopup::Show(m_kidnappedCitizen);
        }
        model.RescueKidnapedCitizen();
    }
    m_kidnappedCitizen = captive;
    ApplyTranslate();
    Kidnapee->SetSkin(std::string(Model::CitizenModel::CitizenSkin(captive)));
    return true;
}

void CitizenCage::ApplyTranslate()
{
    RescueWave->SetText(
        Model::TextManager::Instance().Get(FloorKey, Model::CitizenModel::Instance().CurrentKidnapedCitizenRescueWave()));
}

Engine::Routine CitizenCage::balloons()
{
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    for (;;) {
        const int captive = m_kidnappedCitizen;
        Message->SetText(Model::CitizenModel::Instance().RandomMessageForKidnappedCitizen());
        MessageBallon->SetActive(true);
        auto left = static_cast<float>(header.CitizenMessageShowing.Value());
        while (left > 0 && captive == m_kidnappedCitizen) {
            co_await Engine::NextFrame();
            left -= Engine::Time::DeltaTime();
        }
        MessageBallon->SetActive(false);
        co_await Engine::WaitForSeconds(static_cast<float>(header.CitizenMessageWaiting.Value()));
    }
}

} // namespace View

/*
 * Shows the citizen now held captive in a cage, with the wave that frees them and a balloon that
 * comes and goes. SetKidnapee compares the model's captive with the one on display; a change means
 * the one on display was rescued, so it reports that and puts the next one in. The balloon routine
 * watches the same field and cuts its message short when the captive changes. Text that depends on
 * the language is set in ApplyTranslate.
 */
#include "town/view/CitizenCage.h"

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/WeakRef.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "shell/popup/PopupManager.h"
#include "town/CitizenModel.h"
#include "town/view/CitizenRescuePopup.h"

namespace View {
namespace {

Engine::WeakRef<CitizenCage> s_instance;

} // namespace

CitizenCage* CitizenCage::Instance()
{
    return s_instance.Get();
}

void CitizenCage::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<CitizenCage>(); });
}

CitizenCage& CitizenCage::Build(Engine::GameObject& parent)
{
    RegisterPrefab();
    Engine::GameObject& cage = Engine::Resources::LoadPrefab(PrefabPath)->Instantiate(&parent.GetTransform());
    return *cage.GetComponent<CitizenCage>();
}

void CitizenCage::Awake()
{
    Kidnapee = &UI::Layout::Bind<Skeletal::SkeletonAnimation>(*this, "Kidnapee");
    MessageBallon = &UI::Layout::Bind<UI::Sprite>(*this, "MessageBallon").Owner();
    Message = &UI::Layout::Bind<UI::Label>(*this, "MessageBallon/Message");
    RescueWave = &UI::Layout::Bind<UI::Label>(*this, "RescueWave");
}

void CitizenCage::Start()
{
    s_instance = Engine::WeakRef<CitizenCage>(this);
    // No captive on display yet, so the first SetKidnapee fills the cage without reporting a
    // rescue.
    m_kidnappedCitizen = -1;
    if (SetKidnapee()) {
        StartRoutine(balloons());
    }
    Model::TextManager::Instance().AddTranslator(TranslatorId, *this);
}

void CitizenCage::OnDestroy()
{
    Model::TextManager::Instance().RemoveTranslator(TranslatorId);
    // Another cage may have taken the reference since; it is cleared just when it still points
    // here.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

bool CitizenCage::SetKidnapee()
{
    // Once the dungeon is cleared the cage is switched off, and false tells Start not to begin the
    // balloons.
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
        // The popup is skipped while another is open, but the rescue is passed to the model either
        // way. If the display holds 3 and the model now says 4, the popup is for 3 and the cage
        // then takes 4.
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
    // Reads the wave from the model anew, so it serves both a new captive and a change of
    // language.
    RescueWave->SetText(Model::TextManager::Instance().Get(
        FloorKey, Model::CitizenModel::Instance().CurrentKidnapedCitizenRescueWave()));
}

Engine::Routine CitizenCage::balloons()
{
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    for (;;) {
        // A copy to compare with, so a change of captive during the countdown can be noticed.
        const int captive = m_kidnappedCitizen;
        Message->SetText(Model::CitizenModel::Instance().RandomMessageForKidnappedCitizen());
        MessageBallon->SetActive(true);
        auto left = static_cast<float>(header.CitizenMessageShowing.Value());
        while (left > 0 && captive == m_kidnappedCitizen) {
            co_await Engine::NextFrame();
            left -= Engine::Time::DeltaTime();
        }
        // Reached when the time runs out or the captive changes; in both cases the pause follows
        // before a new message is drawn.
        MessageBallon->SetActive(false);
        co_await Engine::WaitForSeconds(static_cast<float>(header.CitizenMessageWaiting.Value()));
    }
}

} // namespace View

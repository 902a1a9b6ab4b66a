/*
 * Keeps a badge on the town panel while an achievement reward can be taken. Each fixed update
 * first makes sure the badges are attached, then hides the one not in use and sets the other from
 * the model's AnyReady. The badges are held by weak references, so when they are destroyed with
 * their panel the next update can attach new ones.
 */
#include "services/achievement/AchievementViewController.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "services/achievement/AchievementModel.h"
#include "town/panel/ControllPanel.h"

namespace View {
namespace {

Engine::GameObject* badgeOn(Engine::GameObject* button)
{
    // A missing button gives a null badge, which show() passes over, so the panel can do without a
    // flip button.
    if (button == nullptr) {
        return nullptr;
    }
    Engine::GameObject& badge = Engine::Resources::LoadPrefab(AchievementViewController::NotiPath)
                                    ->Instantiate(&button->GetTransform());
    badge.SetActive(false);
    return &badge;
}

void show(Engine::GameObject* badge, bool shown)
{
    // Runs at each fixed update, so the active state is set only when it changes.
    if (badge != nullptr && badge->ActiveSelf() != shown) {
        badge->SetActive(shown);
    }
}

} // namespace

void AchievementViewController::RegisterPrefab()
{
    Layout::Register(NotiPath);
}

void AchievementViewController::Build(Engine::Scene& scene)
{
    RegisterPrefab();
    scene.CreateObject("AchievementViewController").AddComponent<AchievementViewController>();
}

bool AchievementViewController::attach()
{
    if (m_noti.Get() != nullptr) {
        return true;
    }
    ControllPanel* panel = ControllPanel::Instance();
    // The panel may not be there yet; FixedUpdate simply tries again next time.
    if (panel == nullptr || panel->AchieveButton == nullptr) {
        return false;
    }
    m_noti = Engine::WeakRef<Engine::GameObject>(badgeOn(panel->AchieveButton));
    m_notiForFlipped = Engine::WeakRef<Engine::GameObject>(badgeOn(panel->FlipButton));
    return true;
}

void AchievementViewController::FixedUpdate()
{
    if (!attach()) {
        return;
    }
    const bool shown = ControllPanel::ButtonShowing();
    Engine::GameObject* inUse = shown ? Noti() : NotiForFlipped();
    // The idle badge is hidden before the other is set, so folding the buttons moves the badge and
    // does not leave two showing.
    show(shown ? NotiForFlipped() : Noti(), false);
    show(inUse, Model::AchievementModel::Instance().AnyReady());
}

} // namespace View

/*
 * Runs the prompt as a state machine over ReviewInduce: the static entry points write the state,
 * and the live controller's LateUpdate reacts by thanking or retiring. Popup sets Asked and ask()
 * moves on to QuestionShown; two positive answers lead to StorePageOpened, and the thanks to Done.
 * The state lives outside the object, so a controller that starts at StorePageOpened still gives
 * the thanks.
 */
#include "services/view/ReviewViewController.h"

#include "data/CommonStatus.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "services/view/ReviewPopup1.h"
#include "services/view/ReviewPopup2.h"
#include "services/view/ReviewPopup3.h"

namespace View {

ReviewViewController* ReviewViewController::m_instance = nullptr;

void ReviewViewController::Build(Engine::Scene& scene)
{
    scene.CreateObject(ObjectName).AddComponent<ReviewViewController>();
}

int ReviewViewController::state()
{
    return Model::CommonStatus::Instance().ReviewInduce.Value();
}

void ReviewViewController::setState(int value)
{
    Model::CommonStatus::Instance().ReviewInduce.SetValue(value);
}

void ReviewViewController::Popup()
{
    if (m_instance == nullptr || state() == Declined) {
        return;
    }
    // Set before the wait because ask() goes on only from Asked. If two calls fall within the
    // delay, the first routine to show the question moves the state on and the second then shows
    // nothing.
    setState(Asked);
    m_instance->StartRoutine(ask());
}

Engine::Routine ReviewViewController::ask()
{
    co_await Engine::WaitForSeconds(AskDelay);
    // An answer meanwhile (the store page from the settings) decides instead.
    if (state() == Asked && ReviewPopup1::Show() != nullptr) {
        setState(QuestionShown);
    }
}

void ReviewViewController::QuestionAnswered(bool yes)
{
    if (yes) {
        ReviewPopup2::Show();
    } else {
        setState(Declined);
    }
}

void ReviewViewController::StoreQuestionAnswered(bool ok)
{
    if (!ok) {
        return;
    }
    setState(StorePageOpened);
    Platform::Device::Instance().OpenStoreLink(StoreLink());
}

void ReviewViewController::ThanksShown()
{
    setState(Done);
}

std::string ReviewViewController::StoreLink()
{
    return "market://details?id=" + Platform::Settings::Instance().GetString(PackageIdSetting);
}

void ReviewViewController::Start()
{
    m_instance = this;
    waitingReward = false;
    if (state() == Declined || state() == Done) {
        retire();
    }
}

void ReviewViewController::LateUpdate()
{
    const int now = state();
    // The state stays at StorePageOpened during the thanks delay; without the flag each frame
    // would start another thank().
    if (now == StorePageOpened && !waitingReward) {
        waitingReward = true;
        StartRoutine(thank());
    } else if (now == Declined || now == Done) {
        retire();
    }
}

Engine::Routine ReviewViewController::thank()
{
    co_await Engine::WaitForSeconds(ThanksDelay);
    // No state is written here: the popup calls ThanksShown itself when it starts.
    Popup::ReviewPopup3::Show();
}

void ReviewViewController::retire()
{
    // Another controller may have taken over m_instance in its Start, so only its own entry is
    // cleared.
    if (m_instance == this) {
        m_instance = nullptr;
    }
    SetEnabled(false);
    if (Owner().Name() == ObjectName) {
        Owner().Destroy();
    }
}

void ReviewViewController::OnDestroy()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View

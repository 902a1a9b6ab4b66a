/*
 * Asks one question at a time and runs the handler of the button pressed first. Show returns the
 * open popup or makes one, and Setup then gives it its text and handlers.
 */
#include "tower/view/BattleTowerYesOrNoPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"

namespace View {

BattleTowerYesOrNoPopup* BattleTowerYesOrNoPopup::m_instance = nullptr;

void BattleTowerYesOrNoPopup::RegisterTemplate()
{
    RegisterAs<BattleTowerYesOrNoPopup>(PrefabPath);
}

BattleTowerYesOrNoPopup* BattleTowerYesOrNoPopup::Show()
{
    // A second caller gets the same popup, and its Setup replaces the earlier text and both
    // handlers.
    if (m_instance != nullptr) {
        return m_instance;
    }
    Engine::GameObject* view = Make(PrefabPath, ParentName);
    m_instance = view != nullptr ? view->GetComponent<BattleTowerYesOrNoPopup>() : nullptr;
    return m_instance;
}

void BattleTowerYesOrNoPopup::Awake()
{
    PackageViewBase::Awake();
    using UI::Layout::Bind;
    Message = &Bind<UI::Label>(*this, "Body/Message");
    Bind<QMViewController::QMButton>(*this, "Body/YesButton").AddOnClick([this] { Yes(); });
    Bind<QMViewController::QMButton>(*this, "Body/NoButton").AddOnClick([this] { No(); });
}

void BattleTowerYesOrNoPopup::Setup(const std::string& message, Handler yes, Handler no)
{
    Message->SetText(message);
    m_yesHandler = std::move(yes);
    m_noHandler = std::move(no);
}

void BattleTowerYesOrNoPopup::Yes()
{
    answer(m_yesHandler);
}

void BattleTowerYesOrNoPopup::No()
{
    answer(m_noHandler);
}

void BattleTowerYesOrNoPopup::answer(Handler& chosen)
{
    // A second tap lands while the popup fades out: the question was answered already.
    if (IsClosing()) {
        return;
    }
    // chosen refers to one of the two members cleared below, so the handler is moved out before
    // that.
    Handler action = std::move(chosen);
    m_yesHandler = nullptr;
    m_noHandler = nullptr;
    ClosePopup();
    // A handler may be empty: the floor panel passes nullptr for no, which then just closes the
    // popup.
    if (action) {
        action();
    }
}

void BattleTowerYesOrNoPopup::OnClosing()
{
    // Clears only its own entry, so an old popup destroyed late does not drop a newer one.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void BattleTowerYesOrNoPopup::OnDestroy()
{
    OnClosing();
}

} // namespace View

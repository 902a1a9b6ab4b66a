/*
 * Keeps the stack of open popups and takes them from template to removal. CreatePopup and
 * CreateTextPopup make the object; place then either has AddPopupObject stack it at once or starts
 * a routine that waits until the top popup has hidden or closed. A closing popup comes back
 * through DeletePopup, which lets a hidden one below reappear. PopupUseTouchImpossible bars a
 * second CreatePopup until the first has been stacked or has failed. The two depth counters rise
 * with an added popup and must fall with a removed one.
 */
#include "shell/popup/PopupManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Find.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/log/Log.h"
#include "shell/popup/PopupBase.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/popup/TextPopup.h"
#include "shell/settings/SettingsPrefabs.h"

namespace View {
namespace {

using PopupEnums::PopupAddType;
using PopupEnums::PopupType;

// Where a new popup waits until PopupAnimationTypeSetting gives it the start position of its
// animation.
constexpr Engine::Vector3 MadeAt{0, 0, 800};

// Weak, so that a destroyed manager reads as null and Existing searches anew.
Engine::WeakRef<PopupManager>& current()
{
    static Engine::WeakRef<PopupManager> manager;
    return manager;
}

// Until the popup below has finished hiding (or, `deleting`, its close animation), or has gone. A popup that
// is deleted meanwhile (it was closing) also makes room. Made outside the routines: GCC destroys the
// temporaries of a co_await expression twice, which a lambda holding a WeakRef does not survive.
Engine::Wait roomMade(const Engine::WeakRef<PopupBase>& top, bool deleting)
{
    return Engine::WaitUntil([top, deleting] {
        const PopupBase* below = top.Get();
        return below == nullptr || below->m_bDeletePossibleFlag || (!deleting && below->m_bKeepCompleteFlag);
    });
}

} // namespace

int PopupManager::m_currentPopups = 0;

// Makes the manager on first need and keeps it across scene loads. Code that must not create one,
// such as a closing popup, asks Existing instead.
PopupManager& PopupManager::instance()
{
    if (PopupManager* existing = Existing()) {
        return *existing;
    }
    // The manager's own template among the popups'.
    PopupPrefabs::Register();
    Engine::GameObject& object = Engine::Resources::LoadPrefab(TemplatePath)->Instantiate();
    object.DontDestroyOnLoad();
    PopupManager& made = *object.GetComponent<PopupManager>();
    current() = Engine::WeakRef<PopupManager>(&made);
    return made;
}

PopupManager* PopupManager::Existing()
{
    if (PopupManager* live = current().Get()) {
        return live;
    }
    if (PopupManager* found = Engine::FindObjectOfType<PopupManager>()) {
        current() = Engine::WeakRef<PopupManager>(found);
        return found;
    }
    return nullptr;
}

void PopupManager::Awake()
{
    // One manager per run: a count left by an earlier one belongs to popups that are gone with it.
    m_currentPopups = 0;
    SettingsPrefabs::Register();
    Bakcground = &UI::Layout::Bind<UI::Sprite>(*this, "Dim/Bakcground");
    TouchBlockingObject = &UI::Layout::BindObject(*this, "TouchBlockingObject");
    PopupParent = &UI::Layout::BindObject(*this, "PopupParent");
}

void PopupManager::OnDestroy()
{
    // Its popups go with it: no count of them may hold back the views that ask before the next manager is made.
    m_currentPopups = 0;
}

const Engine::Prefab* PopupManager::templateOf(PopupType type)
{
    const auto index = static_cast<std::size_t>(type);
    if (type < PopupType::PurchaseDecorationItemPopup || type >= PopupType::NumberOfPopup) {
        return nullptr;
    }
    // The list grows as far as the kind needs: asking for kind 25 first gives 26 slots. A slot is
    // filled on the first request and reused by later ones.
    if (PopupObjects.size() <= index) {
        PopupObjects.resize(index + 1);
    }
    if (!PopupObjects[index]) {
        PopupObjects[index] = Engine::Resources::LoadPrefab(PopupEnums::PopupPath(type));
    }
    return *PopupObjects[index];
}

// The check for a PopupBase here is what lets AddPopupObject and CreatePopup use the component
// without testing it. The exception ends in the log of the creating method.
Engine::GameObject& PopupManager::instantiate(const Engine::Prefab& prefab)
{
    Engine::GameObject& object = prefab.Instantiate(&PopupParent->GetTransform());
    object.GetTransform().SetLocalPosition(MadeAt);
    if (object.GetComponent<PopupBase>() == nullptr) {
        object.Destroy();
        throw std::runtime_error("its template holds no popup");
    }
    return object;
}

Engine::GameObject* PopupManager::CreatePopup(PopupType type, PopupAddType addType)
{
    // The request is dropped, not queued: the caller gets null and has to ask again.
    if (PopupUseTouchImpossible) {
        return nullptr;
    }
    PopupUseTouchImpossible = true;
    // Dead entries go first, or they would pass for an open popup and the backdrop would not dim.
    prune();
    Creation creation;
    if (PopupList.empty()) {
        startFade(true);
        creation.fadedIn = true;
    }
    Engine::GameObject* made = nullptr;
    try {
        const Engine::Prefab* prefab = templateOf(type);
        if (prefab == nullptr) {
            throw std::runtime_error("no template is registered for it");
        }
        made = &instantiate(*prefab);
        PopupBase& popup = *made->GetComponent<PopupBase>();
        popup.ePopupType = type;
        // m_counted goes with this increment. Whatever takes the popup away clears it while
        // counting down, so that no popup is counted down twice.
        ++m_currentPopups;
        popup.m_counted = true;
        if (!place(*made, addType)) {
            // The popup is not on the stack yet, so this takes DeletePopup's branch that undoes
            // the count and destroys the object.
            DeletePopup(made);
            throw std::runtime_error("the add type adds nothing");
        }
    } catch (const std::exception& e) {
        const std::string name = PopupEnums::PopupTypeName(type);
        Platform::Log::Error("The popup " + (name.empty() ? std::to_string(static_cast<int>(type)) : name)
            + " cannot be made: " + e.what());
        // Opens the gate again, since AddPopupObject, which normally does so, was not reached; a
        // dim begun for this popup is taken back too.
        PopupUseTouchImpossible = false;
        if (creation.fadedIn) {
            stopFade(0);
        }
        return nullptr;
    }
    TouchBlockingObject->SetActive(true);
    // With Push or PrevDelete over an open popup, the returned object is still inactive and not on
    // the stack; the routine adds it later.
    return made;
}

bool PopupManager::place(Engine::GameObject& object, PopupAddType addType)
{
    PopupBase* top = TopPopup();
    // With nothing open there is nothing to hide or replace, so Push and PrevDelete act like
    // Overlap.
    if (addType == PopupAddType::Overlap
        || ((addType == PopupAddType::Push || addType == PopupAddType::PrevDelete) && top == nullptr)) {
        AddPopupObject(object);
        return true;
    }
    if (addType != PopupAddType::Push && addType != PopupAddType::PrevDelete) {
        return false;
    }
    // Out of sight until its turn comes.
    object.SetActive(false);
    // Weak references, because either object may be destroyed during the frames the routine waits.
    const Engine::WeakRef<Engine::GameObject> made(&object);
    const Engine::WeakRef<PopupBase> below(top);
    StartRoutine(addType == PopupAddType::Push ? pushWait(made, below) : replaceWait(made, below));
    return true;
}

void PopupManager::AddPopupObject(Engine::GameObject& object)
{
    PopupBase& popup = *object.GetComponent<PopupBase>();
    object.SetActive(true);
    object.GetTransform().SetParent(&PopupParent->GetTransform());
    object.GetTransform().SetLocalScale({1, 1, 1});
    popup.PopupAnimationTypeSetting();
    // The popup takes the present numbers, which are raised afterwards for the next one, so a
    // later popup gets the higher depth.
    popup.PopupCreateNumber = PopupCreateTotalNumber;
    if (popup.m_Panel != nullptr) {
        popup.m_Panel->SetRenderOrder(PanelDepth);
        popup.m_Panel->SetDepth(PopupCreateTotalPanelDepthNumber);
    }
    PopupCreateTotalNumber += 1;
    PanelDepth += PanelDepthStep;
    PopupCreateTotalPanelDepthNumber += DepthNumberStep;
    PopupList.emplace_back(&object);
    // Releases the appear animation in the popup's LateUpdate, so it must follow
    // PopupAnimationTypeSetting, which sets the tweens' ends.
    popup.m_bSettingComplete = true;
    // Opened before CreateInit, so that a popup may create another from there.
    PopupUseTouchImpossible = false;
    popup.CreateInit();
    if (popup.BackgroundObject != nullptr) {
        popup.BackgroundObject->SetActive(true);
    }
}

// Hides the top popup, which stays on the stack, and adds the new one when that is done. If the
// new one has gone meanwhile, the gate is opened here, as AddPopupObject will not do it.
Engine::Routine PopupManager::pushWait(Engine::WeakRef<Engine::GameObject> made, Engine::WeakRef<PopupBase> top)
{
    if (PopupBase* below = top.Get()) {
        below->KeepAndDeletePopup(false);
    }
    co_await roomMade(top, false);
    if (Engine::GameObject* object = made.Get()) {
        AddPopupObject(*object);
    } else {
        PopupUseTouchImpossible = false;
    }
}

// Like pushWait, but the popup below is removed. It does not go through DeletePopup, which would
// open the gate and bring back a hidden popup further down just before the new one covers it.
Engine::Routine PopupManager::replaceWait(Engine::WeakRef<Engine::GameObject> made, Engine::WeakRef<PopupBase> top)
{
    if (PopupBase* below = top.Get()) {
        below->KeepAndDeletePopup(true);
    }
    co_await roomMade(top, true);
    if (PopupBase* below = top.Get()) {
        // Counted down like any deleted popup, so the depths stay in step with the stack.
        if (below->m_counted) {
            m_currentPopups = std::max(0, m_currentPopups - 1);
            below->m_counted = false;
        }
        removeFromStack(below->Owner());
    }
    if (Engine::GameObject* object = made.Get()) {
        AddPopupObject(*object);
    } else {
        PopupUseTouchImpossible = false;
    }
}

// Lowers the depths only when an entry was found, one step for one entry. PopupCreateTotalNumber
// stays as it is: it numbers the popups in order of creation, not by their place on the stack.
void PopupManager::removeFromStack(Engine::GameObject& object)
{
    const auto found = std::find_if(PopupList.begin(), PopupList.end(),
        [&object](const Engine::WeakRef<Engine::GameObject>& entry) { return entry.Get() == &object; });
    if (found == PopupList.end()) {
        return;
    }
    PopupList.erase(found);
    object.Destroy();
    PanelDepth -= PanelDepthStep;
    PopupCreateTotalPanelDepthNumber -= DepthNumberStep;
}

void PopupManager::DeletePopup(Engine::GameObject* popup)
{
    if (popup == nullptr) {
        return;
    }
    const bool onStack = std::any_of(PopupList.begin(), PopupList.end(),
        [popup](const Engine::WeakRef<Engine::GameObject>& entry) { return entry.Get() == popup; });
    if (!onStack) {
        // Made but never added (its add type added nothing): only its count is undone.
        if (PopupBase* base = popup->GetComponent<PopupBase>();
            base != nullptr && base->m_counted && !base->m_bSettingComplete) {
            m_currentPopups = std::max(0, m_currentPopups - 1);
            base->m_counted = false;
            popup->Destroy();
        }
        return;
    }
    if (PopupBase* base = popup->GetComponent<PopupBase>(); base != nullptr && base->m_counted) {
        m_currentPopups = std::max(0, m_currentPopups - 1);
        base->m_counted = false;
    }
    removeFromStack(*popup);
    prune();
    if (PopupList.empty()) {
        TouchBlockingObject->SetActive(false);
    } else if (PopupBase* top = TopPopup(); top != nullptr && top->m_bKeepCompleteFlag) {
        // Has the popup's next LateUpdate play its appear animation again, which also clears the
        // keep flag. A popup that was merely overlapped was not hidden, has no such flag and is
        // left alone.
        top->m_bShowInit = false;
    }
    PopupUseTouchImpossible = false;
}

void PopupManager::DeleteBackgroundAnimation()
{
    // Called as a popup starts to close, while it is still on the stack: a count of 1 therefore
    // means the last one is going, and the backdrop brightens along with its animation.
    if (PopupOpenCount() == 1) {
        startFade(false);
    }
}

// True tells the caller that the key was used, even if the top popup was closing already and the
// call changed nothing.
bool PopupManager::AndroidBackKeyPopupCheck()
{
    PopupBase* top = TopPopup();
    if (top == nullptr) {
        return false;
    }
    top->ClosePopup();
    return true;
}

void PopupManager::CloseAllPopup()
{
    // Runs over a copy of the stack, bottom to top, so a close that alters the stack does not
    // disturb the loop. The popups leave after their own animations, while the dim is cleared at
    // once below.
    for (PopupBase* popup : OpenPopups()) {
        popup->ClosePopup();
    }
    DeleteBackgroundAnimation();
    stopFade(0);
}

// Hidden, closing and text popups count here as long as they are on the stack; m_currentPopups
// leaves text popups out.
int PopupManager::PopupOpenCount() const
{
    return static_cast<int>(OpenPopups().size());
}

// The depths go back together with the list, because an empty stack has to start from the first
// values.
void PopupManager::PopupReset()
{
    PopupCreateTotalNumber = 0;
    PanelDepth = FirstPanelDepth;
    PopupCreateTotalPanelDepthNumber = FirstDepthNumber;
    PopupList.clear();
    stopFade(0);
}

void PopupManager::ShowEditPopup()
{
    CreatePopup(PopupType::EditPopup, PopupAddType::Overlap);
}

// Unlike CreatePopup, this neither checks nor sets the gate, starts no dim and leaves
// m_currentPopups alone. A failure is logged and the caller is not told.
void PopupManager::CreateTextPopup(const std::string& text, PopupAddType addType)
{
    try {
        const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(PopupPrefabs::TextPopupPath);
        if (prefab == nullptr) {
            throw std::runtime_error("no template is registered for it");
        }
        Engine::GameObject& object = instantiate(*prefab);
        if (TextPopup* popup = object.GetComponent<TextPopup>(); popup != nullptr && popup->TextLabel != nullptr) {
            popup->TextLabel->SetText(text);
        }
        object.SetActive(false);
        if (!place(object, addType)) {
            object.Destroy();
            throw std::runtime_error("the add type adds nothing");
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("The text popup cannot be made: ") + e.what());
    }
}

// Ordered from the bottom of the stack to its top, which TopPopup relies on. Dead entries are
// skipped but stay in the list until prune runs.
std::vector<PopupBase*> PopupManager::OpenPopups() const
{
    std::vector<PopupBase*> open;
    for (const auto& entry : PopupList) {
        if (Engine::GameObject* object = entry.Get()) {
            if (PopupBase* popup = object->GetComponent<PopupBase>()) {
                open.push_back(popup);
            }
        }
    }
    return open;
}

PopupBase* PopupManager::TopPopup() const
{
    const std::vector<PopupBase*> open = OpenPopups();
    return open.empty() ? nullptr : open.back();
}

void PopupManager::prune()
{
    // A popup destroyed behind the manager's back (its scene unloaded) leaves the stack with its depth.
    for (auto it = PopupList.begin(); it != PopupList.end();) {
        if (it->Get() == nullptr) {
            it = PopupList.erase(it);
            PanelDepth -= PanelDepthStep;
            PopupCreateTotalPanelDepthNumber -= DepthNumberStep;
        } else {
            ++it;
        }
    }
}

void PopupManager::startFade(bool fadeIn)
{
    // The running fade has to stop first, or two routines would write the backdrop's alpha in
    // turn.
    StopRoutine(m_fadeRoutine);
    m_fadeRoutine = StartRoutine(BackgroundAction(fadeIn));
}

void PopupManager::stopFade(float alpha)
{
    StopRoutine(m_fadeRoutine);
    m_fadeRoutine = 0;
    Bakcground->SetAlpha(alpha);
}

// Measured in real time, so the dim also moves while the game is paused. A brightening starts from
// DimAlpha, whatever alpha an interrupted fade had reached.
Engine::Routine PopupManager::BackgroundAction(bool active)
{
    Bakcground->Owner().SetActive(true);
    const float start = Engine::Time::RealtimeSinceStartup();
    for (float elapsed = 0; elapsed < DimSeconds; elapsed = Engine::Time::RealtimeSinceStartup() - start) {
        // The factor 4 reaches the full dim after 0.25 s: at 0.125 s it gives half of DimAlpha. It
        // has to change together with DimSeconds.
        const float faded = elapsed * 4 * DimAlpha;
        Bakcground->SetAlpha(active ? faded : DimAlpha - faded);
        co_await Engine::NextFrame();
    }
    // The loop's last step falls short of the end by up to a frame, so the exact value is set
    // here.
    Bakcground->SetAlpha(active ? DimAlpha : 0);
}

} // namespace View

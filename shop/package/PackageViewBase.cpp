/*
 * Makes a package view from its registered template and runs its opening and closing. Awake
 * prepares a scale and an alpha tween, Start plays them forward, and ClosePopup plays them in
 * reverse. The alpha tween's end callback then destroys the object. Derived views must call the
 * base Awake and Start, or there are no tweens to play.
 */
#include "shop/package/PackageViewBase.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/log/Log.h"

namespace View {

void PackageViewBase::registerTemplate(const std::string& path, void (*add)(Engine::GameObject&))
{
    Layout::Register(path, [add](Engine::GameObject& root) {
        // Added before the view component, so the panel is already there when the view wakes.
        root.AddComponent<UI::Panel>().SetRenderOrder(RenderOrder);
        add(root);
    });
}

Engine::GameObject* PackageViewBase::Make(const std::string& path, const std::string& parent)
{
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(path);
    if (prefab == nullptr) {
        Platform::Log::Error("The package view " + path + " cannot be made: no template is registered for it");
        return nullptr;
    }
    Engine::GameObject* holder = Engine::FindObjectByName(parent);
    Engine::GameObject& view = prefab->Instantiate(holder != nullptr ? &holder->GetTransform() : nullptr);
    view.GetTransform().SetLocalScale({1, 1, 1});
    view.GetTransform().SetLocalPosition({});
    return &view;
}

void PackageViewBase::Awake()
{
    Engine::GameObject& body = UI::Layout::Bind<UI::Sprite>(*this, "Body").Owner();
    Tween = &body.AddComponent<UI::TweenScale>();
    Tween->From = {0.8f, 0.8f, 1};
    Tween->To = {1, 1, 1};
    TweenA = &Owner().AddComponent<UI::TweenAlpha>();
    TweenA->From = 0;
    TweenA->To = 1;
    for (UI::Tweener* tween : {static_cast<UI::Tweener*>(Tween), static_cast<UI::Tweener*>(TweenA)}) {
        tween->SetDuration(OpenSeconds);
        // With the game's time scale at zero a scaled tween would stand still, and a closing view
        // would never reach its destruction.
        tween->SetIgnoreTimeScale(true);
    }
    // The callback also fires when the opening ends; the flag tells the two apart.
    TweenA->SetOnFinished([this] {
        if (m_bIsClosing) {
            Owner().Destroy();
        }
    });
}

void PackageViewBase::Start()
{
    Tween->PlayForward();
    TweenA->PlayForward();
}

void PackageViewBase::ClosePopup()
{
    if (m_bIsClosing) {
        return;
    }
    OnClosing();
    // Set before the tweens reverse, so the end callback sees it however soon it comes.
    m_bIsClosing = true;
    Tween->PlayReverse();
    TweenA->PlayReverse();
}

void PackageViewBase::FitByHeight(UI::Sprite& picture, int height)
{
    picture.MakePixelPerfect();
    // A picture without height has no aspect; returning here avoids a division by zero.
    if (picture.Height() <= 0) {
        return;
    }
    const double aspect = static_cast<double>(picture.Width()) / picture.Height();
    // The width is cut to a whole number: a 90 by 80 sprite fitted to height 100 has aspect 1.125
    // and becomes 112 by 100.
    picture.SetDimensions(static_cast<int>(height * aspect), height);
}

} // namespace View

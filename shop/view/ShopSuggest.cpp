/*
 * Slides a shop suggestion into the town and takes it away again. Build puts the object in the
 * scene, Awake binds its parts, and the static Show starts the one slide through sInstance.
 * LateUpdate then times the stay and plays the tween backwards, and FinishTween, called at the end
 * of both slides, tells them apart by m_appeared.
 */
#include "shop/view/ShopSuggest.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/random/Random.h"
#include "shell/popup/PopupManager.h"
#include "shop/link/IShopViewsLink.h"
#include "shop/view/ShopPopup.h"

namespace View {
namespace {

constexpr const char* TemplatePath = "Prefab/Panel/ShopSuggest";
// Above the town's panels and buttons, below the popups.
constexpr int RenderOrder = 3000;

} // namespace

void ShopSuggest::RegisterTemplate()
{
    Layout::Register(TemplatePath, [](Engine::GameObject& root) { root.AddComponent<ShopSuggest>(); });
}

void ShopSuggest::Build(Engine::Scene& scene)
{
    RegisterTemplate();
    Engine::GameObject& root = scene.CreateObject("ShopSuggestRoot");
    root.AddComponent<UI::Panel>().SetRenderOrder(RenderOrder);
    if (const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(TemplatePath)) {
        prefab->Instantiate(&root.GetTransform()).SetName("ShopSuggest");
    }
}

void ShopSuggest::Awake()
{
    sInstance = this;
    // The flag is static and outlives the scene, so each newly made suggestion has to clear it.
    wasShown = false;
    using UI::Layout::Bind;
    m_holder = &Bind<UI::Widget>(*this, "Holder").Owner();
    auto& panel = Bind<QMViewController::QMButton>(*this, "Holder/PanelSprite");
    panel.AddOnClick([this] { Touch(); });
    m_tween = &Bind<UI::TweenPosition>(*this, "Holder/PanelSprite");
    m_tween->SetOnFinished([this] { FinishTween(); });
    m_collider = &Bind<UI::BoxCollider>(*this, "Holder/PanelSprite");
    // Taps are not taken until the slide in has finished; FinishTween switches the collider on.
    m_collider->SetEnabled(false);
}

void ShopSuggest::OnDestroy()
{
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

bool ShopSuggest::CanShowShop()
{
    const PopupManager* popups = PopupManager::Existing();
    // No popup manager yet counts as no popup open.
    return (popups == nullptr || popups->PopupOpenCount() == 0) && !Model::ShopViewsLink->IsPackageViewOpen();
}

bool ShopSuggest::CanShow()
{
    return !wasShown && CanShowShop();
}

void ShopSuggest::Show()
{
    if (sInstance == nullptr || !CanShow()) {
        return;
    }
    wasShown = true;
    sInstance->slideIn();
}

void ShopSuggest::slideIn()
{
    m_holder->SetActive(true);
    Engine::Transform& panel = m_tween->Owner().GetTransform();
    m_tween->From = panel.LocalPosition();
    // The slide goes left by SlideDistance: from x 500 the panel ends at 40, with y and z kept.
    m_tween->To = {m_tween->From.x - SlideDistance, m_tween->From.y, m_tween->From.z};
    m_tween->ResetToBeginning();
    m_tween->PlayForward();
    // The time runs from the start of the slide, so ShownSeconds includes the slide in.
    m_spendTime = 0;
    m_shown = true;
}

void ShopSuggest::LateUpdate()
{
    if (!m_shown) {
        return;
    }
    m_spendTime += Engine::Time::DeltaTime();
    if (m_spendTime >= ShownSeconds) {
        m_tween->PlayReverse();
        // Slides back once.
        m_spendTime = -100000;
    }
}

void ShopSuggest::FinishTween()
{
    if (!m_appeared) {
        m_appeared = true;
        m_collider->SetEnabled(true);
        return;
    }
    // The second finish is that of the slide back.
    Owner().Destroy();
}

void ShopSuggest::Touch()
{
    if (!CanShowShop()) {
        return;
    }
    ShopPopup::Show(Platform::Random::Instance().Range(0, ShopPopup::Tabs));
}

} // namespace View

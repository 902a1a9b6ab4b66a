/*
 * Shows a fading strip that advertises one of the promoted titles and opens its store link on a
 * touch. Build puts the prefab into the scene, Awake binds its children and Start publishes the
 * object in m_instance, which the static Show and Hide go through, so a Show before Start does
 * nothing. show() draws a title into m_type and TouchBanner reads the same field, so picture and
 * link agree.
 */
#include "shop/promotion/Banner.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/text/LocaleManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "shell/link/IShellRankingsLink.h"
#include "shop/promotion/PromotedTitles.h"

namespace View {
namespace {

using Lang = Model::SupportedLanguages;

std::string logoOfTitle1(Lang lang)
{
    switch (lang) {
    case Lang::Korean:
        return "ui_promo_strip_logo1_kr";
    case Lang::Japanese:
        return "ui_promo_strip_logo1_jp";
    case Lang::CN_Simplified:
    case Lang::CN_Traditional:
        return "ui_promo_strip_logo1_cn";
    default:
        return "ui_promo_strip_logo1_en";
    }
}

} // namespace

Banner* Banner::m_instance = nullptr;

void Banner::RegisterTemplate()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<Banner>(); });
}

void Banner::Build(Engine::Transform& parent)
{
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(PrefabPath);
    if (prefab == nullptr) {
        Platform::Log::Error("The promotion strip cannot be made: no template is registered for it");
        return;
    }
    prefab->Instantiate(&parent);
}

void Banner::Awake()
{
    // Each of Strip/Banner0 to Strip/Banner2 carries both a sprite and a button, so the same path
    // is bound twice. Its number is the title type that show() compares with m_type.
    for (int i = 0; i < NumberOfTitles; ++i) {
        const std::string path = "Strip/Banner" + std::to_string(i);
        Banners[static_cast<std::size_t>(i)] = &UI::Layout::Bind<UI::Sprite>(*this, path).Owner();
        UI::Layout::Bind<QMViewController::QMButton>(*this, path).AddOnClick([this] { TouchBanner(); });
    }
    Logo = &UI::Layout::Bind<UI::Sprite>(*this, "Strip/Banner1/Logo");
    Tween = &UI::Layout::Bind<UI::TweenAlpha>(*this, "Strip");
    UI::Layout::Bind<UI::Panel>(*this, "Strip").SetRenderOrder(RenderOrder);
}

void Banner::Start()
{
    m_instance = this;
    Tween->ResetToBeginning();
    Tween->SetEnabled(false);
}

void Banner::OnDestroy()
{
    // A newer strip may already have put itself in m_instance, and destroying an older one must
    // not clear that.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void Banner::Show()
{
    if (m_instance != nullptr
        && Model::CommonStatus::Instance().TutorialState() == Model::CommonStatus::TutorialFinishedState) {
        m_instance->show();
    }
}

void Banner::Hide()
{
    if (m_instance != nullptr) {
        m_instance->hide();
    }
    // Runs without a strip too, so the badge comes back even when none was built or Start has not
    // run.
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(true);
}

void Banner::show()
{
    const Lang lang = Model::LocaleManager::CurrentLanguage();
    // The upper bound is exclusive: Korean draws 0, 1 or 2, other languages 0 or 1.
    m_type = Platform::Random::Instance().Range(0, lang == Lang::Korean ? 3 : 2);
    for (int i = 0; i < NumberOfTitles; ++i) {
        Banners[static_cast<std::size_t>(i)]->SetActive(i == m_type);
    }
    if (m_type == 1) {
        Logo->SetSpriteName(logoOfTitle1(lang));
    }
    m_shown = true;
    // Drops the callback of an earlier hide(), which belongs to the fade out and not to this fade
    // in.
    Tween->ClearOnFinished();
    Tween->SetEnabled(true);
    Tween->PlayForward();
    Shell::ShellRankingsLink->ShowDungeonRankingBadge(false);
}

void Banner::hide()
{
    m_shown = false;
    // Faded out, it must not take the touches meant for what lies below.
    Tween->SetOnFinished([this] {
        // A show() during the fade sets m_shown again, and its strip must then stay active.
        if (!m_shown) {
            for (Engine::GameObject* banner : Banners) {
                banner->SetActive(false);
            }
        }
    });
    Tween->PlayReverse();
}

void Banner::TouchBanner()
{
    Platform::Device::Instance().OpenStoreLink(PromotedTitles::StoreLink(m_type));
}

} // namespace View

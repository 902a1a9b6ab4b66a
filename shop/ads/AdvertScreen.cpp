/*
 * Puts a countdown screen over a rewarded video while it plays. Register has to run before Open,
 * because Open makes the screen from the template registered under its path. Open then hands the
 * new screen its manager, and from there Update asks that manager for the seconds left and
 * destroys the screen once there are none.
 */
#include "shop/ads/AdvertScreen.h"

#include <cmath>
#include <string>

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "platform/log/Log.h"
#include "shop/AdsManager.h"

namespace View {

void AdvertScreen::Register()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) {
        root.AddComponent<UI::Panel>().SetRenderOrder(RenderOrder);
        root.AddComponent<AdvertScreen>();
    });
}

void AdvertScreen::Open(const AdsManager& manager)
{
    const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(PrefabPath);
    if (prefab == nullptr) {
        Platform::Log::Error("The advert screen cannot be made: no template is registered for it");
        return;
    }
    Engine::GameObject& screen = prefab->Instantiate(nullptr);
    if (auto* view = screen.GetComponent<AdvertScreen>()) {
        view->m_manager = &manager;
    }
}

void AdvertScreen::Awake()
{
    m_countdown = &UI::Layout::Bind<UI::Label>(*this, "Countdown");
}

void AdvertScreen::Update()
{
    // The stored pointer is compared with the live instance before it is used, so a manager that
    // is gone or replaced ends the screen and is never dereferenced.
    const std::optional<double> left
        = m_manager != nullptr && m_manager == AdsManager::Instance() ? m_manager->PlayingSecondsLeft() : std::nullopt;
    if (!left) {
        Owner().Destroy();
        return;
    }
    // Rounded up, so 4.2 seconds left shows 5; the label is written only when this whole number
    // changes.
    const int seconds = static_cast<int>(std::ceil(*left));
    if (seconds != m_shownSeconds) {
        m_shownSeconds = seconds;
        m_countdown->SetText(std::to_string(seconds));
    }
}

} // namespace View

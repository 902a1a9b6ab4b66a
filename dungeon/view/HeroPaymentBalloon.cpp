/*
 * Builds the payment balloon's prefab in code and animates each instance from its age alone. Start
 * records the height, Update derives position and opacity from the elapsed share of the lifetime,
 * and the object destroys itself at the end.
 */
#include "dungeon/view/HeroPaymentBalloon.h"

#include "data/view/DynamicFontHelper.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "town/view/TownArt.h"

namespace View {

void HeroPaymentBalloon::RegisterPrefab()
{
    // A prefab already available under this path is kept, which also makes repeated calls
    // harmless.
    if (Engine::Resources::LoadPrefab(PrefabPath) != nullptr) {
        return;
    }
    Engine::Resources::RegisterPrefab(PrefabPath, [](Engine::GameObject& root) {
        auto& fade = root.AddComponent<UI::Widget>();
        fade.SetDimensions(120, 40);
        auto& balloon = root.AddComponent<HeroPaymentBalloon>();
        Engine::GameObject& icon = root.GetScene().CreateObject("Icon");
        icon.GetTransform().SetParent(&root.GetTransform());
        icon.GetTransform().SetLocalPosition({-24, 0, 0});
        balloon.Icon = &icon.AddComponent<UI::Sprite>();
        balloon.Icon->SetAtlas("UI");
        balloon.Icon->SetDepth(TownArt::MarkDepth + 6);
        Engine::GameObject& gold = root.GetScene().CreateObject("Gold");
        gold.GetTransform().SetParent(&root.GetTransform());
        gold.GetTransform().SetLocalPosition({8, 4, 0});
        balloon.Gold = &gold.AddComponent<UI::Label>();
        balloon.Gold->SetFontSize(18);
        balloon.Gold->SetColour(UI::Colour::FromHex("FFF3C4"));
        balloon.Gold->SetDepth(TownArt::MarkDepth + 7);
        balloon.Gold->SetPivot({0, 0.5f});
        gold.AddComponent<DynamicFontHelper>();
    });
}

void HeroPaymentBalloon::Start()
{
    // The rise is measured from here, so the balloon has to be placed before Start runs.
    m_startY = GetTransform().LocalPosition().y;
}

void HeroPaymentBalloon::Update()
{
    m_age += Engine::Time::DeltaTime();
    const float share = m_age / Seconds;
    Engine::Vector3 at = GetTransform().LocalPosition();
    at.y = m_startY + Rise * share;
    GetTransform().SetLocalPosition(at);
    if (auto* fade = Owner().GetComponent<UI::Widget>()) {
        // Opaque for the first 60 percent of the life, then a linear fade: at 0.9 of 1.2 seconds
        // the share is 0.75 and the alpha 0.25 / 0.4 = 0.625.
        fade->SetAlpha(share < 0.6f ? 1 : (1 - share) / 0.4f);
    }
    if (m_age >= Seconds) {
        Owner().Destroy();
    }
}

} // namespace View

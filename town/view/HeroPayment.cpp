/*
 * Plays a one-shot balloon over a store. Show instantiates the registered template, relies on
 * Awake having bound the widgets by then, fills them in and starts two tweens side by side. The
 * end of the rise destroys the whole object, so the reference Show returns must not be kept past
 * the animation.
 */
#include "town/view/HeroPayment.h"

#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "town/view/TownArt.h"

namespace View {

void HeroPayment::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) {
        // Its own panel, so the whole balloon fades as one; over the stores and their marks.
        root.AddComponent<UI::Panel>().SetDepth(TownArt::MarkDepth + 10);
        root.AddComponent<UI::TweenPosition>().SetDuration(Seconds);
        auto& fade = root.AddComponent<UI::TweenAlpha>();
        fade.From = 1;
        fade.To = 0;
        // The fade waits 1.2 - 0.45 = 0.75 s and then runs for 0.45 s, so it reaches zero just as
        // the rise ends.
        fade.SetDelay(Seconds - FadeSeconds);
        fade.SetDuration(FadeSeconds);
        root.AddComponent<HeroPayment>();
    });
}

HeroPayment& HeroPayment::Show(
    Engine::Transform& parent, Engine::Vector3 position, std::int64_t amount, const std::string& icon)
{
    RegisterPrefab();
    Engine::GameObject& object = Engine::Resources::LoadPrefab(PrefabPath)->Instantiate(&parent);
    object.GetTransform().SetLocalPosition(position);
    auto& balloon = *object.GetComponent<HeroPayment>();
    const std::string text = std::to_string(amount);
    balloon.Gold->SetText(text);
    balloon.GoldShadow->SetText(text);
    balloon.Icon->SetSpriteName(icon);
    auto& rise = *object.GetComponent<UI::TweenPosition>();
    rise.From = position;
    rise.To = position + Engine::Vector3{0, Rise, 0};
    // Only the rise reports its end. The callback may hold a plain reference because the tween and
    // the balloon sit on the same object.
    rise.SetOnFinished([&balloon] { balloon.Finished(); });
    rise.PlayForward();
    object.GetComponent<UI::TweenAlpha>()->PlayForward();
    return balloon;
}

void HeroPayment::Awake()
{
    Icon = &UI::Layout::Bind<UI::Sprite>(*this, "Icon");
    GoldShadow = &UI::Layout::Bind<UI::Label>(*this, "GoldShadow");
    Gold = &UI::Layout::Bind<UI::Label>(*this, "Gold");
}

void HeroPayment::Finished()
{
    Owner().Destroy();
}

} // namespace View

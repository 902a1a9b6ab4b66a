#include "town/view/HeroPayment.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "shell/view/WidgetKit.h"
#include "town/view/TownArt.h"

namespace View {
namespace {

using WidgetKit::Placed;

constexpr UI::Colour AmountColour{1, 0.93f, 0.55f, 1};
constexpr UI::Colour AmountShadow{0.17f, 0.11f, 0.05f, 0.9f};

void build(Engine::GameObject& root)
{
    // Its own panel, so the whole balloon fades as one; over the stores and their marks.
    root.AddComponent<UI::Panel>().SetDepth(TownArt::MarkDepth + 10);
    auto& balloon = root.AddComponent<HeroPayment>();
    balloon.Icon = &WidgetKit::Picture(Placed(root, "Icon", -22, 0), HeroPayment::GoldIcon, 40, 36, 1);
    balloon.GoldShadow = &WidgetKit::Text(Placed(root, "GoldShadow", 4, -2), "", 24, AmountShadow, 2);
    balloon.GoldShadow->SetPivot({0, 0.5f});
    balloon.Gold = &WidgetKit::Text(Placed(root, "Gold", 2, 0), "", 24, AmountColour, 3);
    balloon.Gold->SetPivot({0, 0.5f});
    root.AddComponent<UI::TweenPosition>().SetDuration(HeroPayment::Seconds);
    auto& fade = root.AddComponent<UI::TweenAlpha>();
    fade.From = 1;
    fade.To = 0;
    fade.SetDelay(HeroPayment::Seconds - HeroPayment::FadeSeconds);
    fade.SetDuration(HeroPayment::FadeSeconds);
}

} // namespace

void HeroPayment::RegisterPrefab()
{
    WidgetKit::RegisterOnce(PrefabPath, build);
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
    rise.SetOnFinished([&balloon] { balloon.Finished(); });
    rise.PlayForward();
    object.GetComponent<UI::TweenAlpha>()->PlayForward();
    return balloon;
}

void HeroPayment::Finished()
{
    Owner().Destroy();
}

} // namespace View

/*
 * Shows a soul that grows, rises and fades over a hero. Build hangs one hidden object under the
 * hero with a sprite and three tweens, and keeps pointers to them in the notifier. Init rewinds
 * and hides it, Play shows it and runs the tweens; Play does not rewind, so a replay needs Init
 * first.
 */
#include "dungeon/view/SacrifyNotifier.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "town/view/TownArt.h"

namespace View {

namespace {

constexpr float Seconds = 1.2f;
constexpr float Rise = 90;

} // namespace

SacrifyNotifier& SacrifyNotifier::Build(Engine::GameObject& hero)
{
    Engine::GameObject& root = hero.GetScene().CreateObject("SacrifyNotifier");
    root.GetTransform().SetParent(&hero.GetTransform());
    root.GetTransform().SetLocalPosition({0, 60, 0});
    auto& notifier = root.AddComponent<SacrifyNotifier>();
    notifier.Image = &root.AddComponent<UI::Sprite>();
    notifier.Image->SetAtlas("Skills");
    notifier.Image->SetSpriteName("skill_soul");
    notifier.Image->SetDimensions(40, 48);
    notifier.Image->SetDepth(TownArt::MarkDepth + 6);
    notifier.ScaleTween = &root.AddComponent<UI::TweenScale>();
    notifier.ScaleTween->From = {0, 0, 1};
    notifier.ScaleTween->To = {1, 1, 1};
    notifier.PositionTween = &root.AddComponent<UI::TweenPosition>();
    // Both ends come from the local position set above, so that must be set first: y goes from 60
    // to 150.
    notifier.PositionTween->From = root.GetTransform().LocalPosition();
    notifier.PositionTween->To = notifier.PositionTween->From + Engine::Vector3{0, Rise, 0};
    notifier.AlphaTween = &root.AddComponent<UI::TweenAlpha>();
    notifier.AlphaTween->From = 1;
    notifier.AlphaTween->To = 0;
    for (UI::Tweener* tween :
        std::array<UI::Tweener*, 3>{notifier.ScaleTween, notifier.PositionTween, notifier.AlphaTween}) {
        tween->SetDuration(Seconds);
    }
    // Overrides the loop's value and so must follow it: the soul is full size after 0.4 s, while
    // the rise and the fade take the whole 1.2 s.
    notifier.ScaleTween->SetDuration(Seconds / 3);
    root.SetActive(false);
    return notifier;
}

void SacrifyNotifier::Init()
{
    // The zero scale matches the start of the scale tween, so the soul is not seen at full size
    // when Play shows it again.
    GetTransform().SetLocalScale({0, 0, 1});
    Owner().SetActive(false);
    for (UI::Tweener* tween : std::array<UI::Tweener*, 3>{ScaleTween, PositionTween, AlphaTween}) {
        tween->ResetToBeginning();
    }
}

void SacrifyNotifier::Play()
{
    Owner().SetActive(true);
    for (UI::Tweener* tween : std::array<UI::Tweener*, 3>{ScaleTween, PositionTween, AlphaTween}) {
        tween->PlayForward();
    }
}

} // namespace View

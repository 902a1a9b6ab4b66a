/*
 * Flies a fireball to its target and blows it up there. Make and MakeBigOne share make, which gets
 * the object from EffectManager, fills in the flight and starts the tween. The tween's end calls
 * arrive, which makes the explosion, runs the completion handler and destroys the ball. While a
 * raid fight is on, the ball and the explosion are moved to the raid's sorting layer.
 */
#include "dungeon/FireBallEffect.h"

#include <vector>

#include "dungeon/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "shell/link/IShellRaidLink.h"

namespace View {

namespace {

// In a raid fight the ball and its burst draw above the dragon and the heroes' figures.
constexpr const char* RaidLayer = "TowerUI";

void raidLayer(Engine::GameObject* effect)
{
    if (effect == nullptr || !Shell::ShellRaidLink->IsFighting()) {
        return;
    }
    // Walks the effect and all its descendants with a list of open transforms instead of
    // recursion, since widgets may sit at any depth.
    std::vector<Engine::Transform*> open{&effect->GetTransform()};
    while (!open.empty()) {
        Engine::Transform* at = open.back();
        open.pop_back();
        for (UI::Widget* widget : at->Owner().GetComponents<UI::Widget>()) {
            widget->SetSortingLayer(RaidLayer);
        }
        open.insert(open.end(), at->Children().begin(), at->Children().end());
    }
}

} // namespace

FireBallEffect& FireBallEffect::Make(
    Engine::Transform* parent, Engine::Vector3 from, Engine::Vector3 to, float duration, Handler complete)
{
    return make(parent, false, from, to, duration, std::move(complete));
}

FireBallEffect& FireBallEffect::MakeBigOne(
    Engine::Transform* parent, Engine::Vector3 from, Engine::Vector3 to, float duration, Handler complete)
{
    return make(parent, true, from, to, duration, std::move(complete));
}

void FireBallEffect::Equip(Engine::GameObject& root)
{
    // The tween is added first so that the ball component can keep a pointer to it, which make
    // relies on.
    auto& tween = root.AddComponent<UI::TweenPosition>();
    root.AddComponent<FireBallEffect>().TweenPos = &tween;
}

FireBallEffect& FireBallEffect::make(
    Engine::Transform* parent, bool big, Engine::Vector3 from, Engine::Vector3 to, float duration, Handler complete)
{
    // Neither kind is cosmetic, so optimise mode still makes it.
    Engine::GameObject* effect = EffectManager::MakeEffect(
        big ? Model::EffectType::BigFireball : Model::EffectType::FireBall, from.x, from.y, from.z, parent);
    raidLayer(effect);
    auto* ball = effect->GetComponent<FireBallEffect>();
    ball->bigOne = big;
    ball->m_completeHandler = std::move(complete);
    ball->TweenPos->From = from;
    ball->TweenPos->To = to;
    ball->TweenPos->SetDuration(duration);
    ball->TweenPos->SetOnFinished([ball] { ball->arrive(); });
    ball->TweenPos->PlayForward();
    return *ball;
}

void FireBallEffect::arrive()
{
    // The explosion goes under the ball's parent and not under the ball, which is destroyed below.
    // The local position therefore means the same point for both.
    const Engine::Vector3 at = GetTransform().LocalPosition();
    raidLayer(EffectManager::MakeEffect(bigOne ? Model::EffectType::BigExplosion : Model::EffectType::Explosion, at.x,
        at.y, at.z, GetTransform().Parent()));
    if (m_completeHandler) {
        m_completeHandler();
    }
    Owner().Destroy();
}

} // namespace View

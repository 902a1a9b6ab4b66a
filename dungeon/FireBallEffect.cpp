#include "dungeon/FireBallEffect.h"

#include "dungeon/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/ui/TweenPosition.h"

namespace View {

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
    auto& tween = root.AddComponent<UI::TweenPosition>();
    root.AddComponent<FireBallEffect>().TweenPos = &tween;
}

FireBallEffect& FireBallEffect::make(Engine::Transform* parent, bool big, Engine::Vector3 from, Engine::Vector3 to,
    float duration, Handler complete)
{
    // Neither kind is cosmetic, so optimise mode still makes it.
    Engine::GameObject* effect = EffectManager::MakeEffect(
        big ? Model::EffectType::BigFireball : Model::EffectType::FireBall, from.x, from.y, from.z, parent);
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
    const Engine::Vector3 at = GetTransform().LocalPosition();
    EffectManager::MakeEffect(bigOne ? Model::EffectType::BigExplosion : Model::EffectType::Explosion, at.x, at.y,
        at.z, GetTransform().Parent());
    if (m_completeHandler) {
        m_completeHandler();
    }
    Owner().Destroy();
}

} // namespace View

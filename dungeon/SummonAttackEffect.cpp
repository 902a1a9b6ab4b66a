/*
 * Plays a summoned attack in two tweened stages, growing first and then moving, while LateUpdate
 * steps the picture animation. Equip builds the components and chains the stages through the
 * tweens' finish callbacks; Make sets the endpoints and starts only the growth. The end of the
 * growth leads to summoned, which starts the move, and the end of the move leads to arrive, which
 * destroys the object.
 */
#include "dungeon/SummonAttackEffect.h"

#include "dungeon/EffectManager.h"
#include "dungeon/EffectPrefabs.h"
#include "dungeon/ShotAim.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"

namespace View {

namespace {

constexpr float SummonSeconds = 0.3f;
constexpr float SummonHeight = 150;
// Six frames, each picture held for two.
constexpr std::int32_t FrameCycle = 6;

std::string frameSprite(std::int32_t item, std::int32_t frame)
{
    // Integer division picks the picture: frame 3 gives 3 / 2 + 1 = 2, so item 1 shows
    // summoner_skill_1_2.
    return "summoner_skill_" + std::to_string(item) + "_" + std::to_string(frame / 2 + 1);
}

} // namespace

SummonAttackEffect& SummonAttackEffect::Make(
    Engine::Transform* parent, Engine::Vector3 from, Engine::Vector3 to, float duration, Handler complete)
{
    Engine::GameObject* effect
        = EffectManager::MakeEffect(Model::EffectType::SummonAttack, from.x, from.y, from.z, parent);
    auto* summon = effect->GetComponent<SummonAttackEffect>();
    summon->m_summonItem = 1;
    summon->m_completeHandler = std::move(complete);
    summon->MovingTween->From = from;
    summon->MovingTween->To = to;
    // Covers the run alone; the 0.3 seconds of growth come before it.
    summon->MovingTween->SetDuration(duration);
    summon->SummonTween->ResetToBeginning();
    summon->SummonTween->PlayForward();
    return *summon;
}

Engine::Vector3 SummonAttackEffect::SummonPosition(const Engine::Transform& summoner, const Engine::Transform& field)
{
    const Engine::Vector3 at = Model::PositionIn(summoner, field);
    return {at.x, at.y + SummonHeight, at.z};
}

void SummonAttackEffect::Equip(Engine::GameObject& root)
{
    auto& sprite = root.AddComponent<UI::Sprite>();
    sprite.SetAtlas(EffectPrefabs::Atlas);
    sprite.SetSpriteName(frameSprite(1, 0));
    sprite.MakePixelPerfect();
    auto& summonTween = root.AddComponent<UI::TweenScale>();
    summonTween.From = {0.2f, 0.2f, 1};
    summonTween.To = {1, 1, 1};
    summonTween.SetDuration(SummonSeconds);
    auto& movingTween = root.AddComponent<UI::TweenPosition>();
    // Kept off so that the effect stays in place while it grows; summoned switches it on.
    movingTween.SetEnabled(false);
    auto& summon = root.AddComponent<SummonAttackEffect>();
    summon.Sprite = &sprite;
    summon.SummonTween = &summonTween;
    summon.MovingTween = &movingTween;
    summonTween.SetOnFinished([&summon] { summon.summoned(); });
    movingTween.SetOnFinished([&summon] { summon.arrive(); });
}

const std::string& SummonAttackEffect::SpriteName() const
{
    return Sprite->SpriteName();
}

void SummonAttackEffect::LateUpdate()
{
    // Steps before drawing, so a new effect's first update shows frame 1, and frame 5 wraps to 0.
    m_frame = (m_frame + 1) % FrameCycle;
    Sprite->SetSpriteName(frameSprite(m_summonItem, m_frame));
}

void SummonAttackEffect::summoned()
{
    MovingTween->SetEnabled(true);
    MovingTween->ResetToBeginning();
    MovingTween->PlayForward();
}

void SummonAttackEffect::arrive()
{
    // The completion action is optional, and calling an empty std::function would throw.
    if (m_completeHandler) {
        m_completeHandler();
    }
    // The position is local to the parent, so the burst gets the same parent to appear at this
    // spot.
    const Engine::Vector3 at = GetTransform().LocalPosition();
    if (Engine::GameObject* burst
        = EffectManager::MakeEffect(Model::EffectType::WitchAttack, at.x, at.y, at.z, GetTransform().Parent())) {
        burst->GetTransform().SetLocalScale({2, 2, 0});
    }
    Owner().Destroy();
}

} // namespace View

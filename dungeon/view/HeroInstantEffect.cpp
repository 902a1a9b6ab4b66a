/*
 * Animates a short mark above a hero by age alone: its height grows steadily, its opacity falls,
 * and at the end it destroys its object. The link to the hero is weak, so either of the two may go
 * first.
 */
#include "dungeon/view/HeroInstantEffect.h"

#include "dungeon/view/HeroObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

namespace View {

void HeroInstantEffect::SetHero(HeroObject* hero)
{
    m_hero = Engine::WeakRef<HeroObject>(hero);
}

void HeroInstantEffect::Start()
{
    // The height is measured from where the template placed the mark, so that must be set before
    // the first update.
    m_startY = GetTransform().LocalPosition().y;
}

void HeroInstantEffect::Update()
{
    m_age += Engine::Time::DeltaTime();
    const float share = m_age / Seconds;
    Engine::Vector3 at = GetTransform().LocalPosition();
    at.y = m_startY + Rise * share;
    GetTransform().SetLocalPosition(at);
    if (auto* picture = Owner().GetComponent<UI::Widget>()) {
        // Fades slowly at first: at 0.3 s of 0.6 the mark has risen 20 units and its opacity is
        // 0.75.
        picture->SetAlpha(share < 1 ? 1 - share * share : 0);
    }
    if (m_age >= Seconds) {
        Owner().Destroy();
    }
}

// Also runs when the hero removes its marks early, so the hero's list never keeps a destroyed
// mark.
void HeroInstantEffect::OnDestroy()
{
    if (HeroObject* hero = m_hero.Get()) {
        hero->RemoveInstantEffects(*this);
    }
}

} // namespace View

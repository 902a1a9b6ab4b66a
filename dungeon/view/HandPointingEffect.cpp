/*
 * Keeps a hand moving back and forth by reversing its tween each time it finishes. Start hooks
 * Turn to the tween's end but does not itself start the tween.
 */
#include "dungeon/view/HandPointingEffect.h"

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"

namespace View {

void HandPointingEffect::Start()
{
    isUp = true;
    if (m_tweenPos != nullptr) {
        m_tweenPos->AddOnFinished([this] { Turn(); });
    }
}

void HandPointingEffect::SetDepth(int depth)
{
    if (Hand != nullptr) {
        Hand->SetDepth(depth);
    }
}

void HandPointingEffect::Turn()
{
    if (m_particle != nullptr) {
        // A burst is its object shown again from the start.
        m_particle->SetActive(false);
        m_particle->SetActive(true);
    }
    // The flag still names the stroke just finished, so the first turn passes false and plays
    // backwards.
    m_tweenPos->Play(!isUp);
    isUp = !isUp;
}

} // namespace View

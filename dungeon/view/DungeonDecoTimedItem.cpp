/*
 * Counts time for items that act at intervals; LateUpdate and FixedUpdate both lead to Step, but
 * the item's clock lets only one through.
 */
#include "dungeon/view/DungeonDecoTimedItem.h"

#include <cmath>

#include "engine/Time.h"
#include "shell/sound/SoundManager.h"

namespace View {

void DungeonDecoTimedItem::LateUpdate()
{
    if (m_clock == Clock::LateFrame) {
        Step(Engine::Time::DeltaTime());
    }
}

void DungeonDecoTimedItem::FixedUpdate()
{
    if (m_clock == Clock::PhysicsStep) {
        Step(Engine::Time::DeltaTime());
    }
}

void DungeonDecoTimedItem::Step(float seconds)
{
    // Returning before the count keeps the time already gathered.
    if (!m_bActive || !InTown()) {
        return;
    }
    m_timing += seconds;
    const float interval = Interval();
    if (m_timing < interval) {
        return;
    }
    // With the remainder kept, 65 s against an interval of 30 acts once and leaves 5. The check
    // for a positive interval keeps fmod from giving NaN.
    m_timing = m_keepsRemainder && interval > 0 ? std::fmod(m_timing, interval) : 0;
    Act();
}

void DungeonDecoTimedItem::PlayHealSound()
{
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(SoundType::Heal);
    }
}

} // namespace View

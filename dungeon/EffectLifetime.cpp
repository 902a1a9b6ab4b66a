/*
 * Adds up frame times and destroys the owning object once the total reaches Duration.
 */
#include "dungeon/EffectLifetime.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace View {

void EffectLifetime::Update()
{
    m_elapsed += Engine::Time::DeltaTime();
    if (m_elapsed >= Duration) {
        Owner().Destroy();
    }
}

} // namespace View

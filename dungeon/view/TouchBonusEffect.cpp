/*
 * Starting the effect launches a routine that waits LifeSeconds and then destroys Particle, or the
 * owner when Particle is null, if the weak reference still yields it.
 */
#include "dungeon/view/TouchBonusEffect.h"

#include "engine/GameObject.h"
#include "engine/WeakRef.h"

namespace View {

void TouchBonusEffect::Start()
{
    StartRoutine(removeLater());
}

Engine::Routine TouchBonusEffect::removeLater()
{
    const Engine::WeakRef<Engine::GameObject> particle(Particle != nullptr ? Particle : &Owner());
    co_await Engine::WaitForSeconds(LifeSeconds);
    if (Engine::GameObject* object = particle.Get()) {
        object->Destroy();
    }
}

} // namespace View

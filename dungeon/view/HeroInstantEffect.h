#pragma once

#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace View {

class HeroObject;

// An evade or critical mark over a hero: it rises and fades for a moment, then tells its hero and goes.
class HeroInstantEffect final : public Engine::Component {
public:
    static constexpr float Seconds = 0.6f;
    static constexpr float Rise = 40.0f;

    void SetHero(HeroObject* hero);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::WeakRef<HeroObject> m_hero;
    float m_age = 0;
    float m_startY = 0;
};

} // namespace View

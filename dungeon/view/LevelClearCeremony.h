#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Label;
}

namespace View {

// The banner over the screen when a floor is cleared in time: the floor, the gems it paid and what the floor
// brings, for 3 s of game time. A floor that paid gems pops a gem out of the banner, which flies to the gem counter.
// A paused game hides the banner's moving parts; the tower screen takes the banner away at once.
class LevelClearCeremony final : public Engine::Component {
public:
    static constexpr float LifeSeconds = 3;
    static constexpr float GemShowSeconds = 0.3f;
    static constexpr float GemThrowSeconds = 0.6f;
    static constexpr const char* ParentName = "ScreenEffectPanel";

    // Set before the banner is made.
    static inline std::int32_t ClearLevel = 0;
    static inline std::int32_t RewardGemAmount = 0;

    // The banner for a cleared floor, under the scene's "ScreenEffectPanel".
    static void Show(int clearLevel, int rewardGemAmount);
    // The banner's template (the effect kind's resource).
    static void RegisterPrefab();

    UI::Label* LevelLabel = nullptr;
    UI::Label* RewardGem = nullptr;
    UI::Label* TouchGoldBonus = nullptr;
    Engine::GameObject* Title = nullptr;
    Engine::GameObject* particle1 = nullptr;
    Engine::GameObject* particle2 = nullptr;

    bool IsAlive() const { return isAlive; }
    bool GemWasActivated() const { return gemWasActivated; }
    // The gem picture while the banner still has it.
    Engine::GameObject* GemPicture() const { return Gem.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Routine life();
    Engine::Routine throwGem();

    Engine::WeakRef<Engine::GameObject> Gem;
    bool gemWasActivated = false;
    bool isAlive = false;
};

// The gem a cleared floor throws to the gem counter: it speeds up along a straight line and, where it lands,
// makes a touch sparkle and goes.
class LevelClearThrownGem final : public Engine::Component {
public:
    static constexpr float FirstStep = 0.1f;
    static constexpr float StepGrowth = 0.6f;
    static constexpr float ArrivalOffsetX = 15;

    // The destination in the parent's space.
    void SetDest(Engine::Vector3 point);

protected:
    void LateUpdate() override;

private:
    Engine::Vector3 Dest;
    bool m_destSet = false;
    float accum = 0;
};

} // namespace View

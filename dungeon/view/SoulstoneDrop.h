#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Engine {
class Transform;
}
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

// A soul stone lying on the field. Collected, it fades out over 0.3 s showing its "+1" and goes a second later.
class DroppedSoulStone : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float LingerSeconds = 1.0f;
    static constexpr const char* PrefabPath = "Prefab/Stuffs/SoulStone";

    UI::Sprite* m_image = nullptr;
    UI::Label* m_label = nullptr;
    bool willDestroy = false;
    float m_spend = 0;

    static void RegisterPrefab();
    void Return();

protected:
    void Awake() override;
    void LateUpdate() override;
};

// The soul stones that fallen heroes leave on the field, and the one-touch soul stone. At most SoulStoneDropLimit
// stones lie on the field, at most one drops every SoulStoneTimeLimit seconds, and a touch finds one at most every
// SoulStoneTouchTimeLimit seconds. The stones and both times last for the run only.
class SoulstoneDrop : public Engine::Component {
public:
    static SoulstoneDrop* Instance();
    // A stone may drop where `hero` stands (its local position, under this object's parent).
    static void HeroWasDead(const Engine::Transform& hero);
    // Pays for every stone on the field at once and collects them.
    static void Harvest();
    static void TryEarnSoulStoneByTouch();
    static int StonesOnField();
    // Forgets the stones and both times (a new run).
    static void Restart();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    DroppedSoulStone& makeStone(const Engine::Transform& hero);

    static std::vector<Engine::WeakRef<DroppedSoulStone>> m_lists;
    static std::int64_t lastDropTime;
    static std::int64_t lastTouchTime;
    static std::int32_t SoulStoneTouchTimeLimit;
};

} // namespace View

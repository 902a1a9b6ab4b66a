#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "platform/math/Vector3.h"
#include "town/CitizenModel.h"
#include "town/view/Messanger.h"

namespace Engine {
class GameObject;
}
namespace Skeletal {
class SkeletonAnimation;
}
namespace UI {
class Label;
}

namespace View {

// A rescued citizen walking about the town: it waits a while, walks to a random spot of the strip at its own
// pace, and waits again; it stands still while game time does. Figures are children of the town's scroll view.
class Citizen : public Engine::Component, public Messanger {
public:
    static constexpr float FigureScale = 0.5f;
    static constexpr int MinWaitSeconds = 10;
    static constexpr int MaxWaitSeconds = 14;
    static constexpr float MinSpeed = 1.0f;
    static constexpr float MaxSpeed = 3.0f;
    // Walkers keep this far from the town's left edge.
    static constexpr int LeftMargin = 100;

    // Registers the figure's template once.
    static void RegisterPrefab();
    static void PlaceCitizen(int num);
    static void KidnapCitizen(int num);
    // A placed citizen at random; none when nobody walks.
    static Citizen* ChooseCitizen();
    static void SetAllCitizenActive(bool active);
    // Placed citizens by number.
    static Citizen* Placed(int num);
    // A random spot of the strip for a walker.
    static Engine::Vector3 RandomTownPosition();

    int m_number = 0;
    Skeletal::SkeletonAnimation* m_anim = nullptr;
    Engine::GameObject* MessageBalloon = nullptr;
    UI::Label* Message = nullptr;
    bool m_bIsMoving = false;
    Engine::Vector3 originPos;
    Engine::Vector3 destPos;
    Engine::Vector3 dir;
    float movingSpeed = 0;
    bool m_bIsRightDirection = true;

    void ShowMessageTimes(float seconds) override;

protected:
    // Binds its figure and balloon.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void setUp(int number);
    void startWaiting();
    void startWalking();
    void face(bool right);
    void placeAt(Engine::Vector3 at);

    float m_waitLeft = 0;
    float m_balloonLeft = 0;
};

} // namespace View

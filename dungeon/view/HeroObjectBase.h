#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/WeakRef.h"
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

class HeroStateBase;
class HeroViewController;

// A figure of the battles on screen, the heroes' and the captain's: its skeleton with the callbacks that reach the
// state, the state it runs once per late frame, its HP label and its speech balloon.
class HeroObjectBase : public Engine::Component, public Messanger {
public:
    HeroViewController* Controller = nullptr;
    UI::Label* HP = nullptr;
    UI::Label* Message = nullptr;
    Engine::GameObject* MsgBallon = nullptr;

    // The skeleton; when none is known yet, the first one among the children, given the two callbacks.
    Skeletal::SkeletonAnimation* HeroAnimation();
    // Plays the named animation; nothing without a skeleton or for an animation the skeleton lacks.
    void SetAnimation(const std::string& name, bool loop);
    // The serial number of the current hero state, else the last one given by a state change.
    std::int64_t Number() const;
    template <class T> T* GetState() const { return dynamic_cast<T*>(m_currentState); }
    HeroStateBase* CurrentStateBase() const { return m_currentState; }

    virtual void ReturnHeroAnimation() { }
    // A hero or the captain still standing.
    virtual bool IsAlive() const = 0;
    // The state's Update, then the speech label turned with the facing.
    virtual void UpdateSelf();
    void ShowMessageTimes(float seconds) override;
    virtual std::string getMessage() = 0;

protected:
    // Takes `skeleton` as the hero's and gives it the callbacks; none lets go of the current one.
    void adoptSkeleton(Skeletal::SkeletonAnimation* skeleton);
    // Lets go of the skeleton's callbacks and of the skeleton.
    Skeletal::SkeletonAnimation* releaseSkeleton();
    void hideMessage();

    HeroStateBase* m_currentState = nullptr;
    bool m_befDirection = true;
    std::int64_t m_myLastNumber = -100;

private:
    Engine::Routine speak(float seconds);

    Engine::WeakRef<Skeletal::SkeletonAnimation> m_heroObject;
    int m_completeListener = 0;
    int m_eventListener = 0;
    int m_speech = 0;
};

} // namespace View

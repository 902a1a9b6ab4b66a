#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine
namespace UI {
class Label;
class Sprite;
} // namespace UI

namespace View {

class HeroViewController;
class SuperHeroObject;
class Timer;

// The captain's house at the village front: it makes the captain, gives the spot the captain walks out of, and
// while the captain is dead shows the revive countdown and the gem price of reviving at once. The newest house is
// the one the captain's states reach.
class SuperHeroHouse {
public:
    // One gem per started five minutes, at least one.
    static constexpr std::int32_t SecondsPerGem = 300;

    static SuperHeroHouse* Instance();
    static std::int32_t RevivePrice(std::int32_t remainSec);

    explicit SuperHeroHouse(HeroViewController& controller);
    ~SuperHeroHouse();
    SuperHeroHouse(const SuperHeroHouse&) = delete;
    SuperHeroHouse& operator=(const SuperHeroHouse&) = delete;

    Timer* reviveTimer = nullptr;
    Engine::GameObject* CompleteButton = nullptr;
    UI::Label* CompletePrice = nullptr;
    UI::Sprite* HouseImage = nullptr;
    const Engine::Prefab* SuperHeroPrefeb = nullptr;

    // Makes the captain in the town; a dead captain of an old save goes on being dead.
    void Prepare();
    SuperHeroObject* Captain() const { return m_captain; }
    // The captain's spawn spot in the town's scrolled layer.
    Engine::Vector3 GenSpot() const;
    void SetReviveProgress(std::int32_t remainSec, float progress);
    void ShowReviveProgress(bool show);
    // The gems the instant revive costs: the last price shown, -1 before any.
    std::int32_t befCompletePrice() const { return m_befCompletePrice; }

private:
    void tint(bool grey);

    HeroViewController& m_Controller;
    Engine::GameObject* m_entrance = nullptr;
    SuperHeroObject* m_captain = nullptr;
    std::int32_t m_befCompletePrice = -1;
};

} // namespace View

/*
 * Forwards the town's requests to the battle views, looking each view up at the moment of the call
 * and keeping none. When the hero controller is absent, or a gem lacks the thrown-gem component,
 * the request is dropped silently.
 */
#include "dungeon/link/BattleTownLink.h"

#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/LevelClearCeremony.h"
#include "dungeon/view/MonsterViewController.h"
#include "dungeon/view/SuperHeroHouse.h"
#include "dungeon/view/SuperHeroObject.h"
#include "dungeon/view/SuperHeroStateGoingToPortal.h"
#include "engine/GameObject.h"

namespace View {

void BattleTownLink::MarkLandChanged()
{
    if (HeroViewController* heroes = HeroViewController::Instance()) {
        heroes->MarkLandChanged();
    }
}

bool BattleTownLink::IsBossMonsterNow() const
{
    return MonsterViewController::IsBossNow();
}

Messanger* BattleTownLink::WalkingCaptain() const
{
    HeroViewController* controller = HeroViewController::Instance();
    SuperHeroHouse* house = controller != nullptr ? controller->SuperHero() : nullptr;
    SuperHeroObject* captain = house != nullptr ? house->Captain() : nullptr;
    // The type of the current state decides: a captain in any other state, or in none, counts as
    // not walking, and the caller gets null.
    if (captain == nullptr || dynamic_cast<SuperHeroStateGoingToPortal*>(captain->CurrentState()) == nullptr) {
        return nullptr;
    }
    return captain;
}

void BattleTownLink::ThrownGemSetDest(Engine::GameObject& gem, Engine::Vector3 destination)
{
    if (auto* thrown = gem.GetComponent<LevelClearThrownGem>()) {
        thrown->SetDest(destination);
    }
}

} // namespace View

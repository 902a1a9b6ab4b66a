#pragma once

#include "framework/link/LinkSlot.h"
#include "platform/math/Vector3.h"

namespace Engine {
class GameObject;
}
namespace View {
class Messanger;
}

namespace Model {

// What the town's views need of the dungeon's battle beside them: the hero views measure the road's portal
// again after the lands moved, the road keeps the citizens away during a boss fight, the captain may speak
// while it walks to the portal, and a level-clear gem flies into the wallet.
class ITownBattleLink {
public:
    virtual void MarkLandChanged() = 0;
    virtual bool IsBossMonsterNow() const = 0;
    // The captain while it walks to the portal, else none.
    virtual View::Messanger* WalkingCaptain() const = 0;
    // Starts a level-clear gem's flight to a point in its new parent's space.
    virtual void ThrownGemSetDest(Engine::GameObject& gem, Engine::Vector3 destination) = 0;

protected:
    ~ITownBattleLink() = default;
};

class NullTownBattleLink final : public ITownBattleLink, QMModel::NullLink {
public:
    NullTownBattleLink()
        : NullLink("The dungeon battle")
    {
    }
    void MarkLandChanged() override { Absent(); }
    bool IsBossMonsterNow() const override
    {
        Absent();
        return false;
    }
    View::Messanger* WalkingCaptain() const override
    {
        Absent();
        return nullptr;
    }
    void ThrownGemSetDest(Engine::GameObject&, Engine::Vector3) override { Absent(); }
};

inline QMModel::LinkSlot<ITownBattleLink, NullTownBattleLink> TownBattleLink{"town.ITownBattleLink"};

} // namespace Model

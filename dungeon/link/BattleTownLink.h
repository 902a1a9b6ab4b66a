#pragma once

#include "town/link/ITownBattleLink.h"

namespace View {

// The town's link to the dungeon's battle views.
class BattleTownLink final : public Model::ITownBattleLink {
public:
    void MarkLandChanged() override;
    bool IsBossMonsterNow() const override;
    Messanger* WalkingCaptain() const override;
    void ThrownGemSetDest(Engine::GameObject& gem, Engine::Vector3 destination) override;
};

} // namespace View

#pragma once

#include "raid/battle/WorldRaidRepeatModel.h"
#include "raid/view/TownGateBehaviour.h"

namespace View {

class WorldRaidBattle;
class WorldRaidEntrace;

// The raid screen: entered from the town with screen fades; it shows the entrance, starts a fight on the arena,
// repeats it with a new battle token or goes back to the entrance. Not the raid status record Model::WorldRaid.
class WorldRaid final : public TownGateBehaviour<WorldRaid> {
public:
    static constexpr const char* TemplatePath = "Prefab/WorldRaid/WorldRaid";
    static constexpr const char* EntrancePath = "Prefab/WorldRaid/WorldRaidEntrance";
    static constexpr const char* BattlePath = "Prefab/WorldRaid/WorldRaidBattle";

    static void RegisterTemplate();

    WorldRaidEntrace* Entrance = nullptr;
    WorldRaidBattle* Battle = nullptr;

    // From the town's raid button: with a status at hand at once, else once one arrives ("CheckNetwork" when
    // none does).
    void Enter() override;
    void Exit() override;
    // The screen is black: the arena takes over from the entrance.
    void StartBattle(Model::WorldRaidRepeatModel::Type repeatType, bool repeat);
    // From the result: the fight is cleaned up, then it repeats or goes back to the entrance.
    void FinishBattle();

protected:
    void Awake() override;
    void Start() override;

private:
    void enterWorldRaid();
    void doExitBattle();
    void doAgainBattle();
};

} // namespace View

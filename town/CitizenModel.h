#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/link/Signal.h"
#include "framework/model/ModelBase.h"

namespace Model {

// The ten citizens the player wins back in the normal dungeon. Each is held captive until the normal floor
// reaches its rescue floor; past the last rescue floor the captives rotate through all ten at a fixed floor step
// until the dungeon is cleared. Who walks in the town, who is captive and what a rescue pays follow from the
// saved normal floor alone, so nothing here is saved.
class CitizenModel final : public QMModel::ModelBase<CitizenModel> {
public:
    static constexpr int Citizens = 10;
    static constexpr std::string_view CitizenPrefabPath = "Prefab/Stuffs/Citizen";

    // A citizen's figure goes into the town, or is taken away; the town's view follows. Each is harmless when
    // the figure already is (or is not) there.
    QMModel::Signal<int> CitizenPlaced;
    QMModel::Signal<int> CitizenKidnapped;

    void loadDataFile() override { }
    void InitAsFirstPlay() override { }

    int CurrentKidnapedCitizen() const;
    // The floor at which the current captive is rescued.
    int CurrentKidnapedCitizenRescueWave() const;
    int NumberOfRescuedCitizen() const;
    // Fame for the rescue at a floor; 0 at a floor that rescues nobody.
    int KidnapedCitizenReward(int level) const;
    // Pays the rescue of the current floor into fame.
    void RescueKidnapedCitizen();
    // Places the rescued citizens in the town and takes the captive away.
    void SetCitizenInVillage();
    // A line of the current captive's group of messages; empty without any.
    std::string RandomMessageForKidnappedCitizen() const;
    // Throws std::invalid_argument outside 0 .. 9.
    static std::string_view CitizenSkin(int who);

private:
    static int normalFloor();
};

} // namespace Model

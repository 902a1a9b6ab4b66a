#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "data/Land.h"
#include "data/SavedRecord.h"
#include "framework/model/SecValueInt32.h"

namespace Model {

// The lands of the town row in order, with a map from store type to the land that holds it (a store type
// stands on at most one land) and the marks of the two-land position switch.
class LandStatus final : public SavedRecord<LandStatus> {
public:
    static constexpr std::uint32_t Signature = 0x1A05DABE;
    static constexpr Header RecordHeader{Signature};
    static constexpr std::int32_t CurrentLocalVersion = 0;

    void Initialize() override;
    bool Load(QMModel::MemoryStream& stream, std::int32_t globalVersion) override;
    void Save(QMModel::MemoryStream& stream) override;
    void Reset() override;

    int Count() const { return static_cast<int>(m_Lands.size()); }
    Land& getLand(int idx) { return *m_Lands.at(static_cast<std::size_t>(idx)); }
    // NotOpend past the end.
    Land::State getLandState(int idx) const;
    int getStoreType(int idx) const { return m_Lands.at(static_cast<std::size_t>(idx))->Store(); }
    // The land that holds the store type, or -1.
    int FindStoreIndex(int storeType) const;
    // Opened lands, construction included.
    int StoreCountInclusiveConstruction() const;
    // Lands holding a finished store, whole or broken.
    int StoreCountExclusiveConstuction() const;

    // Appends an empty land with its road slots; returns its index.
    int OpenLand();
    // Buys a new land and starts building the store on it with the build time of the class's default row.
    int BuyStoreOnNewLand(int storeType);
    // A class that already stands in the town is refused with std::invalid_argument before anything changes.
    int BuyStoreOnNewLand(int storeType, float buildTime);
    // Starts building on the first empty land; false without one. A class already in the town throws
    // std::invalid_argument and nothing changes.
    bool BuildStoreToEmptyLand(int storeType, float buildTime);
    // Puts a finished store on land idx at once. False past the end, and false when the class stands on
    // another land: two lands of one class would make the save unloadable.
    bool SetLandForce(int idx, int storeType);
    void DoConstruction(float delta);

    bool isSwitchStatus(int idx) const { return m_isMarkedForSwitch.at(static_cast<std::size_t>(idx)); }
    // Toggles the mark of land idx; the second mark swaps the two lands and answers true.
    bool ChangeAndTestSwitchStatus(int idx);
    void DoSwitch();
    void ClearSwitchState();

    QMModel::SecValueInt32 LocalVersion;

private:
    int openLand();
    void refuseSecondLand(int storeType) const;
    void storePlaced(int storeType);

    // Guards the shape of the land list, which the save reads on the task thread.
    mutable std::mutex m_landsLock;
    std::vector<std::unique_ptr<Land>> m_Lands;
    std::vector<bool> m_isMarkedForSwitch;
    std::map<int, int> m_storeIndexs;
    int m_nSwitchStatusCount = 0;
};

} // namespace Model

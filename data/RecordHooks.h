#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/IDecorationPlane.h"
#include "data/IHeroState.h"
#include "framework/model/MemoryStream.h"
#include "framework/model/QMBinaryStream.h"

namespace Model {

// The calls the records make up into the save manager, the town, the dungeon and the tower. Those layers
// install them at start-up; until then each one is absent and its caller does what its comment says.
struct RecordHooks {
    // DataManager::SuccessfullyLoaded: saving is allowed from now on. Absent: nothing happens.
    static inline std::function<void()> SuccessfullyLoaded;
    // DecorationPlane::LoadPLane: reads one saved plane block. Absent: a decoration record holding planes fails
    // to load.
    static inline std::function<IDecorationPlane::CellDataList(QMModel::MemoryStream& stream)> LoadPLane;
    // SuperHeroState::Load: reads one captain state of the oldest objects layout. Absent: such a record that
    // holds captain states fails to load.
    static inline std::function<std::unique_ptr<IHeroState>(QMModel::QMBinaryStream& stream, std::int32_t version)>
        LoadSuperHeroState;
    // BattleTowerModel::MaxKeyQuantity and BattleTowerModel::KeyGetDelayTime. Absent: no key drop is due.
    static inline std::function<std::int32_t()> MaxKeyQuantity;
    static inline std::function<float()> KeyGetDelayTime;
    // LandStoreModel::CalculateBuildScore, after a store was put on an empty land. It runs under the land-list
    // lock during a purchase, so it must neither open lands nor save (the save lock comes before the land lock).
    // Absent: nothing happens.
    static inline std::function<void()> CalculateBuildScore;
    // LandStoreModel::ResetLandStatus: puts the free classes' stores on new lands for a new game. Absent: the
    // town starts without lands.
    static inline std::function<void()> ResetLandStatus;
    // The tutorial state a new or reset game starts in, for a game whose tutorial driver is absent. Absent: 0,
    // the tutorial's first step.
    static inline std::function<std::int32_t()> NewGameTutorialState;
    // The BuildTime of a store class's default store row, read through the hero model. Absent:
    // LandStatus::BuyStoreOnNewLand(storeType) throws std::logic_error.
    static inline std::function<float(std::int32_t storeType)> DefaultBuildTime;
};

} // namespace Model

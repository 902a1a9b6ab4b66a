#pragma once

#include <array>
#include <functional>

#include "framework/model/QMHeartBeatListner.h"

namespace Model {

// The game models' calls that the save manager makes while the models live in the layers above: the layer that
// owns a model fills its entry at start-up. An absent call is skipped.
struct ModelHooks {
    struct Entry {
        // Reads the model's data tables; a failure throws.
        std::function<void()> loadDataFile;
        // Sets the model up for a new game.
        std::function<void()> InitAsFirstPlay;
    };

    static inline Entry HeroModel;
    static inline Entry LandStoreModel;
    static inline Entry MonsterModel;
    // Its tables also size the achievement record's level list.
    static inline Entry AchievementModel;
    static inline Entry BattleModel;
    static inline Entry SuperHeroModel;
    static inline Entry DecorationModel;
    static inline Entry RoadModel;
    static inline Entry DungeonDecoModel;
    static inline Entry BattleTowerModel;
    static inline Entry RuneModel;
    static inline Entry CoinResearchModel;

    // The land-store model's construction clock, pulsed before the buff record every frame. Absent: not pulsed.
    static inline QMModel::QMHeartBeatListner* LandStoreHeartbeat = nullptr;

    // The tables load in this order, after the text table: a model may read the tables of those before it.
    static constexpr std::array<Entry*, 12> LoadOrder{&HeroModel, &LandStoreModel, &MonsterModel, &AchievementModel,
        &BattleModel, &SuperHeroModel, &DecorationModel, &RoadModel, &DungeonDecoModel, &BattleTowerModel, &RuneModel,
        &CoinResearchModel};
    // A new game sets the models up in this order: the decorations before the lands that place them.
    static constexpr std::array<Entry*, 9> FirstPlayOrder{&DecorationModel, &LandStoreModel, &HeroModel, &MonsterModel,
        &AchievementModel, &BattleModel, &SuperHeroModel, &RoadModel, &BattleTowerModel};

    // Every installed model reads its tables, in LoadOrder.
    static void LoadDataFiles();
    // Every installed model sets itself up for a new game, in FirstPlayOrder.
    static void InitModelsAsFirstPlay();
};

} // namespace Model

#pragma once

#include "framework/model/ModelBase.h"

namespace Model {

// What a Null models link hands the save manager: a model that is not there has no tables to read and no
// new-game state to set up.
class AbsentModel final : public QMModel::IGameModel {
public:
    void loadDataFile() override { }
    void InitAsFirstPlay() override { }
};

} // namespace Model

#pragma once

#include "framework/model/QMHeartBeatListner.h"

namespace Model {

// The game models the save manager drives. They live in the layers above and are reached through their
// providers' links (data/link/I*ModelsLink.h); a provider not installed gives models with nothing to do.
namespace GameModels {

// Every model reads its tables, in the load order; a failure throws.
void LoadDataFiles();
// Every model sets itself up for a new game, in the first-play order.
void InitAsFirstPlay();
// The land-store model's construction clock; none without the town.
QMModel::QMHeartBeatListner* LandStoreHeartbeat();

} // namespace GameModels
} // namespace Model

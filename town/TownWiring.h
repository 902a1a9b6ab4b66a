#pragma once

namespace Model {

// Hands the save manager the town's models (table loading, first play, the construction heartbeat), gives the
// land record the build score and a new town's free stores, and routes the views' touches to the idle
// store-breaking clock. Call once at start-up, before the save manager wakes.
void InstallTownHooks();

// Runs the offline and server rewards on the director's clock, with its pauses and push messages.
void InstallAutoRewards();

} // namespace Model

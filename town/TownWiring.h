#pragma once

namespace Model {

// Hands the save manager the town's models (table loading, first play, the construction heartbeat) and gives the
// land record the build score and a new town's free stores. Call once at start-up, before the save manager wakes.
void InstallTownHooks();

// Lets the town's models open the town's own popups (the block popup of the store breaking). Call once at
// start-up, beside InstallTownHooks.
void InstallTownPopups();

} // namespace Model

#pragma once

namespace Model {

// Routes the views' touches to the idle store-breaking clock. Call once at start-up. (The town's models reach the
// save manager and the records through town/link/TownDataLinks.)
void InstallTownHooks();

// Lets the town's models open the town's own popups (the block popup of the store breaking). Call once at
// start-up, beside InstallTownHooks.
void InstallTownPopups();

// Runs the offline and server rewards on the director's clock, with its pauses and push messages.
void InstallAutoRewards();

} // namespace Model

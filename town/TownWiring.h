#pragma once

namespace Model {

// Lets the town's models open the town's own popups (the block popup of the store breaking). Call once at
// start-up. (The town's models reach the save manager and the records through town/link/TownDataLinks.)
void InstallTownPopups();

} // namespace Model

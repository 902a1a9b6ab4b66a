#pragma once

namespace View {

// Registers the templates of the town's own popups and balloons that are not registered yet, so the popup manager
// can make them. The town panels call it as they are built, and the game at its start.
void RegisterTownPopups();

} // namespace View

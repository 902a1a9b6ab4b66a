#pragma once

namespace View {

// Registers the templates of the town's own popups (block and building touch) that are not registered yet, so
// the popup manager can make them. Each opener calls it first.
void RegisterTownPopups();

} // namespace View

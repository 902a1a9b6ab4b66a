#pragma once

namespace View {

// Registers the templates of the town's own popups (block, building touch and edit) that are not registered yet,
// so the popup manager can make them. The town panels call it as they are built.
void RegisterTownPopups();

} // namespace View

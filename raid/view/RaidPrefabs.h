#pragma once

namespace View::RaidPrefabs {

// The raid's popups, cells and screens, each under its template path.
void Register();

} // namespace View::RaidPrefabs

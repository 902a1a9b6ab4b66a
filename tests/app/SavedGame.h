#pragma once

#include <filesystem>

namespace AppTest {

// Loads the save file a game left in its data folder into the game's records (CommonStatus, LandStatus, ...),
// through the save manager's record order and key, as the next start would read it. Throws std::runtime_error
// when there is no save file or a record refuses it.
void LoadSavedGame(const std::filesystem::path& dataDir);

// Writes the game's records as the game saves them, into the save file of the data folder (through its journal)
// and into the stored preferences' copy there, so that the next start plays on from them. The town's decoration planes
// are not there to save their items.
void SaveGame(const std::filesystem::path& dataDir);

} // namespace AppTest

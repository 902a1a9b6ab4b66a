#pragma once

#include <filesystem>
#include <string>

namespace App {

// Puts the real backends in place: the stored preferences in "prefs.db" of the data folder and the desktop
// device. A damaged "prefs.db" is kept aside for a fresh one; preferences that cannot be opened at all are logged
// and replaced by in-memory ones, so the game still runs on its save files.
void InstallPlatformServices(const std::filesystem::path& dataDir, const std::string& applicationVersion);

} // namespace App

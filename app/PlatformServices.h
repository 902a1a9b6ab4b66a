#pragma once

#include <filesystem>
#include <string>

namespace App {

// Puts the real backends in place for its lifetime: the stored preferences in "prefs.db" of the data folder, the
// desktop device, the desktop store (by the setting store.mode, which must name one of its modes), the desktop
// adverts (by ads.mode) and the desktop game services. A damaged "prefs.db" is kept aside for a fresh one;
// preferences that cannot be opened at all are logged and replaced by in-memory ones, so the game still runs on its
// save files.
class PlatformServices {
public:
    PlatformServices(const std::filesystem::path& dataDir, const std::string& applicationVersion);
    // Removes the device, which ends its thread: an answer still on its way must not arrive after the statics
    // it writes to are gone.
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;
};

} // namespace App

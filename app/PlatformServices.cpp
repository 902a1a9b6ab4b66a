/*
 * Fills the process-wide platform instances in the constructor and clears the store, adverts, game
 * services and device in the destructor; the preferences instance stays set. The store, adverts
 * and game services read the settings as they are built, so config files and command-line
 * assignments must be merged first.
 */
#include "app/PlatformServices.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/Application.h"
#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/config/Settings.h"
#include "platform/device/DesktopDevice.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/store/DesktopStore.h"

namespace App {

PlatformServices::PlatformServices(const std::filesystem::path& dataDir, const std::string& applicationVersion)
{
    try {
        Platform::Preferences::SetInstance(Platform::SqlitePreferences::Open(dataDir / "prefs.db"));
    } catch (const Platform::PreferencesError& e) {
        // Only PreferencesError leads to the in-memory fallback; another exception type leaves the
        // constructor and ends in main's setup handler.
        Platform::Log::Error(e.what());
        Platform::Preferences::SetInstance(std::make_unique<Platform::MemoryPreferences>(true));
    }
    Platform::DesktopDevice::Setup device;
    device.dataDir = dataDir;
    device.locale = Platform::DesktopDevice::LocaleFromEnvironment();
    device.applicationVersion = applicationVersion;
    // The game's quit (the quit question, a cloud load) goes through the engine, so that the save manager saves
    // once and the loop ends normally; with no engine running there is nothing to finish.
    device.quit = [] {
        try {
            Engine::Application::Quit();
        } catch (const std::logic_error&) {
            // Reached when Quit() throws std::logic_error. std::exit does not unwind the stack, so
            // the destructors of main's locals, this class's included, do not run on this path.
            std::exit(0);
        }
    };
    // The setup is moved into the device, so every field must be filled in before this line.
    Platform::Device::SetInstance(std::make_unique<Platform::DesktopDevice>(std::move(device)));
    Platform::Store::SetInstance(std::make_unique<Platform::DesktopStore>(
        Platform::DesktopStore::ModeFromSettings(Platform::Settings::Instance())));
    Platform::RewardedVideo::SetInstance(std::make_unique<Platform::DesktopRewardedVideo>(
        Platform::DesktopRewardedVideo::ModeFromSettings(Platform::Settings::Instance())));
    Platform::GameServicesAccount::SetInstance(std::make_unique<Platform::LocalGameServices>(dataDir,
        Platform::Settings::Instance().GetBool("gameServices.failSignIn"),
        Platform::Settings::Instance().GetStringList("gameServices.achievements")));
}

PlatformServices::~PlatformServices()
{
    Platform::Store::SetInstance(nullptr);
    Platform::RewardedVideo::SetInstance(nullptr);
    Platform::GameServicesAccount::SetInstance(nullptr);
    // Last of the four, so the device is still installed while the other backends are removed.
    Platform::Device::SetInstance(nullptr);
}

} // namespace App

#include "platform/prefs/Preferences.h"

#include "platform/prefs/MemoryPreferences.h"

namespace Platform {
namespace {

std::unique_ptr<Preferences>& installed()
{
    static std::unique_ptr<Preferences> preferences;
    return preferences;
}

} // namespace

Preferences& Preferences::Instance()
{
    auto& preferences = installed();
    if (!preferences) {
        preferences = std::make_unique<MemoryPreferences>();
    }
    return *preferences;
}

void Preferences::SetInstance(std::unique_ptr<Preferences> preferences)
{
    installed() = std::move(preferences);
}

} // namespace Platform

/*
 * Holds the one Preferences store the program shares; Instance and SetInstance both go through the
 * same locator.
 */
#include "platform/prefs/Preferences.h"

#include "platform/ServiceLocator.h"
#include "platform/prefs/MemoryPreferences.h"

namespace Platform {
namespace {

ServiceLocator<Preferences>& locator()
{
    // Created on first use. The factory supplies an empty in-memory store.
    static ServiceLocator<Preferences> preferences(
        "preferences", []() -> std::unique_ptr<Preferences> { return std::make_unique<MemoryPreferences>(); });
    return preferences;
}

} // namespace

Preferences& Preferences::Instance()
{
    return locator().Instance();
}

void Preferences::SetInstance(std::unique_ptr<Preferences> preferences)
{
    locator().Install(std::move(preferences));
}

} // namespace Platform

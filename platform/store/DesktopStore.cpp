/*
 * Turns the store.mode setting into a fixed mode, by which each purchase is answered without any
 * payment step.
 */
#include "platform/store/DesktopStore.h"

#include <stdexcept>
#include <string>

#include "platform/config/Settings.h"
#include "platform/log/Log.h"

namespace Platform {

DesktopStore::Mode DesktopStore::ParseMode(std::string_view word)
{
    // The match is exact and case-sensitive: "Approve" or an empty word falls through to the
    // throw, so a typing error never selects a mode silently.
    if (word == "unavailable") {
        return Mode::Unavailable;
    }
    if (word == "approve") {
        return Mode::Approve;
    }
    if (word == "cancel") {
        return Mode::Cancel;
    }
    throw std::runtime_error(
        "Setting store.mode is \"" + std::string(word) + "\"; it must be unavailable, approve or cancel");
}

DesktopStore::Mode DesktopStore::ModeFromSettings(const Settings& settings)
{
    return ParseMode(settings.GetString("store.mode"));
}

void DesktopStore::Buy(std::int32_t product, Answer answer)
{
    // Every branch calls the answer before Buy returns, so a caller must have its own state ready
    // first and not hold a lock the callback takes.
    switch (m_mode) {
    case Mode::Approve:
        Log::Info("Store: product " + std::to_string(product) + " approved (test mode)");
        answer(Outcome::Approved);
        return;
    case Mode::Cancel:
        Log::Info("Store: product " + std::to_string(product) + " cancelled (test mode)");
        answer(Outcome::Cancelled);
        return;
    case Mode::Unavailable:
        answer(Outcome::Unavailable);
        return;
    }
}

} // namespace Platform

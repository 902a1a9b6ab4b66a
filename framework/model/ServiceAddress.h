#pragma once

#include <string>
#include <string_view>

namespace QMModel {

// The base addresses of the game's own services, settings under "services" ("services.game", "services.cloud",
// "services.ranking"): each a full http:// or https:// address of a host, with an optional port and path.
class ServiceAddress {
public:
    static constexpr const char* Game = "services.game";
    static constexpr const char* Cloud = "services.cloud";
    static constexpr const char* Ranking = "services.ranking";
    static constexpr const char* Raid = "services.raid";
    static constexpr const char* RaidDevelop = "services.raidDevelop";

    // The checked base of the setting, without a trailing '/'. Throws std::runtime_error naming the setting
    // and what is wrong with it.
    static std::string Base(std::string_view settingKey);
    // Throws std::invalid_argument saying what is wrong with the address.
    static void Check(std::string_view address);
    // Checks every service setting, so that a bad one stops the start-up with a clear message.
    static void CheckAll();
};

} // namespace QMModel

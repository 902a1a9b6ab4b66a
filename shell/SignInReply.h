#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/link/IShellPromotionLink.h"

namespace QMModel {
class QMJson;
}

namespace Shell {

// What the game server's sign-in reply tells the game: the player's id for a new player, the server clock, whether
// the player ever bought something, and the banner timings. Each value is read on its own: one of the wrong kind is
// left out and named, the others still count.
struct SignInReply {
    std::optional<std::string> Uuid;
    // Seconds since 1970.
    std::optional<std::int64_t> Time;
    bool Purchased = false;
    BannerTimings Timings;
    // The keys whose values could not be read.
    std::vector<std::string> Unreadable;

    static SignInReply Read(const QMModel::QMJson& reply);
};

} // namespace Shell

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Devserver {

// How the local raid service runs its raids; every member may be set in a JSON file of the same names.
struct RaidSettings {
    // Seconds each raid runs, green, blue, red and gold in turn, over and over.
    std::array<std::int64_t, 4> lengthSeconds{86400, 86400, 86400, 86400};
    // UTC second at which a green raid starts; the turns count from there.
    std::int64_t epochSeconds = 0;
    // Seconds after a raid's end during which its results are being calculated.
    std::int64_t calcSeconds = 300;
    // The most one try may score; an upload of n tries may score n times it.
    std::int64_t scoreCeilingPerTry = 100'000'000'000'000'000;
    // How long a battle token may wait for its upload.
    std::int64_t tokenSeconds = 900;
    // Players the service makes up, each with a team, who score through every raid.
    int simulatedPlayers = 20;
    // Rows of the top-ranker list.
    int topRankers = 10;
    // What every accepted upload pays: gold and fame as seconds of income, coins per unit.
    nlohmann::json battleReward = {{"gold", 60}, {"fame", 60}, {"coin", 1}};
    // Reward objects of reward keys: "ranking" rows keyed by the last position they cover, "try" rows keyed by
    // the tries they need.
    nlohmann::json rewards = {
        {"ranking",
            {{"1", {{"gem_add", 300}, {"coin_add", 200}}}, {"3", {{"gem_add", 200}, {"coin_add", 120}}},
                {"10", {{"gem_add", 100}, {"coin_add", 80}}}, {"100", {{"gem_add", 50}, {"coin_add", 40}}},
                {"100000", {{"coin_add", 10}}}}},
        {"try",
            {{"1", {{"raid_ticket_add", 5}}}, {"10", {{"raid_ticket_add", 10}, {"coin_add", 20}}},
                {"30", {{"raid_ticket_add", 20}, {"gem_add", 30}}}}},
    };

    // The defaults with the members the object names; throws std::invalid_argument on a value out of shape.
    static RaidSettings FromJson(const nlohmann::json& values);
    static RaidSettings FromFile(const std::filesystem::path& file);
};

} // namespace Devserver

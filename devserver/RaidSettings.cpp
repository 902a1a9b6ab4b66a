/*
 * Builds raid settings from a JSON object, starting from the built-in defaults and overwriting the
 * members it names. FromFile parses the text and hands it to FromJson, which checks each value
 * before storing it. A bad value throws std::invalid_argument, so a caller gets a complete
 * settings object or none.
 */
#include "devserver/RaidSettings.h"

#include <fstream>
#include <stdexcept>

namespace Devserver {
namespace {

// Accepts JSON integers only: 5 passes, while 5.0, "5" and null are refused. An unsigned number
// beyond the signed 64-bit range turns negative in the conversion and so fails the lower bound
// too.
std::int64_t positive(const nlohmann::json& value, const char* name, std::int64_t least)
{
    if (!value.is_number_integer() || value.get<std::int64_t>() < least) {
        throw std::invalid_argument(
            std::string("raid setting ") + name + " must be a whole number of at least " + std::to_string(least));
    }
    return value.get<std::int64_t>();
}

// Keys must be plain digits, so "10" passes and "", "-1" or "1.5" is refused. An empty table
// passes, and what a row holds is not looked into.
void checkRewardTable(const nlohmann::json& table, const char* name)
{
    if (!table.is_object()) {
        throw std::invalid_argument(std::string("raid setting rewards.") + name + " must be an object");
    }
    for (const auto& [key, row] : table.items()) {
        if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos || !row.is_object()) {
            throw std::invalid_argument(
                std::string("raid setting rewards.") + name + " needs decimal keys of reward objects");
        }
    }
}

} // namespace

RaidSettings RaidSettings::FromJson(const nlohmann::json& values)
{
    // A key the object leaves out keeps its default, so an empty object gives the defaults
    // unchanged.
    RaidSettings settings;
    if (!values.is_object()) {
        throw std::invalid_argument("raid settings must be a JSON object");
    }
    for (const auto& [key, value] : values.items()) {
        if (key == "lengthSeconds") {
            // The list is replaced as a whole; three or five lengths are refused rather than
            // padded or cut.
            if (!value.is_array() || value.size() != settings.lengthSeconds.size()) {
                throw std::invalid_argument("raid setting lengthSeconds must list four lengths");
            }
            for (std::size_t i = 0; i < settings.lengthSeconds.size(); ++i) {
                settings.lengthSeconds[i] = positive(value[i], "lengthSeconds", 1);
            }
        } else if (key == "epochSeconds") {
            settings.epochSeconds = positive(value, "epochSeconds", 0);
        } else if (key == "calcSeconds") {
            settings.calcSeconds = positive(value, "calcSeconds", 0);
        } else if (key == "scoreCeilingPerTry") {
            settings.scoreCeilingPerTry = positive(value, "scoreCeilingPerTry", 0);
        } else if (key == "tokenSeconds") {
            settings.tokenSeconds = positive(value, "tokenSeconds", 1);
        } else if (key == "simulatedPlayers") {
            settings.simulatedPlayers = static_cast<int>(positive(value, "simulatedPlayers", 0));
        } else if (key == "topRankers") {
            settings.topRankers = static_cast<int>(positive(value, "topRankers", 1));
        } else if (key == "battleReward") {
            // A missing amount becomes a null, which positive() refuses, so all three must be
            // present. The contains() test also matters because reading an absent key of a const
            // object is undefined.
            for (const char* amount : {"gold", "fame", "coin"}) {
                (void)positive(value.contains(amount) ? value[amount] : nlohmann::json(), "battleReward", 0);
            }
            settings.battleReward = value;
        } else if (key == "rewards") {
            if (!value.is_object() || !value.contains("ranking")) {
                throw std::invalid_argument("raid setting rewards needs a ranking table");
            }
            checkRewardTable(value["ranking"], "ranking");
            // A missing "try" table is checked as an empty one. The whole value is then stored, so
            // leaving "try" out drops its default rows instead of keeping them.
            checkRewardTable(value.value("try", nlohmann::json::object()), "try");
            settings.rewards = value;
        } else {
            // A misspelt key stops the load instead of silently leaving a default in force.
            throw std::invalid_argument("unknown raid setting " + key);
        }
    }
    if (settings.simulatedPlayers > 1000 || settings.topRankers > 1000) {
        throw std::invalid_argument("raid settings simulatedPlayers and topRankers are at most 1000");
    }
    return settings;
}

RaidSettings RaidSettings::FromFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // below.
    const nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
    if (!in && !in.eof()) {
        throw std::invalid_argument("cannot read raid settings " + file.string());
    }
    if (values.is_discarded()) {
        throw std::invalid_argument("raid settings " + file.string() + " are not JSON");
    }
    return FromJson(values);
}

} // namespace Devserver

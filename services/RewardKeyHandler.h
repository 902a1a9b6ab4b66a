#pragma once

#include <string>

#include "framework/model/Util.h"

namespace Model {

// The reward keys that name a store or the captain: "Store_<type>_set|add" builds a store or speeds up its
// building, "Stat_<type>_<weapon|armor|craftmanship>_<set|add>" raises a store's levels and
// "Captain_<weapon|armor|shield>_<set|add>" the captain's. Any other key is no such key and changes nothing.
class RewardKeyHandler {
public:
    // Applies one key and returns its line of the description (empty when it changed nothing). Throws
    // std::invalid_argument naming what is wrong for a key of these kinds it cannot apply.
    static std::string Handle(const std::string& key, const QMModel::JsonValue& value);

private:
    static std::string store(int type, const std::string& operation, std::int64_t seconds);
    static std::string stat(int type, const std::string& stat, const std::string& operation, std::int32_t value);
    static std::string captain(const std::string& stat, const std::string& operation, std::int32_t value);
};

} // namespace Model

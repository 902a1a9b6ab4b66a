/*
 * Turns one JSON entry into a checked recipe, so that the drawing code can rely on positive sizes
 * and at least one floor.
 */
#include "tools/atlas/IconRecipe.h"

#include <stdexcept>

namespace AtlasTool {

IconRecipe IconRecipe::FromJson(const nlohmann::json& entry)
{
    IconRecipe recipe;
    try {
        // A missing required field throws in at(). The optional ones below take their default when
        // absent, but still throw when of the wrong type.
        recipe.name = entry.at("name").get<std::string>();
        recipe.shape = entry.at("shape").get<std::string>();
        recipe.width = entry.at("w").get<int>();
        recipe.height = entry.at("h").get<int>();
        recipe.fill = entry.at("fill").get<std::string>();
        recipe.line = entry.value("line", std::string("#202020"));
        recipe.label = entry.value("label", std::string());
        recipe.floors = entry.value("floors", 1);
        recipe.step = entry.value("step", 1);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("Icon " + entry.dump() + ": " + e.what());
    }
    // Sides from 1 to 1024 are accepted; floors is later used as a divisor.
    if (recipe.width <= 0 || recipe.height <= 0 || recipe.width > 1024 || recipe.height > 1024 || recipe.floors < 1) {
        throw std::runtime_error("Icon " + recipe.name + " has a bad size or floor count");
    }
    return recipe;
}

} // namespace AtlasTool

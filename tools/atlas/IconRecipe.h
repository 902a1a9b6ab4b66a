#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace AtlasTool {

// One generated icon: a shape of the given size and colours, described by one line of data, e.g.
//   {"name": "ui_main_4", "shape": "coin", "w": 40, "h": 40, "fill": "#F2C230", "line": "#8A6512", "label": "G"}
// Shapes: solid, button, badge, coin, gem, star, heart, shield, ticket, balloon, house (floors), scaffold (floors,
// step), ruin (floors). The label is drawn over the shape afterwards (SVG text is not rasterised).
struct IconRecipe {
    std::string name;
    std::string shape;
    int width = 0;
    int height = 0;
    std::string fill;
    std::string line;
    std::string label;
    int floors = 1;
    int step = 1;

    // Throws std::runtime_error naming the field that is missing or wrong.
    static IconRecipe FromJson(const nlohmann::json& entry);
};

} // namespace AtlasTool

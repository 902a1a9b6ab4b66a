#pragma once

#include <string>

#include "tools/atlas/IconRecipe.h"

namespace AtlasTool {

// The icon as an SVG document of its size; throws std::runtime_error for an unknown shape.
std::string IconSvg(const IconRecipe& recipe);

} // namespace AtlasTool

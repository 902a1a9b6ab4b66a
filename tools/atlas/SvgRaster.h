#pragma once

#include <filesystem>
#include <string>

#include "tools/atlas/AtlasPacker.h"

namespace AtlasTool {

// Draws SVG with librsvg, so pictures may use all of SVG (filters such as soft shadows and glows, clip paths,
// masks, style sheets). Both throw std::runtime_error naming the picture when the SVG does not parse or draw.

// At the given size, the document scaled to fill it.
Surface RasteriseSvg(const std::string& svg, int width, int height, const std::string& name);
// At the document's own size (its width and height, else its view box).
Surface RasteriseSvgFile(const std::filesystem::path& file);

} // namespace AtlasTool

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/layout/LayoutChecker.h"

namespace Tools::LayoutSources {

// The sprites the atlas step packs from `artDir` (each folder's icons.json entries and images/<sprite>.svg or
// .png), the text keys of the texts table and the skeletons below `skeletonsDir` (<name>.json, folders kept):
// what a layout may name.
UI::Layout::Catalogue ReadCatalogue(
    const std::filesystem::path& artDir, const std::filesystem::path& texts, const std::filesystem::path& skeletonsDir);

// Every layout file below `layoutsDir` (Theme.layout first), relative to it.
std::vector<std::filesystem::path> LayoutFiles(const std::filesystem::path& layoutsDir);

// Every fault of every layout file below `layoutsDir`, the theme's included, each "<file>:<line>: <what>".
std::vector<std::string> CheckAll(const std::filesystem::path& layoutsDir, const UI::Layout::Catalogue& known);

} // namespace Tools::LayoutSources

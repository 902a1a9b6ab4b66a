/*
 * Collects named pictures in one common pixel format, then lays them out as atlas pages and writes
 * those with a JSON index. Pictures are kept by name until writing, which first decides every
 * position, because page heights are known only once the rows are placed. Pixels are copied next,
 * and the previous run's pages are deleted after that, so an error during layout or composing
 * leaves the old atlas in place. The index goes out last, when its pages exist.
 */
#include "tools/atlas/AtlasPacker.h"

#include <SDL_image.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace AtlasTool {
namespace {

// Whether `file` is a page an earlier run wrote (there may have been more of them), or the single sheet the
// atlas once was.
bool isPage(const std::string& file, const std::string& atlasName)
{
    if (file == atlasName + ".png") {
        return true;
    }
    const std::string prefix = atlasName + ".";
    const std::string suffix = ".png";
    // At least one character must stand between prefix and suffix. For atlas "UI" the name
    // "UI.3.png" has 8 characters against 3 + 4 and leaves "3". A shorter name such as "UI.png"
    // would make the length below wrap around, and an empty number would pass all_of.
    if (file.size() <= prefix.size() + suffix.size() || !file.starts_with(prefix) || !file.ends_with(suffix)) {
        return false;
    }
    const std::string number = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void removePages(const std::string& folder, const std::string& atlasName)
{
    if (!std::filesystem::is_directory(folder)) {
        return;
    }
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (isPage(file.path().filename().string(), atlasName)) {
            std::filesystem::remove(file.path());
        }
    }
}

} // namespace

void AtlasPacker::Add(const std::string& name, Surface picture)
{
    // The conversion makes a new surface, so the one passed in is freed when this method returns.
    Surface rgba(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw std::runtime_error("Cannot convert " + name + ": " + SDL_GetError());
    }
    // A gap is needed on both sides, so 4092 is the widest picture accepted.
    if (rgba->w + 2 * Gap > MaxSheetWidth) {
        throw std::runtime_error("Picture " + name + " is wider than the sheet");
    }
    m_pictures[name] = std::move(rgba);
}

void AtlasPacker::Write(const std::string& folder, const std::string& atlasName)
{
    // Pointers avoid moving the surfaces, which the map owns. They stay valid because the map is
    // not changed while writing.
    std::vector<const std::pair<const std::string, Surface>*> order;
    for (const auto& entry : m_pictures) {
        order.push_back(&entry);
    }
    // Similar heights share a row, which wastes little space. The stable sort leaves equal heights
    // in the map's name order, so the same pictures give the same layout.
    std::stable_sort(
        order.begin(), order.end(), [](const auto* a, const auto* b) { return a->second->h > b->second->h; });
    int sheetWidth = SheetWidth;
    for (const auto* entry : order) {
        sheetWidth = std::max(sheetWidth, entry->second->w + 2 * Gap);
    }
    std::map<std::string, Placement> placed;
    std::vector<int> pageHeights;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    for (const auto* entry : order) {
        const SDL_Surface& picture = *entry->second;
        // At width 1024, pictures 300 wide start at 2, 304 and 606; a fourth would end at 1210 and
        // opens a new row.
        if (x + picture.w + Gap > sheetWidth) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        // A row's first picture is its tallest.
        if (x == Gap && y > Gap && y + picture.h + Gap > PageHeight) {
            // Here y already includes the gap under the last row. Rows of 100, 100 and 80 start at
            // 2, 104 and 206; the third would reach 288, so the page closes at height 206. The y >
            // Gap test keeps an oversized first row from leaving an empty page before it.
            pageHeights.push_back(y);
            y = Gap;
        }
        placed[entry->first] = {static_cast<int>(pageHeights.size()), x, y, picture.w, picture.h};
        x += picture.w + Gap;
        rowHeight = std::max(rowHeight, picture.h);
    }
    // The last page is still open after the loop. With no pictures this gives one blank page, 4
    // high.
    pageHeights.push_back(y + rowHeight + Gap);

    std::vector<Surface> sheets;
    for (const int height : pageHeights) {
        sheets.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!sheets.back()) {
            throw std::runtime_error(std::string("Cannot make a page: ") + SDL_GetError());
        }
        SDL_FillRect(sheets.back().get(), nullptr, SDL_MapRGBA(sheets.back()->format, 0, 0, 0, 0));
    }
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& [name, at] : placed) {
        SDL_Surface* picture = m_pictures.at(name).get();
        // Copies colour and alpha unchanged; blending onto the transparent page would darken
        // half-transparent edges.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_Rect target{at.x, at.y, at.width, at.height};
        SDL_BlitSurface(picture, nullptr, sheets[static_cast<std::size_t>(at.page)].get(), &target);
        sprites[name] = {{"page", at.page}, {"x", at.x}, {"y", at.y}, {"w", at.width}, {"h", at.height}};
    }
    removePages(folder, atlasName);
    nlohmann::json pages = nlohmann::json::array();
    for (std::size_t page = 0; page < sheets.size(); ++page) {
        const std::string file = atlasName + "." + std::to_string(page) + ".png";
        const std::string png = folder + "/" + file;
        if (IMG_SavePNG(sheets[page].get(), png.c_str()) != 0) {
            throw std::runtime_error("Cannot write " + png + ": " + SDL_GetError());
        }
        pages.push_back(file);
    }
    const std::string jsonFile = folder + "/" + atlasName + ".json";
    std::ofstream out(jsonFile);
    out << nlohmann::json{{"pages", pages}, {"sprites", sprites}}.dump(1) << "\n";
    // A failed open is caught here too, since writing to a failed stream leaves it failed.
    if (!out) {
        throw std::runtime_error("Cannot write " + jsonFile);
    }
}

} // namespace AtlasTool

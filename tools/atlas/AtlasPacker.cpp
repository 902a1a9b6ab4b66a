#include "tools/atlas/AtlasPacker.h"

#include <SDL_image.h>
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace AtlasTool {

void AtlasPacker::Add(const std::string& name, Surface picture)
{
    Surface rgba(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw std::runtime_error("Cannot convert " + name + ": " + SDL_GetError());
    }
    if (rgba->w + 2 * Gap > MaxSheetWidth) {
        throw std::runtime_error("Picture " + name + " is wider than the sheet");
    }
    m_pictures[name] = std::move(rgba);
}

void AtlasPacker::Write(const std::string& folder, const std::string& atlasName)
{
    std::vector<const std::pair<const std::string, Surface>*> order;
    for (const auto& entry : m_pictures) {
        order.push_back(&entry);
    }
    std::stable_sort(
        order.begin(), order.end(), [](const auto* a, const auto* b) { return a->second->h > b->second->h; });
    int sheetWidth = SheetWidth;
    for (const auto* entry : order) {
        sheetWidth = std::max(sheetWidth, entry->second->w + 2 * Gap);
    }
    std::map<std::string, Placement> placed;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    for (const auto* entry : order) {
        const SDL_Surface& picture = *entry->second;
        if (x + picture.w + Gap > sheetWidth) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        placed[entry->first] = {x, y, picture.w, picture.h};
        x += picture.w + Gap;
        rowHeight = std::max(rowHeight, picture.h);
    }
    const int height = y + rowHeight + Gap;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) {
        throw std::runtime_error(std::string("Cannot make the sheet: ") + SDL_GetError());
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& [name, at] : placed) {
        SDL_Surface* picture = m_pictures.at(name).get();
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_Rect target{at.x, at.y, at.width, at.height};
        SDL_BlitSurface(picture, nullptr, sheet.get(), &target);
        sprites[name] = {{"x", at.x}, {"y", at.y}, {"w", at.width}, {"h", at.height}};
    }
    const std::string png = folder + "/" + atlasName + ".png";
    if (IMG_SavePNG(sheet.get(), png.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + png + ": " + SDL_GetError());
    }
    const std::string jsonFile = folder + "/" + atlasName + ".json";
    std::ofstream out(jsonFile);
    out << nlohmann::json{{"image", atlasName + ".png"}, {"sprites", sprites}}.dump(1) << "\n";
    if (!out) {
        throw std::runtime_error("Cannot write " + jsonFile);
    }
}

} // namespace AtlasTool

// Builds a sprite atlas: generated icons from a data file plus picture files (SVG or PNG) from a folder, the
// files replacing generated icons of the same name, packed into the pages <out>/<name>.<page>.png indexed by
// <out>/<name>.json.
//   vk_atlas --name UI --icons icons.json [--images folder] --font label.ttf --out folder
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/IconSvg.h"
#include "tools/atlas/SvgRaster.h"

namespace {

using AtlasTool::Surface;

// Lets a unique_ptr close the font on every way out of a scope, including exceptions and the next
// turn of the size loop.
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// The label, outlined so it reads on any fill, centred and shrunk until it fits.
void drawLabel(SDL_Surface& picture, const std::string& label, const std::string& fontFile)
{
    if (label.empty()) {
        return;
    }
    // Starts at 55% of the picture's height, but not below 8: a picture 40 high starts at 22 and
    // then tries 20, 18 and so on.
    int size = std::max(8, picture.h * 55 / 100);
    for (; size >= 8; size -= 2) {
        std::unique_ptr<TTF_Font, FontDeleter> font(TTF_OpenFont(fontFile.c_str(), size));
        if (!font) {
            throw std::runtime_error("Cannot open the label font " + fontFile + ": " + TTF_GetError());
        }
        int w = 0;
        int h = 0;
        // Measured before an outline is set, so this is the width of the plain text. It may take
        // 85% of the picture, which is 34 of 40 pixels.
        TTF_SizeUTF8(font.get(), label.c_str(), &w, &h);
        if (w > picture.w * 85 / 100 && size > 8) {
            continue;
        }
        const int outline = std::max(1, size / 10);
        TTF_SetFontOutline(font.get(), outline);
        Surface shadow(TTF_RenderUTF8_Blended(font.get(), label.c_str(), SDL_Color{30, 20, 10, 255}));
        // The same font draws both layers, so the outline must be off again before the white text
        // is rendered.
        TTF_SetFontOutline(font.get(), 0);
        Surface text(TTF_RenderUTF8_Blended(font.get(), label.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!shadow || !text) {
            throw std::runtime_error("Cannot draw the label " + label);
        }
        SDL_Rect at{(picture.w - shadow->w) / 2, (picture.h - shadow->h) / 2, 0, 0};
        SDL_BlitSurface(shadow.get(), nullptr, &picture, &at);
        // The outline makes the shadow's surface larger on each side, so the text is moved in by
        // that much to sit over its middle. At size 22 the outline is 2 pixels.
        SDL_Rect inner{at.x + outline, at.y + outline, 0, 0};
        SDL_BlitSurface(text.get(), nullptr, &picture, &inner);
        return;
    }
}

// The picture keeps the format the file gave it; the packer converts it when it is added.
Surface loadPng(const std::filesystem::path& file)
{
    Surface picture(IMG_Load(file.c_str()));
    if (!picture) {
        throw std::runtime_error("Cannot read " + file.string() + ": " + SDL_GetError());
    }
    return picture;
}

std::map<std::string, std::string> parseArguments(int argc, char** argv)
{
    std::map<std::string, std::string> args;
    // Arguments are read as pairs of option and value. A last option without a value is ignored,
    // so ending with "--out" is reported as missing. A repeated option keeps its last value, and
    // unknown names are stored but not used.
    for (int i = 1; i + 1 < argc; i += 2) {
        args[argv[i]] = argv[i + 1];
    }
    // After this check the at() calls for these four options in build cannot fail. "--images" is
    // left out because it is optional.
    for (const char* required : {"--name", "--icons", "--font", "--out"}) {
        if (!args.contains(required)) {
            throw std::runtime_error(std::string("Missing ") + required
                + "\nusage: vk_atlas --name UI --icons icons.json [--images folder] --font label.ttf --out folder");
        }
    }
    return args;
}

// Generated icons must be added before the picture files: the packer keeps the last picture added
// under a name, and that is how a file replaces an icon.
void build(const std::map<std::string, std::string>& args)
{
    AtlasTool::AtlasPacker packer;
    std::ifstream iconsFile(args.at("--icons"));
    if (!iconsFile) {
        throw std::runtime_error("Cannot read " + args.at("--icons"));
    }
    const nlohmann::json icons = nlohmann::json::parse(iconsFile);
    for (const nlohmann::json& entry : icons) {
        const AtlasTool::IconRecipe recipe = AtlasTool::IconRecipe::FromJson(entry);
        Surface picture = AtlasTool::RasteriseSvg(AtlasTool::IconSvg(recipe), recipe.width, recipe.height, recipe.name);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0);
        Surface converted(rgba);
        drawLabel(*converted, recipe.label, args.at("--font"));
        // The label has to be on the picture by now, because the packer takes ownership and stores
        // a converted copy.
        packer.Add(recipe.name, std::move(converted));
    }
    // Without the option, or when the folder does not exist, the atlas holds generated icons only.
    if (const auto images = args.find("--images");
        images != args.end() && std::filesystem::is_directory(images->second)) {
        for (const auto& file : std::filesystem::directory_iterator(images->second)) {
            const std::string extension = file.path().extension().string();
            // The comparison is case-sensitive, so a file ending in ".PNG" is skipped.
            if (extension != ".svg" && extension != ".png") {
                continue;
            }
            Surface picture = extension == ".svg" ? AtlasTool::RasteriseSvgFile(file.path()) : loadPng(file.path());
            // The name without its extension is the key: "coin.svg" replaces the generated icon
            // "coin".
            packer.Add(file.path().stem().string(), std::move(picture));
        }
    }
    // The packer does not create the folder it writes to, so it must exist first.
    std::filesystem::create_directories(args.at("--out"));
    packer.Write(args.at("--out"), args.at("--name"));
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // SDL_ttf must be started before drawLabel opens a font.
        if (TTF_Init() != 0) {
            throw std::runtime_error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        }
        build(parseArguments(argc, argv));
        // The fonts are closed within drawLabel, so none is still open when the library shuts
        // down.
        TTF_Quit();
        return 0;
    } catch (const std::exception& e) {
        // Every failure derived from std::exception, malformed JSON included, ends as one message
        // on stderr and exit code 1, which a calling build can test.
        std::fprintf(stderr, "vk_atlas: %s\n", e.what());
        return 1;
    }
}

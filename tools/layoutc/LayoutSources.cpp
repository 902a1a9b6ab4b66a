/*
 * Gathers the names a layout may use and checks the layout files against them. ReadCatalogue
 * collects sprites, text keys and skeletons from the source folders, and CheckAll takes that
 * catalogue, reads the theme first and then checks each layout with both. LayoutFiles gives the
 * list of files in a fixed order. CheckAll turns exceptions into fault lines, while the other two
 * let them reach the caller.
 */
#include "tools/layoutc/LayoutSources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

namespace Tools::LayoutSources {
namespace {

// Compared with paths relative to the layouts folder, so a file of this name in a subfolder counts
// as an ordinary layout.
constexpr const char* ThemeFile = "Theme.layout";

std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The theme's parts may hold widget lines (a button's caption); those are checked like a layout's.
UI::Layout::Document partLines(const UI::Layout::Document& theme)
{
    // Keeps the theme's file name, so that the gathered lines still belong to that file.
    UI::Layout::Document lines{theme.File, {}};
    for (const UI::Layout::Node& node : theme.Nodes) {
        lines.Nodes.insert(lines.Nodes.end(), node.Children.begin(), node.Children.end());
        for (const char* picture : {"sprite", "fillsprite"}) {
            if (node.Has(picture)) {
                // A picture named by a part is wrapped as a sprite line of its own, so the checker
                // can look it up like a layout's. It takes the part's name and line number.
                lines.Nodes.push_back({"sprite", node.Name, {{"sprite", node.Get(picture)}}, node.Line, {}});
            }
        }
    }
    return lines;
}

} // namespace

UI::Layout::Catalogue ReadCatalogue(
    const std::filesystem::path& artDir, const std::filesystem::path& texts, const std::filesystem::path& skeletonsDir)
{
    UI::Layout::Catalogue known;
    // Captures the value of each "name" key at any depth of the JSON: "name": "coin" yields coin.
    const std::regex entry(R"re("name"\s*:\s*"([^"]+)")re");
    for (const auto& folder : std::filesystem::directory_iterator(artDir)) {
        // A folder without icons.json is passed over whole, its images too.
        const std::filesystem::path icons = folder.path() / "icons.json";
        if (!std::filesystem::exists(icons)) {
            continue;
        }
        auto& sprites = known.Sprites[folder.path().filename().string()];
        const std::string json = readText(icons);
        for (std::sregex_iterator it(json.begin(), json.end(), entry), end; it != end; ++it) {
            sprites.insert((*it)[1]);
        }
        if (std::filesystem::exists(folder.path() / "images")) {
            for (const auto& image : std::filesystem::directory_iterator(folder.path() / "images")) {
                sprites.insert(image.path().stem().string());
            }
        }
    }
    // The key is the second column of every row that is not a comment or the header.
    std::ifstream in(texts);
    if (!in) {
        throw std::runtime_error(texts.string() + ": cannot be read");
    }
    for (std::string line; std::getline(in, line);) {
        const std::size_t first = line.find('\t');
        if (line.empty() || line[0] == '#' || first == std::string::npos) {
            continue;
        }
        // Takes the text between the first and second tab: in "1<tab>OK<tab>Yes" the tabs are at 1
        // and 4, so two characters from 2 give "OK". Without a second tab the count is huge and
        // substr stops at the end of the line.
        known.TextKeys.insert(line.substr(first + 1, line.find('\t', first + 1) - first - 1));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(skeletonsDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // The name is the path without its extension and with forward slashes on any platform:
            // boss/dragon.json becomes boss/dragon.
            known.Skeletons.insert(
                std::filesystem::relative(entry.path(), skeletonsDir).replace_extension().generic_string());
        }
    }
    return known;
}

std::vector<std::filesystem::path> LayoutFiles(const std::filesystem::path& layoutsDir)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(layoutsDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".layout") {
            files.push_back(std::filesystem::relative(entry.path(), layoutsDir));
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable. When exactly one
    // side is the theme, it goes first; otherwise the paths compare as usual.
    std::sort(files.begin(), files.end(),
        [](const auto& a, const auto& b) { return (a != ThemeFile) == (b != ThemeFile) ? a < b : a == ThemeFile; });
    return files;
}

std::vector<std::string> CheckAll(const std::filesystem::path& layoutsDir, const UI::Layout::Catalogue& known)
{
    std::vector<std::string> faults;
    const auto parse = [&](const std::filesystem::path& relative) {
        const std::filesystem::path file = layoutsDir / relative;
        return UI::Layout::Parse(readText(file), file.string());
    };
    // Two levels of catching: a theme that fails to read or parse ends the check with that one
    // fault, since the layouts need it, while a layout that fails adds its fault and the loop goes
    // on.
    try {
        const UI::Layout::Document themeFile = parse(ThemeFile);
        const UI::Layout::Theme theme(themeFile);
        faults = UI::Layout::Check(partLines(themeFile), theme, known);
        for (const std::filesystem::path& relative : LayoutFiles(layoutsDir)) {
            // The theme's lines were already checked through partLines.
            if (relative == ThemeFile) {
                continue;
            }
            try {
                const std::vector<std::string> found = UI::Layout::Check(parse(relative), theme, known);
                faults.insert(faults.end(), found.begin(), found.end());
            } catch (const std::exception& e) {
                faults.emplace_back(e.what());
            }
        }
    } catch (const std::exception& e) {
        faults.emplace_back(e.what());
    }
    return faults;
}

} // namespace Tools::LayoutSources

// vk_layoutc <layouts dir> <art dir> <texts.tsv> <skeletons dir> <output dir>: checks every layout file against the
// theme, the atlases' sprites, the text keys and the skeletons, then copies them into the package, folders kept.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/layoutc/LayoutSources.h"

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fputs("usage: vk_layoutc <layouts dir> <art dir> <texts.tsv> <skeletons dir> <output dir>\n", stderr);
        return 2;
    }
    const std::filesystem::path layouts = argv[1];
    const std::filesystem::path output = argv[5];
    try {
        const auto faults
            = Tools::LayoutSources::CheckAll(layouts, Tools::LayoutSources::ReadCatalogue(argv[2], argv[3], argv[4]));
        for (const std::string& fault : faults) {
            std::fprintf(stderr, "%s\n", fault.c_str());
        }
        if (!faults.empty()) {
            return 1;
        }
        for (const std::filesystem::path& relative : Tools::LayoutSources::LayoutFiles(layouts)) {
            std::filesystem::create_directories((output / relative).parent_path());
            std::filesystem::copy_file(
                layouts / relative, output / relative, std::filesystem::copy_options::overwrite_existing);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vk_layoutc: %s\n", e.what());
        return 1;
    }
    return 0;
}

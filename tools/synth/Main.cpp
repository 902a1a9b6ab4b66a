// Writes every sound clip of the game into a folder, as <name>.wav:
//   vk_synth --out folder
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/synth/SoundBook.h"

// Renders and writes one clip at a time, in the order of the book, replacing files of the same
// name. Wrong arguments, a folder that cannot be made and a failed recipe or write all end in the
// same handler, with a message and exit code 1; clips written before the failure stay in the
// folder.
int main(int argc, char** argv)
{
    try {
        if (argc != 3 || std::string(argv[1]) != "--out") {
            throw std::runtime_error("usage: vk_synth --out folder");
        }
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        for (const Synth::Recipe& recipe : Synth::SoundBook()) {
            const std::vector<std::uint8_t> bytes = Synth::WavBytes(recipe.make());
            const std::filesystem::path file = out / (recipe.name + ".wav");
            std::ofstream stream(file, std::ios::binary | std::ios::trunc);
            stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // A failed open leaves the stream in a failed state, so this test catches that as
            // well.
            if (!stream) {
                throw std::runtime_error("Cannot write " + file.string());
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vk_synth: %s\n", e.what());
        return 1;
    }
}

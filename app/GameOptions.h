#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

// The command line of `valorkeep`. Tests and tools drive the game through these, so keep them stable.
struct GameOptions {
    static constexpr std::uint32_t DefaultHeadlessSeed = 20240601;
    // A headless frame is exactly 1/60 s of game time.
    static constexpr int HeadlessFramesPerSecond = 60;

    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> configFile;
    std::vector<std::string> settings; // "key=value", in order
    std::optional<std::filesystem::path> screenshot;
    // Headless runs draw only the picture a screenshot takes, unless asked to draw every frame.
    bool drawEveryFrame = false;
    std::optional<std::filesystem::path> script;
    // The folder the script's `shot` lines write their pictures into; without it they do nothing.
    std::optional<std::filesystem::path> shots;
    // Seeds the game's random numbers; headless runs use DefaultHeadlessSeed without it, so they repeat.
    std::optional<std::uint32_t> seed;
    bool help = false;

    // Throws std::invalid_argument with a message for the player on an unknown or malformed option, and on a run
    // too long to count in frames.
    static GameOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

} // namespace App

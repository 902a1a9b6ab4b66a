#pragma once

#include <string>
#include <vector>

namespace Bench {

// One run of the game's own executable, quiet, in a fresh data folder of its own.
struct GameRun {
    double wallSeconds = 0;
    // User and system time together: steadier than the wall clock on a busy machine.
    double processorSeconds = 0;
    double peakResidentMegabytes = 0;
    // What the game wrote to its log file.
    std::string log;
    bool ok = false;
};

// Plays the game with `options` (beside --data-dir) to its end; ok when it exits with status 0.
GameRun PlayGame(const std::vector<std::string>& options);

} // namespace Bench

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/synth/Synth.h"

namespace Synth {

// Every clip of the game, by its file name (without ".wav"): the tunes (the title's and the three of the
// game), which loop, and the effects.
struct Recipe {
    enum class Kind { Music, Effect };

    std::string name;
    Kind kind;
    // The finished clip, normalised.
    std::function<Track()> make;
};

const std::vector<Recipe>& SoundBook();

} // namespace Synth

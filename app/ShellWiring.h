#pragma once

namespace App {

// The game's sound output for the life of the object: the speakers (SDL_mixer) or, headless or without an audio
// device, a silent recording output.
class ShellWiring {
public:
    explicit ShellWiring(bool headless);
    ~ShellWiring();
    ShellWiring(const ShellWiring&) = delete;
    ShellWiring& operator=(const ShellWiring&) = delete;
};

} // namespace App

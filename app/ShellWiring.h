#pragma once

namespace App {

// Puts the UI shell behind the framework's hooks for the life of the object: toasts and yes/no questions go to
// the popups, button clicks sound through the sound manager, and sound goes to the speakers (SDL_mixer) or,
// headless or without an audio device, to a silent recording output.
class ShellWiring {
public:
    explicit ShellWiring(bool headless);
    ~ShellWiring();
    ShellWiring(const ShellWiring&) = delete;
    ShellWiring& operator=(const ShellWiring&) = delete;
};

} // namespace App

#pragma once

#include <functional>

namespace Shell {

// What the start-up scenes need from parts of the game that sit above them or are not built yet. The
// application installs each at start-up; until then each does nothing, so the scenes run on their own.
struct StartupHooks {
    // The platform's game-services sign-in (SocialManager::Connect); its answer arrives later by itself.
    static inline std::function<void()> ConnectGameServices = [] {};

    // Back to doing nothing; for tests.
    static void Reset()
    {
        ConnectGameServices = [] {};
    }
};

} // namespace Shell

#pragma once

#include <functional>

namespace Shell {

// What the start-up scenes need from parts of the game that sit above them or are not built yet. The
// application installs each at start-up; until then each does nothing, so the scenes run on their own.
struct StartupHooks {
    // The title's own tune: started when the title opens with music switched on, stopped when it opens with
    // music off and when the title scene goes away.
    static inline std::function<void()> PlayTitleMusic = [] {};
    static inline std::function<void()> StopTitleMusic = [] {};
    // The platform's game-services sign-in (SocialManager::Connect); its answer arrives later by itself.
    static inline std::function<void()> ConnectGameServices = [] {};

    // Back to doing nothing; for tests.
    static void Reset()
    {
        PlayTitleMusic = [] {};
        StopTitleMusic = [] {};
        ConnectGameServices = [] {};
    }
};

} // namespace Shell

#pragma once

namespace App {

// The game's scenes, registered by name with the running engine. Scene content is built here.
class GameScenes {
public:
    static constexpr const char* FirstScene = "Logo";

    static void Register();
    // The templates the town scene instantiates by path, registered once (the popup manager registers the
    // generic popups' when it wakes; they are here too, so that a test of every template finds them).
    static void RegisterTemplates();
};

} // namespace App

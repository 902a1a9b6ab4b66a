#pragma once

namespace App {

// The game's scenes, registered by name with the running engine. Scene content is built here.
class GameScenes {
public:
    static constexpr const char* FirstScene = "Logo";

    static void Register();
};

} // namespace App

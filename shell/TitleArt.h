#pragma once

#include "engine/GameObject.h"
#include "shell/SceneParts.h"

namespace Shell {

// The game's name and tag line in their two layouts, the Korean one and the one of every other language, each over
// its ornament. The title and the town's loading cover both show the one of the player's language.
struct TitleArt {
    Engine::GameObject& Kor;
    Engine::GameObject& En;

    static TitleArt Build(SceneParts& parts, Engine::GameObject& parent);
};

} // namespace Shell

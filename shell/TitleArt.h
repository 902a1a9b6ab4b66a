#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Shell {

// The game's name and tag line in their two layouts, the Korean one and the one of every other language, each over
// its ornament. The title and the town's loading cover both show the one of the player's language.
class TitleArt : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/Scene/TitleArt";

    // The art made under `place`.
    static TitleArt& Make(Engine::GameObject& place);

    // The two layouts; there from the making on, before the art wakes (a scene still being built wakes last).
    Engine::GameObject& Kor() const;
    Engine::GameObject& En() const;
};

} // namespace Shell

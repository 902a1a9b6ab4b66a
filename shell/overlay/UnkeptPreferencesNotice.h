#pragma once

#include "engine/Component.h"

namespace View {

// Tells the player, once the town shows, that the preferences could not be opened: sound, language and the other
// settings changed now go when the game quits.
class UnkeptPreferencesNotice final : public Engine::Component {
public:
    static constexpr const char* TextKey = "PreferencesNotKept";

protected:
    void Start() override;
};

} // namespace View

#pragma once

#include "framework/link/IButtonSoundLink.h"

namespace Shell {

// A button's click sounds through the town scene's sound manager; before it starts a click is silent.
class ButtonSoundLink final : public QMViewController::IButtonSoundLink {
public:
    void PlayClickSound() override;
};

} // namespace Shell

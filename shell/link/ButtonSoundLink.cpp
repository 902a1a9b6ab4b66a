/*
 * Passes a click to the sound manager, or drops it while there is none.
 */
#include "shell/link/ButtonSoundLink.h"

#include "shell/sound/SoundManager.h"

namespace Shell {

void ButtonSoundLink::PlayClickSound()
{
    if (View::SoundManager* sound = View::SoundManager::Instance()) {
        sound->PlaySound(View::SoundType::ButtonClick);
    }
}

} // namespace Shell

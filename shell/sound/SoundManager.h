#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "shell/GameState.h"
#include "shell/sound/ClipChannel.h"
#include "shell/sound/SoundType.h"

namespace QMViewController {
class UIReuseScrollView;
}

namespace View {

// The game's music and sound effects, through the platform's audio output: one channel per sound kind, made
// with the kind's clip when the kind first plays, so a kind playing again restarts. The player's music and
// effect switches hold for every call; in the town, battle sounds are dropped while the town strip is
// scrolled away from the battle at its end, and payments while it shows the battle. One manager, in the town
// scene; its sounds end with it. Main thread only.
class SoundManager : public Engine::Component {
public:
    static constexpr float DefaultVolume = 0.3f;
    static constexpr float MusicVolume = 0.3f;
    static constexpr float SwordVolume = 0.5f;

    SoundManager();

    // The manager that started last; null before one has.
    static SoundManager* Instance();

    // The town strip; set in the scene. Without it, the strip rule does not apply.
    QMViewController::UIReuseScrollView* GameScrollView = nullptr;

    void PlaySound(SoundType type, float volume, bool loop);
    void PlaySound(SoundType type) { PlaySound(type, DefaultVolume, false); }
    void StopSound(SoundType type);
    // Makes the kind's channel and loads its clip now, if not done yet.
    void LoadResource(SoundType type);
    void PlayMainBGM();
    // The music of where the player is, when music is on.
    void ChangeBGM(GameState state);
    // One of the two sword sounds, at even odds, after `delay` seconds of game time.
    void SwordAttack(float delay);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool isHeard(SoundType type) const;
    ClipChannel& channel(SoundType type);
    Engine::Routine delayedPlay(SoundType type, float delay);

    // One per kind, in kind order.
    std::vector<ClipChannel> m_audioSources;
};

} // namespace View

#pragma once

#include <optional>
#include <string>

namespace View {

// One packaged clip on a channel of its own of the audio output, opened when first needed. A clip that is
// missing or cannot be played is logged once and stays silent, so a sound never stops the game.
class ClipChannel {
public:
    // `clip` is the packaged path without its extension ("Sound/bgm1").
    explicit ClipChannel(std::string clip);

    // Plays from the start, so a clip that is playing restarts.
    void Play(float volume, bool loop);
    // Stops it, if it was ever opened.
    void Stop();
    // Opens the channel and loads the clip now, if not done yet.
    void Load();

    const std::string& Clip() const { return m_clip; }

private:
    std::string m_clip;
    bool m_loaded = false;
    // None when the clip could not be had.
    std::optional<int> m_id;
};

} // namespace View

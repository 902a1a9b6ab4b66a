#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace Platform {

// A clip that cannot be decoded, or an audio device that cannot be opened.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sound output: numbered channels, each holding one clip (a WAV file's bytes) and playing it from the start
// when asked, once or looped. A channel plays one clip at a time, so playing it again restarts it. Main thread
// only.
class Audio {
public:
    virtual ~Audio() = default;

    // A new channel for the clip; `name` is for log lines and recordings. Throws AudioError when the bytes
    // are not a clip.
    virtual int OpenChannel(const std::string& name, std::span<const std::uint8_t> clip) = 0;
    // `volume` is clamped to 0..1. An unknown channel is ignored.
    virtual void Play(int channel, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;

    // The output the game uses: a recording one (silent) until start-up installs another.
    static Audio& Instance();
    // nullptr goes back to a fresh recording output.
    static void SetInstance(std::unique_ptr<Audio> audio);
};

} // namespace Platform

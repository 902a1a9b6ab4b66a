/*
 * Keeps the current output in one slot, which Instance fills with a RecordingAudio whenever it
 * finds it empty.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/RecordingAudio.h"

namespace Platform {
namespace {

std::unique_ptr<Audio>& installed()
{
    static std::unique_ptr<Audio> audio;
    return audio;
}

} // namespace

Audio& Audio::Instance()
{
    auto& audio = installed();
    if (!audio) {
        audio = std::make_unique<RecordingAudio>();
    }
    return *audio;
}

void Audio::SetInstance(std::unique_ptr<Audio> audio)
{
    // Destroys the previous output, so references from Instance must not outlive this call.
    installed() = std::move(audio);
}

} // namespace Platform
